#include "core/graphics/pixel_kernels.h"

#if defined(GLIMMER_X86_KERNELS)
#include <immintrin.h>

namespace glimmer::kernels {
namespace {

// Vector versions of the scalar rule in blend_rule.h, bit for bit: pixels are widened to 16-bit
// channel lanes, where the products fit. The compiler's own vectorisation of the scalar rule
// needs 32-bit multiplies, which plain SSE2 lacks, and ran ten times slower than memcpy.
// round(x / 255) is taken as ((x + 128) * 257) >> 16, the same value as divideBy255Rounded for
// every x up to 255 * 255.

__m128i divideBy255RoundedEpi16(__m128i x) {
  return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

__m128i blendFour(__m128i destination, __m128i source, __m128i master) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alpha =
      divideBy255RoundedEpi16(_mm_mullo_epi16(_mm_srli_epi32(source, 24), master));
  const __m128i doubled = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
  const __m128i full = _mm_set1_epi16(255);
  const auto mix = [&](__m128i s, __m128i d, __m128i a) {
    return divideBy255RoundedEpi16(
        _mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(full, a))));
  };
  const __m128i low = mix(_mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi8(destination, zero),
                          _mm_unpacklo_epi32(doubled, doubled));
  const __m128i high = mix(_mm_unpackhi_epi8(source, zero), _mm_unpackhi_epi8(destination, zero),
                           _mm_unpackhi_epi32(doubled, doubled));
  const __m128i mixed =
      _mm_or_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(static_cast<int>(0xFF000000u)));
  const __m128i untouched = _mm_cmpeq_epi32(alpha, zero);
  return _mm_or_si128(_mm_and_si128(untouched, destination), _mm_andnot_si128(untouched, mixed));
}

__m128i load(const Pixel32* pixels) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
}

template <RowStores kStores>
std::size_t blendSse2(Pixel32* out, const Pixel32* under, const Pixel32* source, std::size_t count,
                      std::uint8_t masterAlpha) {
  const __m128i master = _mm_set1_epi32(masterAlpha);
  std::size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i blended = blendFour(load(under + i), load(source + i), master);
    if constexpr (kStores == RowStores::Streaming) {
      _mm_stream_si128(reinterpret_cast<__m128i*>(out + i), blended);
    } else {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), blended);
    }
  }
  return i;
}

// The same as blendFour on eight pixels; unpacks and packs work within 128-bit halves, so the
// pixel order comes back as it went in. (Lambdas would not inherit the target attribute.)
#define GLIMMER_AVX2 __attribute__((target("avx2")))

GLIMMER_AVX2 __m256i divideBy255RoundedAvx2(__m256i x) {
  return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

GLIMMER_AVX2 __m256i mixChannelsAvx2(__m256i source, __m256i destination, __m256i alpha) {
  const __m256i inverse = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
  return divideBy255RoundedAvx2(_mm256_add_epi16(_mm256_mullo_epi16(source, alpha),
                                                 _mm256_mullo_epi16(destination, inverse)));
}

GLIMMER_AVX2 __m256i blendEightAvx2(__m256i d, __m256i s, __m256i master) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i alpha =
      divideBy255RoundedAvx2(_mm256_mullo_epi16(_mm256_srli_epi32(s, 24), master));
  const __m256i doubled = _mm256_or_si256(alpha, _mm256_slli_epi32(alpha, 16));
  const __m256i low = mixChannelsAvx2(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero),
                                      _mm256_unpacklo_epi32(doubled, doubled));
  const __m256i high = mixChannelsAvx2(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero),
                                       _mm256_unpackhi_epi32(doubled, doubled));
  const __m256i mixed = _mm256_or_si256(_mm256_packus_epi16(low, high),
                                        _mm256_set1_epi32(static_cast<int>(0xFF000000u)));
  const __m256i untouched = _mm256_cmpeq_epi32(alpha, zero);
  return _mm256_blendv_epi8(mixed, d, untouched);
}

// blendEightAvx2 for eight opaque source pixels, whose combined alpha is the master alpha
// itself (never 0 here): no per-pixel alpha to work out and no pixel left untouched. Fades
// blend whole pictures made opaque, so this is their every pixel.
GLIMMER_AVX2 __m256i blendEightOpaqueAvx2(__m256i d, __m256i s, __m256i alpha) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i low =
      mixChannelsAvx2(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), alpha);
  const __m256i high =
      mixChannelsAvx2(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), alpha);
  return _mm256_or_si256(_mm256_packus_epi16(low, high),
                         _mm256_set1_epi32(static_cast<int>(0xFF000000u)));
}

GLIMMER_AVX2 __m256i loadAvx2(const Pixel32* pixels) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels));
}

template <RowStores kStores>
GLIMMER_AVX2 std::size_t blendAvx2(Pixel32* out, const Pixel32* under, const Pixel32* source,
                                   std::size_t count, std::uint8_t masterAlpha) {
  const __m256i master = _mm256_set1_epi32(masterAlpha);
  const __m256i masterLanes = _mm256_set1_epi16(masterAlpha);
  const __m256i alphaBits = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i s = loadAvx2(source + i);
    const __m256i d = loadAvx2(under + i);
    const __m256i blended = masterAlpha != 0 && _mm256_testc_si256(s, alphaBits)
                                ? blendEightOpaqueAvx2(d, s, masterLanes)
                                : blendEightAvx2(d, s, master);
    if constexpr (kStores == RowStores::Streaming) {
      _mm256_stream_si256(reinterpret_cast<__m256i*>(out + i), blended);
    } else {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), blended);
    }
  }
  return i;
}

}  // namespace

std::size_t blendRowSse2(Pixel32* out, const Pixel32* under, const Pixel32* source,
                         std::size_t count, std::uint8_t masterAlpha, RowStores stores) {
  if (stores == RowStores::Streaming) {
    return blendSse2<RowStores::Streaming>(out, under, source, count, masterAlpha);
  }
  return blendSse2<RowStores::Cached>(out, under, source, count, masterAlpha);
}

std::size_t blendRowAvx2(Pixel32* out, const Pixel32* under, const Pixel32* source,
                         std::size_t count, std::uint8_t masterAlpha, RowStores stores) {
  if (stores == RowStores::Streaming) {
    return blendAvx2<RowStores::Streaming>(out, under, source, count, masterAlpha);
  }
  return blendAvx2<RowStores::Cached>(out, under, source, count, masterAlpha);
}

bool cpuHasAvx2() {
  static const bool supported = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return supported;
}

}  // namespace glimmer::kernels
#endif
