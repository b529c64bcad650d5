/*
 * Reads and writes pixels one row at a time: copying, filling, blending, picking by index and
 * mixing two rows. Functions that take a choice of stores hand writeRow a vector kernel and a
 * scalar loop, and it splits the row between them. Blending in place is blending onto a separate
 * row with the same pointer given twice. Both paths must give identical pixels, because the split
 * falls at a different place depending on address and count.
 */
#include "core/graphics/pixel_rows.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/graphics/blend_rule.h"
#include "core/graphics/pixel_kernels.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace glimmer {
namespace {

#if defined(__SSE2__)
// Each channel becomes (top * keep + bottom * weight + 128) >> 8. With keep + weight = 256 the sum
// peaks at 255 * 256 + 128 = 65408, which still fits an unsigned 16-bit lane, hence the logical
// shift. For example 200 and 100 at weight 64 give (38400 + 6400 + 128) >> 8 = 175.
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
#endif

// A row written with streaming stores: the pixels before out reaches a 32-byte boundary with
// ordinary stores, then the vector kernel streams the aligned middle, and the scalar rule
// finishes whatever it leaves. kernel(offset, count, stores) works on the pixels from offset on
// and returns how many it did; scalar(from, to) does a range.
template <typename Kernel, typename Scalar>
void writeRow(const Pixel32* out, std::size_t count, RowStores stores, Kernel&& kernel,
              Scalar&& scalar) {
  std::size_t head = 0;
  if (stores == RowStores::Streaming) {
    const auto misalignment = reinterpret_cast<std::uintptr_t>(out) % 32;
    // An out 20 bytes past a boundary gives (32 - 20) / 4 = 3 head pixels; the minimum keeps a row
    // shorter than that from being overrun.
    head = misalignment == 0 ? 0 : std::min((32 - misalignment) / sizeof(Pixel32), count);
    scalar(std::size_t{0}, head);
  }
  // The kernel counts from its own start, so head is added back before the scalar loop takes the
  // rest.
  const std::size_t done = head + kernel(head, count - head, stores);
  scalar(done, count);
}

}  // namespace

void copyPixels(Pixel32* destination, const Pixel32* source, std::size_t count) {
  // The C library's copy of a single large row is as fast as streaming stores; a whole area
  // larger than the cache, row by row, is not (copyPixels with RowStores::Streaming).
  if (count != 0 && destination != source) {
    // memmove, since this overload does not demand separate rows: overlapping ones still copy
    // correctly.
    std::memmove(destination, source, count * sizeof(Pixel32));
  }
}

void copyPixels(Pixel32* destination, const Pixel32* source, std::size_t count, RowStores stores) {
#if defined(GLIMMER_X86_KERNELS)
  if (stores == RowStores::Streaming && kernels::cpuHasAvx2()) {
    writeRow(
        destination, count, stores,
        [&](std::size_t from, std::size_t n, RowStores) {
          return kernels::copyRowStreaming(destination + from, source + from, n);
        },
        [&](std::size_t from, std::size_t to) {
          // The unsigned difference is taken only when to is past from, so it cannot wrap to a
          // huge count.
          copyPixels(destination + from, source + from, to > from ? to - from : 0);
        });
    return;
  }
#endif
  (void)stores;
  copyPixels(destination, source, count);
}

void fillPixels(Pixel32* destination, std::size_t count, Pixel32 value, RowStores stores) {
#if defined(GLIMMER_X86_KERNELS)
  if (stores == RowStores::Streaming) {
    writeRow(
        destination, count, stores,
        [&](std::size_t from, std::size_t n, RowStores) {
          // Without AVX2 the kernel reports 0 pixels done, which leaves the whole row to
          // std::fill.
          return kernels::cpuHasAvx2() ? kernels::fillRowStreaming(destination + from, n, value)
                                       : 0;
        },
        [&](std::size_t from, std::size_t to) {
          std::fill(destination + from, destination + std::max(from, to), value);
        });
    return;
  }
#endif
  (void)stores;
  std::fill_n(destination, count, value);
}

void blendPixels(Pixel32* destination, const Pixel32* source, std::size_t count,
                 std::uint8_t masterAlpha) {
  if (masterAlpha == 0) return;
  blendPixelsOnto(destination, destination, source, count, masterAlpha);
}

void blendPixelsOnto(Pixel32* out, const Pixel32* under, const Pixel32* source, std::size_t count,
                     std::uint8_t masterAlpha, RowStores stores) {
  // Nothing of the source shows at master alpha 0, so the result is under itself; in place,
  // copyPixels then sees equal pointers and does nothing.
  if (masterAlpha == 0) {
    copyPixels(out, under, count);
    return;
  }
  // A row blended in place is already in the cache: streaming it out would only evict it.
  if (out == under) stores = RowStores::Cached;
  const auto scalar = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) out[i] = blendPixel(under[i], source[i], masterAlpha);
  };
#if defined(GLIMMER_X86_KERNELS)
  writeRow(
      out, count, stores,
      [&](std::size_t from, std::size_t n, RowStores rowStores) {
        return kernels::cpuHasAvx2()
                   ? kernels::blendRowAvx2(out + from, under + from, source + from, n, masterAlpha,
                                           rowStores)
                   : kernels::blendRowSse2(out + from, under + from, source + from, n, masterAlpha,
                                           rowStores);
      },
      scalar);
#else
  (void)stores;
  scalar(0, count);
#endif
}

void gatherPixels(Pixel32* out, const Pixel32* source, std::size_t sourceCount, const int* indices,
                  std::size_t count, RowStores stores) {
  const auto scalar = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) out[i] = source[indices[i]];
  };
#if defined(GLIMMER_X86_KERNELS)
  if (kernels::cpuHasAvx2()) {
    writeRow(
        out, count, stores,
        [&](std::size_t from, std::size_t n, RowStores rowStores) {
          // Only out and indices advance by from: the indices count from the start of the source
          // row, so source and sourceCount stay whole.
          return kernels::gatherRowAvx2(out + from, source, sourceCount, indices + from, n,
                                        rowStores);
        },
        scalar);
    return;
  }
#endif
  (void)sourceCount;
  (void)stores;
  scalar(0, count);
}

void mixPixelRows(Pixel32* out, const Pixel32* top, const Pixel32* bottom, std::size_t count,
                  std::uint32_t weight) {
  std::size_t i = 0;
#if defined(__SSE2__)
  // Weight 0 makes keep 256 and returns top exactly, as (t * 256 + 128) >> 8 = t; weight 256
  // likewise returns bottom.
  const __m128i keep = _mm_set1_epi16(static_cast<short>(256 - weight));
  const __m128i weights = _mm_set1_epi16(static_cast<short>(weight));
  for (; i + 4 <= count; i += 4) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                     mixFour(load(top + i), load(bottom + i), keep, weights));
  }
#endif
  // Finishes the up to three pixels left over, or the whole row without SSE2, with the same
  // rounding as mixFour.
  for (; i < count; ++i) out[i] = mixPixels(top[i], bottom[i], weight);
}

}  // namespace glimmer
