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
