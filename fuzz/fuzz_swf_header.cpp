#include <cstddef>
#include <cstdint>
#include <span>

#include "core/app/swf_frame_size.h"

// The start of a movie file, as the Flash start and the builder's checks read it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)glimmer::CheckSwfHeader(std::span<const std::uint8_t>(data, size));
  return 0;
}
