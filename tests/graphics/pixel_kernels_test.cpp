#include "core/graphics/pixel_kernels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "core/graphics/blend_rule.h"
#include "core/graphics/pixel_rows.h"

namespace glimmer {
namespace {

// A row buffer whose element `offset` lies `offset` pixels past a 32-byte boundary, with guard
// pixels after the row.
class Row {
 public:
  Row(std::size_t length, std::size_t offset) : storage_(length + offset + 16, kGuard) {
    const auto address = reinterpret_cast<std::uintptr_t>(storage_.data());
    start_ = ((32 - address % 32) % 32) / sizeof(Pixel32) + offset;
    length_ = length;
  }
  Pixel32* data() { return storage_.data() + start_; }
  std::vector<Pixel32> pixels() const {
    return {storage_.begin() + static_cast<std::ptrdiff_t>(start_),
            storage_.begin() + static_cast<std::ptrdiff_t>(start_ + length_)};
  }
  bool guardIntact() const {
    for (std::size_t i = start_ + length_; i < storage_.size(); ++i) {
      if (storage_[i] != kGuard) return false;
    }
    return true;
  }

  static constexpr Pixel32 kGuard = 0xDEADBEEFu;

 private:
  std::vector<Pixel32> storage_;
  std::size_t start_ = 0;
  std::size_t length_ = 0;
};

std::vector<Pixel32> randomPixels(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<Pixel32> pixels(count);
  for (Pixel32& pixel : pixels) pixel = static_cast<Pixel32>(random());
  return pixels;
}

// Sources whose alpha is mostly opaque, in runs, with some transparent and partial pixels: the
// vector kernels take another way for eight opaque pixels.
std::vector<Pixel32> mixedAlphaPixels(std::size_t count, unsigned seed) {
  std::vector<Pixel32> pixels = randomPixels(count, seed);
  for (std::size_t i = 0; i < count; ++i) {
    if ((i / 8) % 3 != 2) pixels[i] |= 0xFF000000u;
    if (i % 29 == 0) pixels[i] &= 0x00FFFFFFu;
  }
  return pixels;
}

struct RowCase {
  std::size_t length;
  std::size_t offset;  // pixels past a 32-byte boundary
};

// Odd lengths around the vector widths and whole rows, at every alignment the streaming head
// must handle.
const RowCase kRowCases[] = {{0, 0},  {1, 3},  {7, 0},  {8, 0},   {9, 5},    {15, 1},   {16, 0},
                             {31, 7}, {33, 2}, {64, 4}, {100, 6}, {1023, 3}, {3840, 0}, {3841, 1}};

const RowStores kStores[] = {RowStores::Cached, RowStores::Streaming};

std::vector<Pixel32> blendByRule(const std::vector<Pixel32>& under,
                                 const std::vector<Pixel32>& source, std::uint8_t master) {
  std::vector<Pixel32> expected(under.size());
  for (std::size_t i = 0; i < under.size(); ++i)
    expected[i] = blendPixel(under[i], source[i], master);
  return expected;
}

// Every entry point, at every alignment and length, cached or streamed, gives the scalar rule's
// pixels and writes nothing past the row.
TEST(PixelRows, StreamedAndCachedRowsGiveTheScalarRulesPixels) {
  for (const RowCase& c : kRowCases) {
    const std::vector<Pixel32> under = randomPixels(c.length, 1);
    const std::vector<Pixel32> source = mixedAlphaPixels(c.length, 2);
    for (RowStores stores : kStores) {
      SCOPED_TRACE(::testing::Message() << c.length << " at " << c.offset << " streaming "
                                        << (stores == RowStores::Streaming));
      for (int master : {1, 77, 255}) {
        Row out(c.length, c.offset);
        blendPixelsOnto(out.data(), under.data(), source.data(), c.length,
                        static_cast<std::uint8_t>(master), stores);
        fenceStreamingStores();
        EXPECT_EQ(out.pixels(), blendByRule(under, source, static_cast<std::uint8_t>(master)));
        EXPECT_TRUE(out.guardIntact());
      }
      Row copied(c.length, c.offset);
      copyPixels(copied.data(), source.data(), c.length, stores);
      fenceStreamingStores();
      EXPECT_EQ(copied.pixels(), source);
      EXPECT_TRUE(copied.guardIntact());
      Row filled(c.length, c.offset);
      fillPixels(filled.data(), c.length, 0xFF123456u, stores);
      fenceStreamingStores();
      EXPECT_EQ(filled.pixels(), std::vector<Pixel32>(c.length, 0xFF123456u));
      EXPECT_TRUE(filled.guardIntact());
    }
  }
}

#if defined(GLIMMER_X86_KERNELS)
// Each vector kernel alone, on the prefix it reports: the scalar rule's pixels there, nothing
// written after it.
TEST(PixelKernels, BlendKernelsMatchTheScalarRuleOnThePrefixTheyDo) {
  using Kernel = std::size_t (*)(Pixel32*, const Pixel32*, const Pixel32*, std::size_t,
                                 std::uint8_t, RowStores);
  std::vector<Kernel> kernelsHere{kernels::blendRowSse2};
  if (kernels::cpuHasAvx2()) kernelsHere.push_back(kernels::blendRowAvx2);
  for (Kernel kernel : kernelsHere) {
    for (const RowCase& c : kRowCases) {
      const std::vector<Pixel32> under = randomPixels(c.length, 3);
      const std::vector<Pixel32> source = mixedAlphaPixels(c.length, 4);
      for (RowStores stores : kStores) {
        // Streaming kernels take an aligned row; the caller writes the head.
        const std::size_t offset = stores == RowStores::Streaming ? 0 : c.offset;
        for (int master : {0, 1, 128, 255}) {
          SCOPED_TRACE(::testing::Message() << c.length << " master " << master);
          const auto alpha = static_cast<std::uint8_t>(master);
          Row out(c.length, offset);
          const std::size_t done =
              kernel(out.data(), under.data(), source.data(), c.length, alpha, stores);
          fenceStreamingStores();
          ASSERT_LE(done, c.length);
          EXPECT_GE(done + 8, c.length);  // only a remainder shorter than a vector is left
          std::vector<Pixel32> expected = blendByRule(under, source, alpha);
          for (std::size_t i = done; i < c.length; ++i) expected[i] = Row::kGuard;
          EXPECT_EQ(out.pixels(), expected);
        }
      }
    }
  }
}

// Opaque sources take the kernels' shortcut: over every pair of source and destination bytes and
// every master alpha it gives the rule's bytes, with the alpha channel set.
TEST(PixelKernels, OpaqueBlendIsExactForEveryBytePairAndAlpha) {
  constexpr std::size_t kPairs = 256 * 256;
  std::vector<Pixel32> source(kPairs);
  std::vector<Pixel32> under(kPairs);
  for (std::uint32_t k = 0; k < kPairs; ++k) {
    const std::uint32_t s = k & 0xFF;
    const std::uint32_t d = k >> 8;
    source[k] = 0xFF000000u | (s << 16) | ((255 - s) << 8) | (s ^ 0xA5);
    under[k] = 0x12000000u | (d << 16) | ((d ^ 0x3C) << 8) | (255 - d);
  }
  std::vector<Pixel32> out(kPairs);
  int wrong = 0;
  for (int master = 1; master <= 255; ++master) {
    const auto alpha = static_cast<std::uint8_t>(master);
    const std::size_t done = kernels::cpuHasAvx2()
                                 ? kernels::blendRowAvx2(out.data(), under.data(), source.data(),
                                                         kPairs, alpha, RowStores::Cached)
                                 : kernels::blendRowSse2(out.data(), under.data(), source.data(),
                                                         kPairs, alpha, RowStores::Cached);
    ASSERT_EQ(done, kPairs);
    for (std::size_t i = 0; i < kPairs; ++i) {
      wrong += out[i] != blendPixel(under[i], source[i], alpha) ? 1 : 0;
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Indices as shrinks and enlargements of every kind make them: runs of neighbours (the permute
// ways for spreads below 16 and 32), wider spreads (the hardware gather), backward steps, and
// rows that end at the source's last pixel, where a 16- or 32-pixel load would read past it.
TEST(PixelKernels, GatherKernelMatchesTheScalarLookUp) {
  if (!kernels::cpuHasAvx2()) GTEST_SKIP() << "no AVX2 on this processor";
  struct GatherCase {
    double step;  // source pixels per destination pixel
    std::size_t count;
    std::size_t sourceCount;
  };
  const GatherCase cases[] = {{0.4, 101, 4000}, {1.0, 64, 64},     {1.7, 333, 4000},
                              {2.0, 50, 100},   {3.9, 257, 4000},  {4.0, 25, 100},
                              {6.3, 600, 4000}, {17.0, 200, 4000}, {-1.0, 90, 90}};
  for (const GatherCase& c : cases) {
    // Exactly sourceCount pixels: a read past them is a fault under the address sanitizer.
    const std::vector<Pixel32> source = randomPixels(c.sourceCount, 5);
    std::vector<int> indices(c.count);
    for (std::size_t i = 0; i < c.count; ++i) {
      const double position =
          c.step >= 0 ? static_cast<double>(i) * c.step : static_cast<double>(c.count - 1 - i);
      indices[i] = static_cast<int>(position) % static_cast<int>(c.sourceCount);
    }
    // The last index at the very end of the source.
    indices.back() = static_cast<int>(c.sourceCount) - 1;
    for (RowStores stores : kStores) {
      SCOPED_TRACE(::testing::Message() << "step " << c.step << " count " << c.count);
      Row out(c.count, 0);
      const std::size_t done = kernels::gatherRowAvx2(out.data(), source.data(), c.sourceCount,
                                                      indices.data(), c.count, stores);
      fenceStreamingStores();
      EXPECT_GE(done + 8, c.count);
      std::vector<Pixel32> expected(c.count, Row::kGuard);
      for (std::size_t i = 0; i < done; ++i) expected[i] = source[indices[i]];
      EXPECT_EQ(out.pixels(), expected);
    }
  }
}
#endif

}  // namespace
}  // namespace glimmer
