#include "core/transitions/effects/random_patterns/run_random_patterns.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "core/transitions/effects/random_patterns/random_pattern_layout.h"
#include "core/transitions/effects/random_patterns/shuffle_entries.h"
#include "core/transitions/effects/random_patterns/unite_regions.h"

namespace glimmer {
namespace {

// N * N * N frames at most; N is capped so the cube cannot overflow (no run gets that far).
std::int64_t frameLimit(int n) {
  const std::int64_t capped = std::min(n, 1 << 20);
  return capped * capped * capped;
}

std::vector<std::uint32_t> shuffledEntries(const RandomPatternLayout& layout,
                                           TransitionGenerator& generator) {
  std::vector<std::uint32_t> entries(static_cast<std::size_t>(layout.entryCount()));
  std::iota(entries.begin(), entries.end(), std::uint32_t{0});
  ShuffleEntries(entries, generator);
  return entries;
}

// Takes up to takenPerFrame entries from the end of the list; their regions, in taking order.
std::vector<Region> takeRegions(std::vector<std::uint32_t>& entries,
                                const RandomPatternLayout& layout) {
  std::vector<Region> regions;
  const int count = std::min<int>(layout.takenPerFrame(), static_cast<int>(entries.size()));
  regions.reserve(static_cast<std::size_t>(count));
  for (int taken = 0; taken < count; ++taken) {
    regions.push_back(layout.regionOf(entries.back()));
    entries.pop_back();
  }
  return regions;
}

// Copies the new picture into the work picture through the region, rectangle by rectangle of
// the clip.
void uncover(TransitionFrames& frames, const Region& region) {
  frames.WorkSurface.intersectClip(region);
  const Rect box = frames.WorkSurface.clipBox();
  if (!box.isEmpty()) frames.WorkSurface.copyRect(box, frames.NewPicture, box);
  frames.WorkSurface.removeClip();
}

}  // namespace

void RunRandomPatterns(TransitionFrames& frames, int subIndex) {
  if (subIndex < 1 || subIndex > 5) return;
  const RandomPatternLayout layout(subIndex + 95, frames.PicWidth, frames.PicHeight,
                                   frames.TransSteps);
  // A strip or grid count of 0 (a picture too low or narrow to divide) would divide by zero and
  // never run out of entries: such a transition paints no frames and ends with the final copy.
  if (layout.entryCount() == 0) return;
  const Rect picture{0, 0, frames.PicWidth, frames.PicHeight};
  frames.WorkSurface.removeClip();
  frames.WorkSurface.copyRect(picture, frames.OldPicture, picture);

  std::vector<std::uint32_t> entries;
  bool done = false;
  const std::int64_t limit = frameLimit(frames.TransSteps);
  for (std::int64_t i = 0; !done && i < limit && !frames.stopRequested(); ++i) {
    frames.startFrame();
    frames.SrcRect = frames.DstRect = picture;
    if (i == 0) entries = shuffledEntries(layout, frames.random);
    std::vector<Region> regions = takeRegions(entries, layout);
    if (entries.empty()) {
      done = true;
      entries = {};  // released as soon as it is emptied
    }
    if (!regions.empty()) uncover(frames, UniteRegions(std::move(regions)));
    frames.PaintWork();
    frames.FrameWait();
  }
}

}  // namespace glimmer
