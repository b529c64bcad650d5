#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "core/pictures/gif_animator.h"
#include "core/pictures/picture_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  glimmer::GifResult result = glimmer::loadGif(std::span<const std::uint8_t>(data, size));
  if (!result.ok()) return 0;
  auto image = std::make_shared<const glimmer::GifImage>(std::move(result.value()));
  glimmer::GifAnimator animator(image);
  // Every frame once in order, then back to the start, as a looping animation does.
  for (int k = 0; k < image->frameCount(); ++k) animator.renderFrame(k);
  animator.renderFrame(0);
  return 0;
}
