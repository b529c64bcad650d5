/*
 * Checks which window messages end the saver and which only cause a side action.
 * DeactivateScrSaver gets one event and the current filter state and answers with an
 * InputDecision, which the tests compare as a whole, so an unexpected extra flag fails a case too.
 * The table covers single events against a fresh state. The two sequence tests cover the reference
 * point that mouse movement is measured from, which the decision can ask to have moved.
 */
#include "core/app/input_filter.h"

#include <gtest/gtest.h>

#include <string>

namespace glimmer {
namespace {

constexpr Point origin{100, 100};

// Key events carry the reference point as their cursor position, so no movement is mixed into a
// key case.
InputEvent key(WindowMessage message, std::uint32_t code) {
  return {message, origin, code};
}
InputEvent moveTo(int x, int y) {
  return {WindowMessage::MouseMove, {x, y}, 0};
}
InputEvent click(WindowMessage message, int x = 100, int y = 100) {
  return {message, {x, y}, 0};
}

// The reference equals the origin, so the coordinates in the cases read as distances from 100,
// 100.
InputFilterState saver(ExitSettings exit) {
  InputFilterState state;
  state.exit = exit;
  state.reference = origin;
  return state;
}

// The flags are positional: mouse movement, buttons, keyboard, Esc. Reordering the fields of
// ExitSettings would change the meaning of these constants without a compile error.
constexpr ExitSettings onlyMouseMove{true, false, false, false};
constexpr ExitSettings onlyButtons{false, true, false, false};
constexpr ExitSettings onlyKeyboard{false, false, true, false};
constexpr ExitSettings onlyEsc{false, false, false, true};
constexpr ExitSettings allExits{true, true, true, true};
// What a presentation always runs with.
constexpr ExitSettings presentationExits{false, false, false, true};

InputDecision ends() {
  InputDecision d;
  d.end = true;
  return d;
}
InputDecision goesOn() {
  return InputDecision{};
}
// Takes the decision by value and returns it with one more flag set, so calls can be nested to
// build an expectation with several flags, as PresentationMove does with three.
InputDecision with(InputDecision d, bool InputDecision::*field) {
  d.*field = true;
  return d;
}

struct ExitCase {
  const char* name;
  InputFilterState state;
  InputEvent event;
  InputDecision expected;
};

// Like the two helpers after it, this changes its own copy of the state, so wrappers can be put
// around any base state within a table row.
InputFilterState withWallpaperKey(InputFilterState s) {
  s.AllowWallpaperKey = true;
  return s;
}
InputFilterState withF1Url(InputFilterState s) {
  s.hasF1Url = true;
  return s;
}
InputFilterState suspended(InputFilterState s) {
  s.HookSuspended = true;
  return s;
}
// The toolbar spans x 300 to 399 and y 500 to 539. Its left and top edges belong to it while 400
// and 540 lie outside, which is what the toolbar click cases rely on.
InputFilterState presentation() {
  InputFilterState s = saver(presentationExits);
  s.PresentationMode = true;
  s.presPanel = {300, 500, 400, 540};
  return s;
}

// Differs from goesOn only in callFinish, so a suspended filter is told apart from one that looked
// at the event and chose to do nothing.
InputDecision notLookedAt() {
  InputDecision d;
  d.callFinish = false;
  return d;
}

// Carries no state between cases; each one gets its state and event from its own ExitCase.
class ExitRules : public testing::TestWithParam<ExitCase> {};

TEST_P(ExitRules, DecidesAction) {
  const ExitCase& c = GetParam();
  EXPECT_EQ(DeactivateScrSaver(c.event, c.state), c.expected);
}

// The threshold is strict and taken per axis: from 100, both 105 and 95 stay within it, while 106
// or 94 ends the saver. MoveFarNegative uses the smallest int, whose distance from 100 does not
// fit in an int, so the distance has to be worked out without overflow. With the Esc exit only a
// plain KeyDown of Esc counts, neither its release nor SysKeyDown. With the keyboard exit presses
// and releases both end the saver, which is why the release of an allowed F2 needs its own rule:
// otherwise letting go of the key would end the show.
const ExitCase exitCases[] = {
    // Movement threshold: more than 5 pixels on either axis.
    {"MoveFiveRight", saver(onlyMouseMove), moveTo(105, 100), goesOn()},
    {"MoveFiveUpLeft", saver(onlyMouseMove), moveTo(95, 95), goesOn()},
    {"MoveSixRight", saver(onlyMouseMove), moveTo(106, 100), ends()},
    {"MoveSixUp", saver(onlyMouseMove), moveTo(100, 94), ends()},
    {"MoveFarNegative", saver(onlyMouseMove), moveTo(-2147483647 - 1, 100), ends()},
    {"MoveWithoutMoveExitShowsCursor", saver(onlyKeyboard), moveTo(120, 100),
     with(goesOn(), &InputDecision::showCursor)},
    {"JitterWithoutMoveExitDoesNothing", saver(onlyKeyboard), moveTo(103, 98), goesOn()},
    // Keys.
    {"OnlyEscOtherKey", saver(onlyEsc), key(WindowMessage::KeyDown, 'A'), goesOn()},
    {"OnlyEscEsc", saver(onlyEsc), key(WindowMessage::KeyDown, VkEscape), ends()},
    {"OnlyEscEscReleased", saver(onlyEsc), key(WindowMessage::KeyUp, VkEscape), goesOn()},
    {"OnlyEscSystemEsc", saver(onlyEsc), key(WindowMessage::SysKeyDown, VkEscape), goesOn()},
    {"KeyboardKeyDown", saver(onlyKeyboard), key(WindowMessage::KeyDown, 'A'), ends()},
    {"KeyboardKeyUp", saver(onlyKeyboard), key(WindowMessage::KeyUp, 'A'), ends()},
    {"KeyboardSystemKey", saver(onlyKeyboard), key(WindowMessage::SysKeyDown, 0x12), ends()},
    {"KeyboardSystemKeyUp", saver(onlyKeyboard), key(WindowMessage::SysKeyUp, 0x12), ends()},
    {"KeyboardIgnoresClick", saver(onlyKeyboard), click(WindowMessage::LeftButtonDown), goesOn()},
    // Buttons and activation.
    {"ButtonsLeft", saver(onlyButtons), click(WindowMessage::LeftButtonDown), ends()},
    {"ButtonsRight", saver(onlyButtons), click(WindowMessage::RightButtonDown), ends()},
    {"ButtonsMiddle", saver(onlyButtons), click(WindowMessage::MiddleButtonDown), ends()},
    {"ButtonsActivate", saver(onlyButtons), click(WindowMessage::Activate), ends()},
    {"ButtonsActivateApp", saver(onlyButtons), click(WindowMessage::ActivateApp), ends()},
    {"ButtonsNcActivate", saver(onlyButtons), click(WindowMessage::NcActivate), ends()},
    {"ButtonsIgnoreKeys", saver(onlyButtons), key(WindowMessage::KeyDown, VkEscape), goesOn()},
    {"ButtonsIgnoreMove", saver(onlyButtons), moveTo(300, 300),
     with(goesOn(), &InputDecision::showCursor)},
    {"OtherMessageNeverEnds", saver(allExits), click(WindowMessage::Other), goesOn()},
    // F1: the saver ends; its link replaces the exit link only when there is one.
    {"F1WithoutF1Url", saver(onlyKeyboard), key(WindowMessage::KeyDown, VkF1), ends()},
    {"F1WithF1Url", withF1Url(saver(onlyKeyboard)), key(WindowMessage::KeyDown, VkF1),
     with(ends(), &InputDecision::useF1Url)},
    {"F1NotEndingKeepsLink", withF1Url(saver(onlyEsc)), key(WindowMessage::KeyDown, VkF1),
     goesOn()},
    // F2: wallpaper, and the saver goes on, both on the press and on its release.
    {"F2SetsWallpaper", withWallpaperKey(saver(onlyKeyboard)), key(WindowMessage::KeyDown, VkF2),
     with(goesOn(), &InputDecision::setWallpaper)},
    {"F2ReleaseKeepsRunning", withWallpaperKey(saver(onlyKeyboard)),
     key(WindowMessage::KeyUp, VkF2), goesOn()},
    {"F2WithoutKeyboardExit", withWallpaperKey(saver(onlyEsc)), key(WindowMessage::KeyDown, VkF2),
     goesOn()},
    {"F2NotAllowedEnds", saver(onlyKeyboard), key(WindowMessage::KeyDown, VkF2), ends()},
    {"F2NotAllowedReleaseEnds", saver(onlyKeyboard), key(WindowMessage::KeyUp, VkF2), ends()},
    {"F2WithAltIsAnyKey", withWallpaperKey(saver(onlyKeyboard)),
     key(WindowMessage::SysKeyDown, VkF2), ends()},
    // A suspended filter looks at nothing.
    {"SuspendedEsc", suspended(saver(allExits)), key(WindowMessage::KeyDown, VkEscape),
     notLookedAt()},
    {"SuspendedMove", suspended(presentation()), moveTo(500, 500), notLookedAt()},
    // Presentation: movement shows the toolbar, a click outside it steps on, only Esc ends.
    {"PresentationMove", presentation(), moveTo(110, 100),
     with(with(with(goesOn(), &InputDecision::moveReference), &InputDecision::showToolbar),
          &InputDecision::showCursor)},
    {"PresentationJitter", presentation(), moveTo(104, 104), goesOn()},
    {"PresentationClickElsewhere", presentation(), click(WindowMessage::LeftButtonDown, 10, 10),
     with(goesOn(), &InputDecision::presentationNext)},
    {"PresentationClickToolbarCorner", presentation(),
     click(WindowMessage::LeftButtonDown, 300, 500), goesOn()},
    {"PresentationClickRightOfToolbar", presentation(),
     click(WindowMessage::LeftButtonDown, 400, 520),
     with(goesOn(), &InputDecision::presentationNext)},
    {"PresentationClickBelowToolbar", presentation(),
     click(WindowMessage::LeftButtonDown, 350, 540),
     with(goesOn(), &InputDecision::presentationNext)},
    {"PresentationRightClick", presentation(), click(WindowMessage::RightButtonDown, 10, 10),
     goesOn()},
    {"PresentationKey", presentation(), key(WindowMessage::KeyDown, 'N'), goesOn()},
    {"PresentationEsc", presentation(), key(WindowMessage::KeyDown, VkEscape), ends()},
};

// The name becomes part of the test's name, so each must be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Messages, ExitRules, testing::ValuesIn(exitCases),
                         [](const auto& param) { return std::string(param.param.name); });

// The reference point stays where the window was shown outside presentations, so small moves add
// up until the cursor is far enough away.
TEST(ExitRulesSequence, SmallMovesAddUpOutsidePresentation) {
  // The distances from the fixed reference are 3, 5 and 6, so only the last passes the threshold.
  // Measured from the previous position the steps would be 3, 2 and 1 and the saver would never
  // end.
  InputFilterState state = saver(onlyMouseMove);
  EXPECT_FALSE(DeactivateScrSaver(moveTo(103, 100), state).end);
  EXPECT_FALSE(DeactivateScrSaver(moveTo(105, 100), state).end);
  EXPECT_TRUE(DeactivateScrSaver(moveTo(106, 100), state).end);
}

TEST(ExitRulesSequence, PresentationMeasuresFromLastCountedMove) {
  InputFilterState state = presentation();
  Point cursor{110, 100};
  InputDecision first = DeactivateScrSaver(moveTo(cursor.x, cursor.y), state);
  ASSERT_TRUE(first.moveReference);
  // The decision only asks for the move, so the test stores the new reference as the caller would.
  // From 110, a cursor at 114 is 4 away and stays quiet, while 116 is 6 away; from the old
  // reference 114 would already have shown the toolbar.
  state.reference = cursor;
  EXPECT_FALSE(DeactivateScrSaver(moveTo(114, 100), state).showToolbar);
  EXPECT_TRUE(DeactivateScrSaver(moveTo(116, 100), state).showToolbar);
}

}  // namespace
}  // namespace glimmer
