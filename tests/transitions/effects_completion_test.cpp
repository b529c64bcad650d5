/*
 * Runs numbered effects over tables of picture sizes and step counts, with the final copy switched
 * off, and checks what the effects' own frames leave in the window. For effects 1 to 64 the
 * recorded copies are checked one by one; the finished window is compared pixel by pixel with the
 * new picture. Where a rounding or ending rule makes an effect fall short, unfinishedCase finds
 * the table row whose predicate recomputes that rule from width, height and N. Such a run is held
 * at most to a looser limit on the old pixels left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/transitions/effect_registry.h"
#include "effects_harness.h"

namespace glimmer::test {
namespace {

// The steps member is the N of the comments and messages. It has to be positive, because the
// predicates below divide by it.
struct Size {
  int width, height, steps;
};

// Odd and tiny sizes, step counts that do and do not divide them, and the preview's.
constexpr Size kSizes[] = {{64, 48, 4}, {119, 95, 32}, {101, 67, 7}, {37, 23, 13}, {1, 1, 1},
                           {3, 2, 5},   {7, 3, 9},     {2, 9, 3},    {10, 4, 6},   {160, 120, 20}};

// An empty rectangle passes wherever it lies, since it covers no pixel. Right and bottom are
// exclusive, so they may equal the width and height.
bool insidePicture(const Rect& r, int width, int height) {
  return r.isEmpty() || (r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height);
}

// Scans the whole window, not just the picture, for pixels that lost kOutsideColor. Hits are
// counted and expected once, so a bad run reports one number instead of a failure for each pixel.
void expectOutsideUntouched(const EffectRun& run, int width, int height) {
  int touched = 0;
  for (int y = 0; y < run.window.height(); ++y) {
    for (int x = 0; x < run.window.width(); ++x) {
      if ((x >= width || y >= height) && run.window.pixel(x, y) != kOutsideColor) ++touched;
    }
  }
  EXPECT_EQ(touched, 0);
}

TEST(EffectCompletion, EveryCopyStaysInsideThePictureWithoutStretching) {
  for (int effect = 1; effect <= 64; ++effect) {
    for (const Size& size : kSizes) {
      SCOPED_TRACE(::testing::Message() << "effect " << effect << " at " << size.width << "x"
                                        << size.height << " N " << size.steps);
      const EffectRun run = runEffect(effect, size.width, size.height, size.steps, false);
      int bad = 0;
      for (const auto& frame : run.frames) {
        for (const RecordedCopy& copy : frame) {
          const bool sameSize = copy.sourceRect.width() == copy.destRect.width() &&
                                copy.sourceRect.height() == copy.destRect.height();
          // Effects 1 to 22 may shift a piece or take it from another source. From 23 on, a copy
          // has to take from the new picture exactly the place it paints.
          const bool inPlace =
              effect <= 22 || (copy.sourceRect == copy.destRect && copy.source == PieceSource::New);
          if (!sameSize || !inPlace || !insidePicture(copy.sourceRect, size.width, size.height) ||
              !insidePicture(copy.destRect, size.width, size.height)) {
            ++bad;
          }
        }
      }
      EXPECT_EQ(bad, 0);
      expectOutsideUntouched(run, size.width, size.height);
    }
  }
}

// Where a family's own frames may end short of the new picture, each case with the rule that
// makes it so; the engine's final copy puts the picture right in all of them.
struct UnfinishedCase {
  // Both ends are inclusive, so a row for a single effect repeats its number.
  int firstEffect, lastEffect;
  // A plain function pointer, so a lambda in the table can capture nothing and is not told which
  // effect is running. That is why 98, 99 and 100 have rows of their own with the number written
  // into the call.
  bool (*applies)(const Size&);
  const char* why;
  // The rule itself leaves most of the picture to the final copy.
  bool paintsLittle = false;
};

// The zero test comes first because value % 0 is undefined. For effect 9 at 64 by 48 with N = 4,
// 64 % 8 is 0, so the row does not apply and the effect has to finish the picture.
bool notMultiple(int value, int divisor) {
  return divisor == 0 || value % divisor != 0;
}

// The centred box of half-width f with the picture's proportions, uncut.
Rect centredBox(int f, const Size& s) {
  // Rounds halves to even in the default rounding mode. For 2 by 9 and f = 1 the height 4.5
  // becomes 4, giving the box (0, 0, 2, 8), one row short of the bottom. The width must not be 0;
  // both callers return before this when W / 2 is 0.
  const int g = static_cast<int>(std::nearbyint(f * (static_cast<double>(s.height) / s.width)));
  return {s.width / 2 - f, s.height / 2 - g, s.width / 2 + f, s.height / 2 + g};
}

// At least 1, because both callers divide by it: 3 / 5 would give 0 for the 3 by 2 picture with N
// = 5.
int boxStep(const Size& s) {
  return std::max(s.width / s.steps, 1);
}

bool boxOutStopsShortOfAnEdge(const Size& s) {
  const int d = boxStep(s);
  if (s.width / 2 == 0) return true;  // no box at all
  // Rounds W / 2 up to a whole number of steps. At 119 by 95 with N = 32, d is 3 and 59 becomes
  // 60; the box is then (-1, -1, 119, 95), which covers the picture, so effect 69 gets no excuse
  // there.
  const int last = ((s.width / 2 + d - 1) / d) * d;
  const Rect box = centredBox(last, s);
  return box.left > 0 || box.top > 0 || box.right < s.width || box.bottom < s.height;
}

bool boxInKeepsAnOldBox(const Size& s) {
  const int d = boxStep(s);
  if (s.width / 2 == 0) return true;  // no frame: the old picture stays whole
  // The smallest positive half-width reached by going down from W / 2 in steps of d: 59 with d = 3
  // ends at 2. When d divides W / 2 the result is d itself, not 0, as with 32 and 16.
  const int last = (s.width / 2 - 1) % d + 1;
  const Rect box = centredBox(last, s);
  // Only the height needs testing, since the half-width is at least 1. At 10 by 4 with N = 6 the
  // half-height 0.4 rounds to 0, the box is flat, and the new picture has to be complete.
  return box.bottom > std::max(box.top, 0) && std::max(box.top, 0) < s.height;
}

// The grid count d of 98 to 100 and the frames its shuffled list lasts.
int patternGrid(int effect, const Size& s) {
  // Integer division makes the count 0 for heights below 4 (effect 98) or below 8 (effect 99).
  return effect == 98 ? std::min(s.steps, s.height / 4)
                      : (effect == 99 ? std::min(s.steps, s.height / 8) : 10);
}

// Compares the frames needed for (d + 1) squared list entries with the limit N^3. Effect 100 has
// 121 entries at one a frame, so N = 4 (64 frames) cuts the list and N = 5 (125) does not. A count
// of 0 gives one frame here and never exceeds the limit, which is why it has separate rows in the
// table.
bool patternListOutlastsCube(int effect, const Size& s) {
  const int d = patternGrid(effect, s);
  // A multiple of four, but at least 1 so that the division below is defined. With d = 7, 64
  // entries go out 4 at a time in 16 frames.
  const int perFrame = effect == 100 ? 1 : std::max(1, (d / 4) * 4);
  const int frames = ((d + 1) * (d + 1) + perFrame - 1) / perFrame;
  return frames > s.steps * s.steps * s.steps;
}

// The sweep's block moves ceil(4 H / N) a frame; more than its own size, it hops between the
// corners of its spiral.
bool sweepOutrunsItsBlock(const Size& s) {
  // Rounded up, as is the block of an eighth of each side. At 64 by 48 with N = 4 the speed is 48
  // against a block of 8 by 6, so it hops; at 119 by 95 with N = 32 it is 12 against 15 by 12, so
  // it does not.
  const int speed = (4 * s.height + s.steps - 1) / s.steps;
  return speed > (s.width + 7) / 8 || speed > (s.height + 7) / 8;
}

// The first matching row wins. The shared row for 101 and 102 has to stay ahead of their single
// rows, because it alone sets paintsLittle; behind them, the limit on old pixels would be applied
// to sweeps that hop.
constexpr UnfinishedCase kUnfinishedCases[] = {
    {9, 9, [](const Size& s) { return notMultiple(s.width, 2 * s.steps); },
     "halves move W/(2N) a frame and end within one pixel of home"},
    {10, 10, [](const Size&) { return true; }, "Door Open steps back in its last frame"},
    {11, 12,
     [](const Size& s) {
       // One side that fails to divide is enough for the excuse. At 160 by 120 with N = 20 both
       // are multiples of 40, so effects 11 and 12 have to finish.
       return notMultiple(s.width, 2 * s.steps) || notMultiple(s.height, 2 * s.steps);
     },
     "quarters move W/(2N) and H/(2N) a frame and end within one pixel of home"},
    {14, 14,
     [](const Size& s) {
       // Of kSizes only 160 by 120 with N = 20 meets all three conditions, so that is where this
       // effect is held to a complete picture. The same goes for 16, 19 and 20 below.
       return notMultiple(s.steps, 4) || notMultiple(s.width, 10) || notMultiple(s.height, 10);
     },
     "staggered columns drop the fraction of N div 4"},
    {16, 16,
     [](const Size& s) {
       return notMultiple(s.steps, 4) || notMultiple(s.width, 10) || notMultiple(s.height, 10);
     },
     "staggered rows drop the fraction of N div 4"},
    {19, 20,
     [](const Size& s) {
       return notMultiple(s.steps, 4) || notMultiple(s.width, 10) || notMultiple(s.height, 10);
     },
     "staggered halves drop the fraction of N div 4"},
    {21, 22, [](const Size& s) { return notMultiple(s.width, 10 * s.steps); },
     "blinds start ceil(W/10) away but move only W/10"},
    {27, 30,
     [](const Size& s) { return notMultiple(s.width, s.steps) || notMultiple(s.height, s.steps); },
     "the row and column bands round apart on their diagonal"},
    {33, 33,
     [](const Size& s) {
       return notMultiple(s.width, 2 * s.steps) || notMultiple(s.height, 2 * s.steps);
     },
     "quarter bands of W div 2 move by real halves"},
    {36, 36, [](const Size& s) { return notMultiple(s.steps, 2); },
     "staggered tenths drop the fraction of N div 2"},
    {38, 38, [](const Size& s) { return notMultiple(s.steps, 2); },
     "staggered tenths drop the fraction of N div 2"},
    {41, 42, [](const Size& s) { return notMultiple(s.steps, 20); },
     "staggered step counts are rounded from 0.15 N per tenth"},
    {59, 59, [](const Size&) { return true; }, "bands anchored at W - 1 and H - 1 miss the corner"},
    {65, 68, [](const Size&) { return true; }, "the step that uses up the band is never painted"},
    {69, 69, boxOutStopsShortOfAnEdge, "the last box, rounded to the centre, can miss an odd edge"},
    {70, 70, boxInKeepsAnOldBox, "the last frame keeps the smallest box of the old picture"},
    {83, 84, [](const Size& s) { return notMultiple(s.steps, 4); },
     "a quarter's last frame before N/4, N/2 or 3N/4 stops short of its corner"},
    {85, 85, [](const Size&) { return true; }, "the chaos star's wedges land scattered"},
    {87, 87, [](const Size& s) { return s.steps == 1; },
     "with N = 1 no frame jumps past Cn, and legs of ceil(W/3) miss hypotenuse pixels"},
    {88, 88,
     [](const Size& s) { return (s.width + s.height) * (s.steps - 1) <= s.width * s.steps; },
     "the hand passes the corner in the last frame and never runs the second edge"},
    {89, 89,
     [](const Size& s) { return (s.width + s.height) * (s.steps - 1) <= s.height * s.steps; },
     "the hand passes the corner in the last frame and never runs the second edge"},
    {90, 90,
     [](const Size& s) { return (s.width + s.height) * (s.steps - 1) <= s.width * s.steps; },
     "the hand passes the corner in the last frame and never runs the second edge"},
    {91, 91,
     [](const Size& s) { return (s.width + s.height) * (s.steps - 1) <= s.height * s.steps; },
     "the hand passes the corner in the last frame and never runs the second edge"},
    {93, 93, [](const Size& s) { return s.width % 2 == 1 && s.height % 2 == 1; },
     "with odd W and H the last diamond's edge runs through the bottom right pixel's centre"},
    {103, 103, [](const Size& s) { return notMultiple(s.width, 2) || notMultiple(s.height, 2); },
     "the centre W div 2 lies half a pixel off the middle and the edges round to even"},
    {112, 112, [](const Size& s) { return notMultiple(s.width, 2); },
     "the halves meet at W/2, which rounds to even"},
    {113, 113, [](const Size& s) { return notMultiple(s.height, 2); },
     "the halves meet at H/2, which rounds to even"},
    {114, 114, [](const Size& s) { return notMultiple(s.width, 4) || notMultiple(s.height, 4); },
     "quarter centres at W div 4 and H div 4 drop the fraction"},
    {115, 116, [](const Size&) { return true; },
     "the fade level stays below 255, and N <= 3 leaves no frame at all"},
    {98, 98, [](const Size& s) { return s.height < 4; }, "a grid count of 0 paints no frames"},
    {99, 99, [](const Size& s) { return s.height < 8; }, "a grid count of 0 paints no frames"},
    {98, 98, [](const Size& s) { return patternListOutlastsCube(98, s); },
     "the frame limit N^3 ends the list early"},
    {99, 99, [](const Size& s) { return patternListOutlastsCube(99, s); },
     "the frame limit N^3 ends the list early"},
    {100, 100, [](const Size& s) { return patternListOutlastsCube(100, s); },
     "the frame limit N^3 ends the 121 ellipses early"},
    {101, 102, sweepOutrunsItsBlock, "the block hops between the corners of its spiral", true},
    {101, 101, [](const Size&) { return true; },
     "the spiral ends on reaching the top left corner, before painting it"},
    {102, 102, [](const Size& s) { return s.width > 1 || s.height > 1; },
     "the spiral ends when its limits cross, before its centre is swept"},
};

// Returns the first row that covers the effect and applies to the size, or nullptr when the effect
// has to finish the picture itself. The pointer refers to the constant table and stays valid.
const UnfinishedCase* unfinishedCase(int effect, const Size& size) {
  for (const UnfinishedCase& known : kUnfinishedCases) {
    if (effect >= known.firstEffect && effect <= known.lastEffect && known.applies(size)) {
      return &known;
    }
  }
  return nullptr;
}

// Counts pixels that match the old picture at their own place. An old piece that was moved
// elsewhere is not looked for.
int countOld(const EffectRun& run, int width, int height) {
  int count = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) count += run.window.pixel(x, y) == oldPixel(x, y) ? 1 : 0;
  }
  return count;
}

// Every effect whose family is built, so a family joins this check with its registry row.
std::vector<int> builtEffects() {
  std::vector<int> effects;
  for (int effect = 1; effect <= kEffectCount; ++effect) {
    // A number without a family, or whose family has no run function, is left out rather than
    // reported as a failure.
    const EffectFamily* family = familyForEffect(effect);
    if (family != nullptr && family->run != nullptr) effects.push_back(effect);
  }
  return effects;
}

TEST(EffectCompletion, OwnFramesLeaveTheNewPictureExceptTheKnownCases) {
  for (int effect : builtEffects()) {
    for (const Size& size : kSizes) {
      SCOPED_TRACE(::testing::Message() << "effect " << effect << " at " << size.width << "x"
                                        << size.height << " N " << size.steps);
      const EffectRun run = runEffect(effect, size.width, size.height, size.steps, false);
      expectOutsideUntouched(run, size.width, size.height);
      // A row is an excuse, not a demand: a run that completes the picture although a row applies
      // still passes.
      const UnfinishedCase* known = unfinishedCase(effect, size);
      if (known == nullptr) {
        EXPECT_EQ(countNotNew(run, size.width, size.height), 0);
        continue;
      }
      SCOPED_TRACE(known->why);
      // Even the known cases paint most of a picture that is large enough to have room.
      const int area = size.width * size.height;
      // Both sides need 10 pixels, so 10 by 4 is left out along with the tiny pictures.
      if (size.width >= 10 && size.height >= 10 && !known->paintsLittle) {
        // At most two thirds may still be old, written with products to avoid integer division: 64
        // by 48 has 3072 pixels and allows 2048.
        EXPECT_LE(countOld(run, size.width, size.height) * 3, area * 2);
      }
    }
  }
}

// Sizes that the step counts divide evenly (also in quarters and tenths): the pieces arrive
// exactly, so the family's own last frame shows the whole new picture.
constexpr Size kEvenSizes[] = {{800, 600, 4}, {160, 120, 8}, {200, 80, 40}};

// The table is not consulted here, so this is stricter than the test above. Effects 41 and 42 with
// N = 4 have a row that would excuse them, yet they must finish.
TEST(EffectCompletion, EvenSizesNeedNoFinalCopy) {
  for (int effect = 1; effect <= 64; ++effect) {
    if (effect == 10 || effect == 59) continue;  // see the two tests below
    for (const Size& size : kEvenSizes) {
      SCOPED_TRACE(::testing::Message() << "effect " << effect << " at " << size.width << "x"
                                        << size.height << " N " << size.steps);
      const EffectRun run = runEffect(effect, size.width, size.height, size.steps, false);
      EXPECT_EQ(countNotNew(run, size.width, size.height), 0);
    }
  }
}

TEST(EffectCompletion, DoorOpenRepaintsTheFinishedOldHalvesInItsLastFrame) {
  // The old halves, done after N steps, are painted again in frame N + 1: on the left band 2
  // then covers only column 0, on the right band 1 never reached the last column. The final
  // copy completes the picture.
  const EffectRun run = runEffect(10, 800, 10, 4, false);
  // The 100 wrong columns are 1 to 99 on the left and 799 on the right, each 10 rows high.
  EXPECT_EQ(countNotNew(run, 800, 10), 100 * 10);
  EXPECT_EQ(run.window.pixel(0, 0), newPixel(0, 0));
  // The old halves stand three steps of 800 / (2 * 4) = 100 columns from home, so the left one
  // shows column x + 300 and the right one x - 300.
  EXPECT_EQ(run.window.pixel(1, 0), oldPixel(301, 0));
  EXPECT_EQ(run.window.pixel(99, 0), oldPixel(399, 0));
  EXPECT_EQ(run.window.pixel(100, 0), newPixel(100, 0));
  EXPECT_EQ(run.window.pixel(798, 0), newPixel(798, 0));
  EXPECT_EQ(run.window.pixel(799, 0), oldPixel(499, 0));
}

TEST(EffectCompletion, CrossLinesFromBottomRightLeaveTheCornerToTheFinalCopy) {
  // Bands anchored at W - 1 and H - 1 never reach the last column and row together.
  for (const Size& size : kEvenSizes) {
    const EffectRun run = runEffect(59, size.width, size.height, size.steps, false);
    // The count of one and the check of the corner together prove that no other pixel is missing.
    EXPECT_EQ(countNotNew(run, size.width, size.height), 1);
    EXPECT_NE(run.window.pixel(size.width - 1, size.height - 1),
              newPixel(size.width - 1, size.height - 1));
  }
}

}  // namespace
}  // namespace glimmer::test
