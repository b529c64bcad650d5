#include "core/graphics/pixel_kernels.h"

#if defined(GLIMMER_X86_KERNELS)
#include <immintrin.h>

#include <cstdint>

namespace glimmer::kernels {
namespace {

#define GLIMMER_AVX2 __attribute__((target("avx2")))

// How far ahead in the source row the loads are asked for. The distance must cover the memory's
// latency at the rate a shrink walks its row: at 4K, 1 KB ahead left the door zooms waiting on
// their loads, 2 KB made them 11 % faster, 3 KB was no better and 4 KB slower again (lines
// fetched past the end of a half row are wasted).
constexpr std::uintptr_t kPrefetchBytes = 2048;

GLIMMER_AVX2 __m256i loadEight(const Pixel32* pixels) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels));
}

// Whether every offset (unsigned: a negative one counts as far) is at most limit.
GLIMMER_AVX2 bool allWithin(__m256i offsets, int limit) {
  const __m256i top = _mm256_set1_epi32(limit);
  return _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_max_epu32(offsets, top), top)) == -1;
}

// Picks, per lane, the first or the second value by bit `bit` of the lane's offset.
GLIMMER_AVX2 __m256i selectByBit(__m256i first, __m256i second, __m256i offsets, int bit) {
  const __m256 mask = _mm256_castsi256_ps(_mm256_sll_epi32(offsets, _mm_cvtsi32_si128(31 - bit)));
  return _mm256_castps_si256(
      _mm256_blendv_ps(_mm256_castsi256_ps(first), _mm256_castsi256_ps(second), mask));
}

// The eight pixels at base[offsets], every offset below 16: two loads and two permutes.
GLIMMER_AVX2 __m256i fromSixteen(const Pixel32* base, __m256i offsets) {
  return selectByBit(_mm256_permutevar8x32_epi32(loadEight(base), offsets),
                     _mm256_permutevar8x32_epi32(loadEight(base + 8), offsets), offsets, 3);
}

// The same for offsets below 32, as a shrink by two to four gives them.
GLIMMER_AVX2 __m256i fromThirtyTwo(const Pixel32* base, __m256i offsets) {
  return selectByBit(fromSixteen(base, offsets), fromSixteen(base + 16, offsets), offsets, 4);
}

// Eight pixels a step. Where the eight come from 16 or 32 neighbouring source pixels (a shrink
// by less than four, the bulk of a zoom's pixels) a few loads and permutes place them; the
// hardware gather, slow on many processors, takes the rest.
template <RowStores kStores>
GLIMMER_AVX2 std::size_t gatherAvx2(Pixel32* out, const Pixel32* source, std::size_t sourceCount,
                                    const int* indices, std::size_t count) {
  const auto* base = reinterpret_cast<const int*>(source);
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i at = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(indices + i));
    const auto first = static_cast<std::size_t>(indices[i]);
    const __m256i offsets = _mm256_sub_epi32(at, _mm256_set1_epi32(indices[i]));
    // A part of a row (a door half) starts a new memory stream on every row, which the hardware
    // prefetcher takes a while to pick up; asking ahead keeps the loads from waiting.
    _mm_prefetch(reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(source + first) +
                                               kPrefetchBytes),
                 _MM_HINT_T0);
    __m256i pixels;
    if (first + 16 <= sourceCount && allWithin(offsets, 15)) {
      pixels = fromSixteen(source + first, offsets);
    } else if (first + 32 <= sourceCount && allWithin(offsets, 31)) {
      pixels = fromThirtyTwo(source + first, offsets);
    } else {
      pixels = _mm256_i32gather_epi32(base, at, 4);
    }
    if constexpr (kStores == RowStores::Streaming) {
      _mm256_stream_si256(reinterpret_cast<__m256i*>(out + i), pixels);
    } else {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), pixels);
    }
  }
  return i;
}

}  // namespace

std::size_t gatherRowAvx2(Pixel32* out, const Pixel32* source, std::size_t sourceCount,
                          const int* indices, std::size_t count, RowStores stores) {
  if (stores == RowStores::Streaming) {
    return gatherAvx2<RowStores::Streaming>(out, source, sourceCount, indices, count);
  }
  return gatherAvx2<RowStores::Cached>(out, source, sourceCount, indices, count);
}

}  // namespace glimmer::kernels
#endif
