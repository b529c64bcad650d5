#pragma once

#include <cstddef>
#include <cstdint>

#include "core/graphics/bitmap32.h"
#include "core/graphics/row_stores.h"

// The vector row kernels behind pixel_rows.h, for x86-64 with GCC or Clang (MinGW included).
// Each does the longest prefix of its row it can and returns how many pixels that was; the
// caller finishes the row with the scalar rule, so every kernel gives the scalar rule's bytes.
// With RowStores::Streaming, out must be 32-byte aligned. The AVX2 kernels may only be called
// where cpuHasAvx2() says so; the build itself targets baseline x86-64.
#if defined(__x86_64__) && defined(__GNUC__)
#define GLIMMER_X86_KERNELS 1

namespace glimmer::kernels {

bool cpuHasAvx2();

// out = source blended over under (blend_rule.h), out may be under itself.
std::size_t blendRowSse2(Pixel32* out, const Pixel32* under, const Pixel32* source,
                         std::size_t count, std::uint8_t masterAlpha, RowStores stores);
std::size_t blendRowAvx2(Pixel32* out, const Pixel32* under, const Pixel32* source,
                         std::size_t count, std::uint8_t masterAlpha, RowStores stores);

// out[i] = source[indices[i]], every index inside [0, sourceCount).
std::size_t gatherRowAvx2(Pixel32* out, const Pixel32* source, std::size_t sourceCount,
                          const int* indices, std::size_t count, RowStores stores);

// Streaming copy, source and out not overlapping.
std::size_t copyRowStreaming(Pixel32* out, const Pixel32* source, std::size_t count);

// Streaming fill (AVX2: 128-bit streaming stores were measured slower than ordinary ones).
std::size_t fillRowStreaming(Pixel32* out, std::size_t count, Pixel32 value);

}  // namespace glimmer::kernels
#endif
