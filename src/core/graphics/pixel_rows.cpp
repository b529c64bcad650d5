#include "core/graphics/pixel_rows.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/graphics/blend_rule.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace glimmer {
namespace {

#if defined(__SSE2__)
// Vector versions of the scalar rules in blend_rule.h and pixel_rows.h, bit for bit: pixels are
// widened to 16-bit channel lanes, where the products fit. The compiler's own vectorisation of
// the scalar rule needs 32-bit multiplies, which plain SSE2 lacks, and ran ten times slower than
// memcpy. round(x / 255) is taken as ((x + 128) * 257) >> 16, the same value as
// divideBy255Rounded for every x up to 255 * 255.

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

__m128i mixFour(__m128i top, __m128i bottom, __m128i keep, __m128i weight) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i rounding = _mm_set1_epi16(128);
  const auto mix = [&](__m128i t, __m128i b) {
    return _mm_srli_epi16(
        _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(t, keep), _mm_mullo_epi16(b, weight)),
                      rounding),
        8);
  };
  return _mm_packus_epi16(mix(_mm_unpacklo_epi8(top, zero), _mm_unpacklo_epi8(bottom, zero)),
                          mix(_mm_unpackhi_epi8(top, zero), _mm_unpackhi_epi8(bottom, zero)));
}

__m128i load(const Pixel32* pixels) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
}

void store(Pixel32* pixels, __m128i value) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), value);
}

std::size_t blendPixelsSse2(Pixel32* out, const Pixel32* under, const Pixel32* source,
                            std::size_t count, std::uint8_t masterAlpha) {
  const __m128i master = _mm_set1_epi32(masterAlpha);
  std::size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    store(out + i, blendFour(load(under + i), load(source + i), master));
  }
  return i;
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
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

GLIMMER_AVX2 __m256i loadAvx2(const Pixel32* pixels) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels));
}

GLIMMER_AVX2 std::size_t blendPixelsAvx2(Pixel32* out, const Pixel32* under, const Pixel32* source,
                                         std::size_t count, std::uint8_t masterAlpha) {
  const __m256i master = _mm256_set1_epi32(masterAlpha);
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                        blendEightAvx2(loadAvx2(under + i), loadAvx2(source + i), master));
  }
  return i;
}

// Eight pixels a step. Where the eight come from sixteen neighbouring source pixels (a shrink
// by less than two, the bulk of a zoom's pixels) two loads and two permutes place them; the
// hardware gather, slow on some processors, takes the rest.
GLIMMER_AVX2 std::size_t gatherPixelsAvx2(Pixel32* out, const Pixel32* source,
                                          std::size_t sourceCount, const int* indices,
                                          std::size_t count) {
  const auto* base = reinterpret_cast<const int*>(source);
  const __m256i fifteen = _mm256_set1_epi32(15);
  const __m256i seven = _mm256_set1_epi32(7);
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i at = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(indices + i));
    const auto first = static_cast<std::size_t>(indices[i]);
    const __m256i offset = _mm256_sub_epi32(at, _mm256_set1_epi32(indices[i]));
    // Unsigned: a negative offset counts as far.
    const bool near = _mm256_movemask_epi8(
                          _mm256_cmpeq_epi32(_mm256_max_epu32(offset, fifteen), fifteen)) == -1 &&
                      first + 16 <= sourceCount;
    __m256i pixels;
    if (near) {
      const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + first));
      const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + first + 8));
      pixels = _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(low, offset),
                                  _mm256_permutevar8x32_epi32(high, offset),
                                  _mm256_cmpgt_epi32(offset, seven));
    } else {
      pixels = _mm256_i32gather_epi32(base, at, 4);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), pixels);
  }
  return i;
}

bool haveAvx2() {
  static const bool supported = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return supported;
}
#endif

// Blends the longest prefix a vector kernel handles; returns how many pixels it did.
std::size_t blendPixelsVector(Pixel32* out, const Pixel32* under, const Pixel32* source,
                              std::size_t count, std::uint8_t masterAlpha) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (haveAvx2()) return blendPixelsAvx2(out, under, source, count, masterAlpha);
#endif
#if defined(__SSE2__)
  return blendPixelsSse2(out, under, source, count, masterAlpha);
#else
  (void)out;
  (void)under;
  (void)source;
  (void)count;
  (void)masterAlpha;
  return 0;
#endif
}

}  // namespace

void copyPixels(Pixel32* destination, const Pixel32* source, std::size_t count) {
  if (count != 0) std::memmove(destination, source, count * sizeof(Pixel32));
}

void fillPixels(Pixel32* destination, std::size_t count, Pixel32 value) {
  std::fill_n(destination, count, value);
}

void blendPixels(Pixel32* destination, const Pixel32* source, std::size_t count,
                 std::uint8_t masterAlpha) {
  if (masterAlpha == 0) return;
  blendPixelsOnto(destination, destination, source, count, masterAlpha);
}

void blendPixelsOnto(Pixel32* out, const Pixel32* under, const Pixel32* source, std::size_t count,
                     std::uint8_t masterAlpha) {
  if (masterAlpha == 0) {
    if (out != under) copyPixels(out, under, count);
    return;
  }
  std::size_t i = blendPixelsVector(out, under, source, count, masterAlpha);
  for (; i < count; ++i) out[i] = blendPixel(under[i], source[i], masterAlpha);
}

void gatherPixels(Pixel32* out, const Pixel32* source, std::size_t sourceCount, const int* indices,
                  std::size_t count) {
  std::size_t i = 0;
#if defined(__x86_64__) && defined(__GNUC__)
  if (haveAvx2()) i = gatherPixelsAvx2(out, source, sourceCount, indices, count);
#else
  (void)sourceCount;
#endif
  for (; i < count; ++i) out[i] = source[indices[i]];
}

void mixPixelRows(Pixel32* out, const Pixel32* top, const Pixel32* bottom, std::size_t count,
                  std::uint32_t weight) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i keep = _mm_set1_epi16(static_cast<short>(256 - weight));
  const __m128i weights = _mm_set1_epi16(static_cast<short>(weight));
  for (; i + 4 <= count; i += 4)
    store(out + i, mixFour(load(top + i), load(bottom + i), keep, weights));
#endif
  for (; i < count; ++i) out[i] = mixPixels(top[i], bottom[i], weight);
}

}  // namespace glimmer
