/*
 * Draws through a surface onto a small bitmap and checks which pixels changed. The surface writes
 * straight into the bitmap it was made with, so the tests read results from the bitmap itself, and
 * the clip selected last governs the fills, copies and draws that follow until it is replaced or
 * removed. Masks made from a bitmap mark the pixels equal to one given colour.
 */
#include "core/graphics/surface.h"

#include <gtest/gtest.h>

#include "core/graphics/bitmap_draw.h"
#include "graphics_test_support.h"

namespace glimmer {
namespace {

using test::Mask;
using test::maskOf;
using test::numberedBitmap;

constexpr Pixel32 kInk = 0xFFABCDEF;

const Mask kEllipse8x6{"..####..", ".######.", "########", "########", ".######.", "..####.."};

TEST(Surface, FillsOnlyInsideTheClip) {
  Bitmap32 bitmap(8, 6);
  Surface surface(bitmap);
  surface.selectClip(Region::ellipse({0, 0, 8, 6}));
  surface.fillRect({-100, -100, 100, 100}, kInk);
  EXPECT_EQ(maskOf(bitmap, kInk), kEllipse8x6);

  surface.removeClip();
  // Pixel (7, 5) lies outside the ellipse, so it can take the ink only once the clip is gone. The
  // rest of the rectangle hangs over the bitmap's edge and is cut off.
  surface.fillRect({7, 5, 9, 9}, kInk);
  EXPECT_EQ(bitmap.pixel(7, 5), kInk);
}

TEST(Surface, IntersectClipNarrowsAndSelectClipReplaces) {
  Bitmap32 bitmap(8, 6);
  Surface surface(bitmap);
  // With no clip selected yet, the first intersection starts from the whole bitmap.
  surface.intersectClip(Region::ellipse({0, 0, 8, 6}));
  surface.intersectClip(Region::rectangle({0, 0, 4, 6}));
  EXPECT_EQ(surface.clipBox(), (Rect{0, 0, 4, 6}));
  surface.fillRect(bitmap.bounds(), kInk);
  EXPECT_EQ(maskOf(bitmap, kInk),
            (Mask{"..##....", ".###....", "####....", "####....", ".###....", "..##...."}));

  // This area is disjoint from the old clip; narrowing instead of replacing would give an empty
  // box.
  surface.selectClip(Region::rectangle({6, 4, 20, 20}));
  EXPECT_EQ(surface.clipBox(), (Rect{6, 4, 8, 6}));  // the clip ends at the bitmap's edges
  surface.selectClip(Region::rectangle({20, 20, 30, 30}));
  EXPECT_EQ(surface.clipBox(), (Rect{}));
  surface.removeClip();
  EXPECT_FALSE(surface.hasClip());
  EXPECT_EQ(surface.clipBox(), bitmap.bounds());
}

TEST(Surface, CopyThroughATriangleClipAccumulates) {
  const Bitmap32 picture = numberedBitmap(4, 4);
  Bitmap32 work(4, 4);
  Surface surface(work);
  const Point firstHalf[] = {{0, 0}, {0, 4}, {4, 0}};
  const Point secondHalf[] = {{4, 4}, {4, 0}, {0, 4}};
  surface.selectClip(Region::polygon(firstHalf));
  // The clip box serves as both destination and source, so pixels keep their places and size.
  surface.copyRect(surface.clipBox(), picture, surface.clipBox());
  surface.removeClip();
  // Zero marks what is still untouched. Centres on the shared diagonal belong to the second
  // triangle, so the two halves meet without a gap.
  EXPECT_EQ(maskOf(work, 0), (Mask{"...#", "..##", ".###", "####"}));
  surface.selectClip(Region::polygon(secondHalf));
  surface.copyRect(work.bounds(), picture, picture.bounds());
  surface.removeClip();
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(work.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
  }
}

TEST(Surface, DrawsHonourTheDrawModeThroughTheClip) {
  Bitmap32 overlay(2, 2);
  clearBitmap(overlay, 0xFFFFFFFF);
  overlay.drawMode = DrawMode::Blend;
  overlay.masterAlpha = 128;
  Bitmap32 bitmap(4, 2);
  clearBitmap(bitmap, 0xFF000000);
  Surface surface(bitmap);
  // Only (1, 0) and (2, 0) are open. The plain draw reaches the first and the stretched one the
  // second, so each is blended once: white at 128 of 255 over black gives 0x80 a channel.
  surface.selectClip(Region::rectangle({1, 0, 3, 1}));
  surface.draw({0, 0}, overlay);
  surface.drawStretched({2, 0, 4, 2}, overlay, {0, 0, 1, 1});
  EXPECT_EQ(maskOf(bitmap, 0xFF808080), (Mask{".##.", "...."}));
}

TEST(Surface, StretchedCopyStaysAlignedAcrossClipPieces) {
  const Bitmap32 picture = numberedBitmap(3, 3);
  Bitmap32 clipped(9, 9);
  Surface surface(clipped);
  surface.selectClip(Region::ellipse({0, 0, 9, 9}));
  surface.copyRect(clipped.bounds(), picture, picture.bounds());
  Bitmap32 whole(9, 9);
  // The unclipped copy is the reference: each source pixel covers a 3 by 3 block counted from the
  // destination rectangle, not from the start of a clip piece.
  surfaceCopy(whole, whole.bounds(), picture, picture.bounds());
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) {
      const bool inside = Region::ellipse({0, 0, 9, 9}).contains({x, y});
      EXPECT_EQ(clipped.pixel(x, y), inside ? whole.pixel(x, y) : 0u) << x << "," << y;
    }
  }
}

TEST(Surface, CopyWithinTheSameBitmapReadsTheOldPixels) {
  Bitmap32 bitmap = numberedBitmap(6, 6);
  const Bitmap32 before = bitmap;
  Surface surface(bitmap);
  surface.selectClip(Region::ellipse({0, 0, 6, 6}));
  // Source and destination overlap by one step down and right. Reading pixels already written
  // would carry the old (0, 0) through (1, 1) on to (2, 2).
  surface.copyRect({1, 1, 6, 6}, bitmap, {0, 0, 5, 5});
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      const bool moved = x >= 1 && y >= 1 && Region::ellipse({0, 0, 6, 6}).contains({x, y});
      EXPECT_EQ(bitmap.pixel(x, y), moved ? before.pixel(x - 1, y - 1) : before.pixel(x, y));
    }
  }
}

}  // namespace
}  // namespace glimmer
