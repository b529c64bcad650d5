#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace glimmer {

// What is kept free beside an extracted file, so that a saver never fills the folder it shares
// with other programs (a runtime folder is often a small memory file system): a fixed part and a
// part that grows with the file.
inline constexpr std::uint64_t FreeSpaceReserve = 4u * 1024 * 1024;
inline constexpr std::uint64_t FreeSpaceReserveShare = 16;  // 1/16 of the file on top

// The temporary folder cannot take a file of this size: it is not written at all, and the item
// that needs it is left out like a damaged one.
class NoRoomForFile : public std::runtime_error {
 public:
  explicit NoRoomForFile(const std::string& detail) : std::runtime_error(detail) {}
};

// Whether `bytes` fit into `freeBytes` with the reserve left over. When the system cannot tell
// the free space, the write is tried and its own failure tells.
bool fitsFreeSpace(std::uint64_t bytes, std::optional<std::uint64_t> freeBytes);

// Throws NoRoomForFile, naming the file, the size and the free space, when `bytes` do not fit
// beside `target` (see fitsFreeSpace). Returns the most that may be written there, the fixed
// reserve kept: the limit for a file whose size is only known once it is written; nothing when
// the system cannot tell.
std::optional<std::uint64_t> requireRoomFor(const std::filesystem::path& target,
                                            std::uint64_t bytes);

// The most a zlib stream of `storedBytes` can inflate to (deflate's largest ratio is about
// 1032 to 1), so that a size claim far beyond it asks for no room it could never use.
std::uint64_t mostInflatedSize(std::uint64_t storedBytes);

// The error for a file that outgrew the room it was given.
NoRoomForFile outgrewRoom(const std::filesystem::path& target, std::uint64_t room);

}  // namespace glimmer
