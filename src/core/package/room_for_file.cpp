#include "core/package/room_for_file.h"

#include "core/system/free_space.h"
#include "core/text/utf8_path.h"

namespace glimmer {
namespace {

std::string megabytes(std::uint64_t bytes) {
  constexpr std::uint64_t MiB = 1024 * 1024;
  return std::to_string((bytes + MiB - 1) / MiB) + " MB";
}

}  // namespace

bool fitsFreeSpace(std::uint64_t bytes, std::optional<std::uint64_t> freeBytes) {
  if (!freeBytes) return true;
  const std::uint64_t reserve = FreeSpaceReserve + bytes / FreeSpaceReserveShare;
  return *freeBytes >= reserve && bytes <= *freeBytes - reserve;
}

std::optional<std::uint64_t> requireRoomFor(const std::filesystem::path& target,
                                            std::uint64_t bytes) {
  const auto freeBytes = freeSpaceOf(target.parent_path());
  if (!fitsFreeSpace(bytes, freeBytes))
    throw NoRoomForFile("no room for " + utf8FromPath(target) + ": it needs " + megabytes(bytes) +
                        ", " + megabytes(*freeBytes) + " are free");
  if (!freeBytes) return std::nullopt;
  return *freeBytes - FreeSpaceReserve;
}

std::uint64_t mostInflatedSize(std::uint64_t storedBytes) {
  constexpr std::uint64_t LargestRatio = 1032;
  constexpr std::uint64_t Slack = 64 * 1024;
  if (storedBytes > (UINT64_MAX - Slack) / LargestRatio) return UINT64_MAX;
  return storedBytes * LargestRatio + Slack;
}

NoRoomForFile outgrewRoom(const std::filesystem::path& target, std::uint64_t room) {
  return NoRoomForFile("no room for " + utf8FromPath(target) + ": it grew beyond the " +
                       megabytes(room) + " that were free");
}

}  // namespace glimmer
