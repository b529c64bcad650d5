#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "core/graphics/bitmap_draw.h"
#include "core/graphics/pixel_rows.h"

namespace glimmer {
namespace {

// round(numerator / 255), halves up, by plain division.
std::uint32_t roundedBy255(std::uint32_t numerator) {
  return (2 * numerator + 255) / 510;
}

std::uint32_t channel(Pixel32 pixel, int shift) {
  return (pixel >> shift) & 0xFF;
}

TEST(BlendRule, EveryChannelIsRoundedToNearest) {
  for (std::uint32_t alpha = 0; alpha < 256; ++alpha) {
    for (std::uint32_t s = 0; s < 256; ++s) {
      for (std::uint32_t d = 0; d < 256; ++d) {
        // The three colour channels carry different values so that a carry between lanes
        // would show.
        const Pixel32 source = (s << 16) | ((255 - s) << 8) | (s ^ 0xA5);
        const Pixel32 destination = 0x12000000u | (d << 16) | ((d ^ 0x3C) << 8) | (255 - d);
        const Pixel32 mixed = blendWithAlpha(destination, source, alpha);
        if (alpha == 0) {
          ASSERT_EQ(mixed, destination);
          continue;
        }
        const auto expect = [&](int shift) {
          return roundedBy255(channel(source, shift) * alpha +
                              channel(destination, shift) * (255 - alpha));
        };
        ASSERT_EQ(channel(mixed, 16), expect(16)) << alpha << " " << s << " " << d;
        ASSERT_EQ(channel(mixed, 8), expect(8)) << alpha << " " << s << " " << d;
        ASSERT_EQ(channel(mixed, 0), expect(0)) << alpha << " " << s << " " << d;
        ASSERT_EQ(channel(mixed, 24), 255u);
      }
    }
  }
}

TEST(BlendRule, CombinedAlphaIsPixelAlphaTimesMasterRounded) {
  for (std::uint32_t pixelAlpha = 0; pixelAlpha < 256; ++pixelAlpha) {
    for (std::uint32_t master = 0; master < 256; ++master) {
      ASSERT_EQ(effectiveAlpha(pixelAlpha << 24, master), roundedBy255(pixelAlpha * master));
    }
  }
}

TEST(BlendRule, WorkedCases) {
  struct Case {
    Pixel32 destination;
    Pixel32 source;
    std::uint8_t master;
    Pixel32 expected;
  };
  const Case cases[] = {
      {0x00102030, 0x00FFFFFF, 255, 0x00102030},  // source alpha 0 leaves even the alpha
      {0x40102030, 0xFFABCDEF, 0, 0x40102030},    // master alpha 0 leaves it too
      {0x00102030, 0xFFABCDEF, 255, 0xFFABCDEF},  // full alpha replaces
      {0x00000000, 0xFFFFFFFF, 128, 0xFF808080},  // 255 * 128 / 255 = 128
      {0xFF000000, 0x80FFFFFF, 255, 0xFF808080},  // per-pixel alpha 128
      {0xFF000000, 0x80FFFFFF, 128, 0xFF404040},  // 128 * 128 / 255 = 64.25 -> 64
      {0xFFFFFFFF, 0x01000000, 255, 0xFFFEFEFE},  // 255 * 254 / 255 = 254
      {0xFF0000FF, 0xFFFF0000, 191, 0xFFBF0040},  // 255 * 191 / 255, 255 * 64 / 255
  };
  for (const Case& c : cases) {
    EXPECT_EQ(blendPixel(c.destination, c.source, c.master), c.expected)
        << std::hex << c.destination << " " << c.source << " " << int{c.master};
  }
}

TEST(BlendRule, RowKernelMatchesThePixelRule) {
  std::mt19937 random(7);
  for (std::size_t length :
       {std::size_t{1}, std::size_t{3}, std::size_t{8}, std::size_t{16}, std::size_t{37}}) {
    for (int master : {0, 1, 128, 255}) {
      std::vector<Pixel32> source(length);
      std::vector<Pixel32> destination(length);
      for (auto& p : source) p = static_cast<Pixel32>(random());
      for (auto& p : destination) p = static_cast<Pixel32>(random());
      std::vector<Pixel32> expected = destination;
      for (std::size_t i = 0; i < length; ++i) {
        expected[i] = blendPixel(expected[i], source[i], static_cast<std::uint8_t>(master));
      }
      blendPixels(destination.data(), source.data(), length, static_cast<std::uint8_t>(master));
      EXPECT_EQ(destination, expected) << length << " " << master;
    }
  }
}

// Every master alpha over random pixels with every per-pixel alpha, at lengths that leave
// vector remainders: the vector kernels give the scalar rule's bytes exactly.
TEST(BlendRule, BlendOntoAnotherRowMatchesThePixelRuleForEveryAlpha) {
  std::mt19937 random(11);
  constexpr std::size_t kLength = 256 + 7;
  std::vector<Pixel32> under(kLength);
  std::vector<Pixel32> source(kLength);
  for (auto& p : under) p = static_cast<Pixel32>(random());
  for (std::size_t i = 0; i < kLength; ++i) {
    source[i] = (static_cast<Pixel32>(random()) & 0x00FFFFFFu) | static_cast<Pixel32>(i % 256)
                                                                     << 24;
  }
  int wrong = 0;
  for (int master = 0; master <= 255; ++master) {
    const auto alpha = static_cast<std::uint8_t>(master);
    std::vector<Pixel32> out(kLength, 0xDEADBEEFu);
    blendPixelsOnto(out.data(), under.data(), source.data(), kLength, alpha);
    std::vector<Pixel32> inPlace = under;
    blendPixels(inPlace.data(), source.data(), kLength, alpha);
    for (std::size_t i = 0; i < kLength; ++i) {
      const Pixel32 expected = blendPixel(under[i], source[i], alpha);
      wrong += (out[i] != expected ? 1 : 0) + (inPlace[i] != expected ? 1 : 0);
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(BlendRule, LongRowsOntoAnotherRowMatchThePixelRuleAtEveryAlignment) {
  std::mt19937 random(13);
  constexpr std::size_t kLength = 3 * 2048 + 5;
  std::vector<Pixel32> under(kLength);
  std::vector<Pixel32> source(kLength);
  for (auto& p : under) p = static_cast<Pixel32>(random());
  for (auto& p : source) p = static_cast<Pixel32>(random());
  int wrong = 0;
  for (std::size_t offset = 0; offset < 8; ++offset) {
    for (int master : {1, 100, 255}) {
      const auto alpha = static_cast<std::uint8_t>(master);
      std::vector<Pixel32> out(kLength + 8, 0xDEADBEEFu);
      const std::size_t length = kLength - offset;
      blendPixelsOnto(out.data() + offset, under.data(), source.data(), length, alpha);
      for (std::size_t i = 0; i < length; ++i) {
        wrong += out[offset + i] != blendPixel(under[i], source[i], alpha) ? 1 : 0;
      }
      wrong += out[offset + length] != 0xDEADBEEFu ? 1 : 0;  // nothing written past the end
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(BlendRule, RowMixMatchesThePixelMix) {
  std::mt19937 random(11);
  for (std::size_t length : {std::size_t{2}, std::size_t{4}, std::size_t{29}}) {
    for (std::uint32_t weight : {0u, 1u, 128u, 255u, 256u}) {
      std::vector<Pixel32> top(length);
      std::vector<Pixel32> bottom(length);
      for (auto& p : top) p = static_cast<Pixel32>(random());
      for (auto& p : bottom) p = static_cast<Pixel32>(random());
      std::vector<Pixel32> out(length);
      mixPixelRows(out.data(), top.data(), bottom.data(), length, weight);
      for (std::size_t i = 0; i < length; ++i) {
        EXPECT_EQ(out[i], mixPixels(top[i], bottom[i], weight)) << length << " " << weight;
      }
      if (weight == 0) {
        EXPECT_EQ(out, top);
      }
      if (weight == 256) {
        EXPECT_EQ(out, bottom);
      }
    }
  }
}

}  // namespace
}  // namespace glimmer
