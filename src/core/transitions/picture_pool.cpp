/*
 * A mutex-guarded stack of spare bitmaps: give pushes one, take pops the newest and resizes it
 * after unlocking.
 */
#include "core/transitions/picture_pool.h"

#include <mutex>
#include <utility>
#include <vector>

namespace glimmer::TransitionPicturePool {
namespace {

constexpr std::size_t MaxKept = 3;

std::mutex poolMutex;
std::vector<Bitmap32> kept;

}  // namespace

Bitmap32 take(int width, int height) {
  Bitmap32 picture;
  {
    const std::lock_guard lock(poolMutex);
    if (!kept.empty()) {
      picture = std::move(kept.back());
      kept.pop_back();
    }
  }
  // The lock is released by now: this call alone owns the picture, so resizing it holds up no
  // other thread.
  picture.resetDrawStyle();
  picture.resize(width, height);
  return picture;
}

void give(Bitmap32 picture) {
  if (picture.empty()) return;
  const std::lock_guard lock(poolMutex);
  if (kept.size() < MaxKept) kept.push_back(std::move(picture));
}

}  // namespace glimmer::TransitionPicturePool
