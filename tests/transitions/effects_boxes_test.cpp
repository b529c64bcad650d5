#include <gtest/gtest.h>

#include <vector>

#include "core/graphics/bitmap_draw.h"
#include "core/transitions/effects/boxes/box_in_picture.h"
#include "effects_harness.h"
#include "transition_test_support.h"

namespace glimmer::test {
namespace {

RecordedCopy inPlace(PieceSource source, Rect r) {
  return {source, r, r};
}

std::vector<Rect> destinations(const EffectRun& run) {
  std::vector<Rect> rects;
  for (const auto& frame : run.frames) {
    for (const RecordedCopy& copy : frame) rects.push_back(copy.destRect);
  }
  return rects;
}

TEST(BoxOut, GrowsByWDivNUntilTheBoxReachesTheEdges) {
  // d = 25; f = 25, 50 while f < 50 + 25: about N / 2 frames.
  const EffectRun run = runEffect(69, 100, 60, 4, false);
  ASSERT_EQ(run.frames.size(), 2u);
  EXPECT_EQ(run.frames[0], (std::vector{inPlace(PieceSource::New, {25, 15, 75, 45})}));
  EXPECT_EQ(run.frames[1], (std::vector{inPlace(PieceSource::New, {0, 0, 100, 60})}));
  EXPECT_EQ(countNotNew(run, 100, 60), 0);
}

TEST(BoxOut, APictureNarrowerThanTheStepCountGrowsByOnePixel) {
  // W < N: d = 1 and W / 2 frames.
  const EffectRun run = runEffect(69, 10, 10, 32, false);
  const std::vector<Rect> expected = {
      {4, 4, 6, 6}, {3, 3, 7, 7}, {2, 2, 8, 8}, {1, 1, 9, 9}, {0, 0, 10, 10}};
  EXPECT_EQ(destinations(run), expected);
  EXPECT_EQ(run.frames.size(), 5u);
}

TEST(BoxOut, TheLastBoxCanStopShortOfAnOddEdge) {
  // 7 x 3, d = 1: f = 1, 2, 3, and the last box (0, 0, 6, 2) misses column 6 and row 2; the
  // final copy completes the picture.
  const EffectRun run = runEffect(69, 7, 3, 9, false);
  ASSERT_EQ(run.frames.size(), 3u);
  EXPECT_EQ(destinations(run).back(), (Rect{0, 0, 6, 2}));
  EXPECT_EQ(countNotNew(run, 7, 3), 7 + 2);
}

TEST(BoxOut, OnePixelWideHasNoBox) {
  EXPECT_TRUE(runEffect(69, 1, 5, 4, false).frames.empty());
}

bool showsOldInsideNewOutside(const Bitmap32& window, const Rect& box, int width, int height) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool inBox = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
      if (window.pixel(x, y) != (inBox ? oldPixel(x, y) : newPixel(x, y))) return false;
    }
  }
  return true;
}

TEST(BoxIn, TheOldPictureShrinksToABoxAtMostTwoStepsWide) {
  // d = 12: f = 50, 38, 26, 14, 2.
  EffectRunOptions options{100, 60, 8, false};
  options.windowPerFrame = true;
  const EffectRun run = runEffect(70, options);
  const Rect boxes[] = {
      {0, 0, 100, 60}, {12, 7, 88, 53}, {24, 14, 76, 46}, {36, 22, 64, 38}, {48, 29, 52, 31}};
  ASSERT_EQ(run.frames.size(), 5u);
  for (int frame = 0; frame < 5; ++frame) {
    SCOPED_TRACE(frame);
    EXPECT_EQ(run.frames[frame], (std::vector{inPlace(PieceSource::Work, {0, 0, 100, 60})}));
    EXPECT_TRUE(showsOldInsideNewOutside(run.windowAfterFrame[frame], boxes[frame], 100, 60));
  }
}

TEST(BoxIn, APictureNarrowerThanTheStepCountEndsWithATwoPixelBox) {
  EffectRunOptions options{10, 6, 32, false};
  options.windowPerFrame = true;
  const EffectRun run = runEffect(70, options);
  ASSERT_EQ(run.frames.size(), 5u);
  EXPECT_TRUE(showsOldInsideNewOutside(run.windowAfterFrame.back(), {4, 2, 6, 4}, 10, 6));
}

TEST(BoxIn, OnePixelWideHasNoBox) {
  EXPECT_TRUE(runEffect(70, 1, 5, 4, false).frames.empty());
}

// The work picture after each box must be what drawing the new picture whole and the old box
// over it gives, whatever the draw modes and however the boxes follow each other.
TEST(BoxIn, ComposingOnlyTheChangeMatchesDrawingWhole) {
  struct Modes {
    DrawMode newMode, oldMode;
  };
  const Modes modes[] = {{DrawMode::Opaque, DrawMode::Opaque},
                         {DrawMode::Opaque, DrawMode::Blend},
                         {DrawMode::Blend, DrawMode::Opaque}};
  const Rect boxes[] = {{0, 0, 30, 20}, {5, 3, 25, 17}, {6, 8, 24, 12}, {2, 1, 28, 19}, {}};
  for (const Modes& m : modes) {
    Bitmap32 newPicture = taggedPicture(30, 20, 0x80);
    Bitmap32 oldPicture = taggedPicture(30, 20, 0x40);
    newPicture.drawMode = m.newMode;
    oldPicture.drawMode = m.oldMode;
    newPicture.masterAlpha = 200;
    oldPicture.masterAlpha = 100;
    RecordingSurface window(30, 20);
    InlineDispatcher ui;
    VirtualClock clock;
    TransitionFrames frames(newPicture, oldPicture, window, ui, clock, testTransitions(), 9, 4);
    clearBitmap(frames.WorkPicture, 0xFF000000);
    Bitmap32 expected = frames.WorkPicture;
    BoxInPicture picture(frames);
    for (const Rect& box : boxes) {
      picture.compose(box);
      drawBitmap(expected, {0, 0}, newPicture);
      drawBitmapStretched(expected, box, oldPicture, box);
      EXPECT_TRUE(sameInRect(frames.WorkPicture, expected, {0, 0, 30, 20}));
    }
  }
}

struct Size {
  int width, height, steps;
};

constexpr Size kSizes[] = {{64, 48, 4}, {119, 95, 32}, {101, 67, 7}, {37, 23, 13}, {1, 1, 1},
                           {3, 2, 5},   {7, 3, 9},     {2, 9, 3},    {1, 7, 4},    {7, 1, 4}};

TEST(Boxes, CopiesStayInPlaceInsideThePicture) {
  for (const Size& size : kSizes) {
    SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height << " N " << size.steps);
    const Rect picture{0, 0, size.width, size.height};
    for (const auto& frame : runEffect(69, size.width, size.height, size.steps, false).frames) {
      ASSERT_EQ(frame.size(), 1u);
      EXPECT_EQ(frame[0].source, PieceSource::New);
      EXPECT_EQ(frame[0].sourceRect, frame[0].destRect);
      const Rect& r = frame[0].destRect;
      EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= size.width && r.bottom <= size.height);
    }
    for (const auto& frame : runEffect(70, size.width, size.height, size.steps, false).frames) {
      EXPECT_EQ(frame, (std::vector{inPlace(PieceSource::Work, picture)}));
    }
  }
}

}  // namespace
}  // namespace glimmer::test
