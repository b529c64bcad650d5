#include "core/graphics/pixel_kernels.h"

#if defined(GLIMMER_X86_KERNELS)
#include <immintrin.h>

namespace glimmer::kernels {

__attribute__((target("avx2"))) std::size_t fillRowStreaming(Pixel32* out, std::size_t count,
                                                             Pixel32 value) {
  const __m256i eight = _mm256_set1_epi32(static_cast<int>(value));
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) _mm256_stream_si256(reinterpret_cast<__m256i*>(out + i), eight);
  return i;
}

__attribute__((target("avx2"))) std::size_t copyRowStreaming(Pixel32* out, const Pixel32* source,
                                                             std::size_t count) {
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    _mm256_stream_si256(reinterpret_cast<__m256i*>(out + i),
                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i)));
  }
  return i;
}

}  // namespace glimmer::kernels
#endif
