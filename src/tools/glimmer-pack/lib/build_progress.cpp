#include "tools/glimmer-pack/lib/build_progress.h"

#include <algorithm>
#include <cstdio>

namespace glimmer::pack {
namespace {

constexpr std::size_t BarWidth = 30;

template <class Record>
void addSizes(const std::vector<EmbeddedEntry<Record>>& entries, std::vector<std::size_t>& sums) {
  for (const auto& entry : entries) {
    sums.push_back(sums.back() + (entry.data ? entry.data->size() : 0));
  }
}

// Of fixed width, so that a shorter amount leaves no trace of the longer one it overwrites.
std::string byteAmount(std::size_t bytes) {
  static constexpr const char* units[] = {"B", "KiB", "MiB", "GiB"};
  double amount = static_cast<double>(bytes);
  std::size_t unit = 0;
  while (amount >= 1024 && unit + 1 < std::size(units)) {
    amount /= 1024;
    ++unit;
  }
  char text[32];
  if (unit == 0) {
    std::snprintf(text, sizeof text, "%6zu B  ", bytes);
  } else {
    std::snprintf(text, sizeof text, "%6.1f %-3s", amount, units[unit]);
  }
  return text;
}

}  // namespace

std::vector<std::size_t> bytesBeforeEachFile(const PackageContents& contents) {
  std::vector<std::size_t> sums{0};
  addSizes(contents.items, sums);
  addSizes(contents.masks, sums);
  addSizes(contents.enterSounds, sums);
  addSizes(contents.melodies, sums);
  return sums;
}

std::string progressBar(std::size_t doneBytes, std::size_t totalBytes) {
  const std::size_t done = std::min(doneBytes, totalBytes);
  const std::size_t filled = totalBytes == 0
                                 ? BarWidth
                                 : static_cast<std::size_t>(static_cast<double>(done) * BarWidth /
                                                            static_cast<double>(totalBytes));
  return "\r[" + std::string(filled, '#') + std::string(BarWidth - filled, '-') + "] " +
         byteAmount(done) + " of " + byteAmount(totalBytes);
}

}  // namespace glimmer::pack
