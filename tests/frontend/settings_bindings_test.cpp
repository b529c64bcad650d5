// The configuration panel's binding table and its controller, without a toolkit: what each
// control shows, what a change of it does to the model, and which controls the model enables.
#include "core/frontend/settings_bindings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "core/frontend/panel_controller.h"
#include "core/frontend/prepared_controls.h"
#include "core/platform/bitmap_window_surface.h"
#include "core/platform/queued_ui_dispatcher.h"
#include "core/platform/virtual_tick_clock.h"

namespace glimmer {
namespace {

int shown(const SettingsPanel& model, std::string_view name, int item = 0) {
  const ControlBinding* control = findBinding(name);
  EXPECT_NE(control, nullptr) << name;
  return control->read(model, item);
}

void write(SettingsPanel& model, std::string_view name, int value, int item = 0) {
  const ControlBinding* control = findBinding(name);
  ASSERT_NE(control, nullptr) << name;
  control->write(model, item, value);
}

bool enabled(const SettingsPanel& model, std::string_view name) {
  return findBinding(name)->enabled(model);
}

TEST(SettingsBindings, EveryControlIsBoundOnceAndShowsWhatItEdits) {
  const auto bindings = settingsBindings();
  EXPECT_EQ(bindings.size(), 27u);
  for (const ControlBinding& control : bindings) {
    EXPECT_EQ(std::ranges::count(bindings, control.name, &ControlBinding::name), 1) << control.name;
    EXPECT_EQ(findBinding(control.name), &control);
    const bool showsNothing =
        control.kind == ControlKind::PushButton || control.kind == ControlKind::GroupBox;
    EXPECT_EQ(control.read == nullptr, showsNothing) << control.name;
    EXPECT_EQ(control.write == nullptr, control.kind == ControlKind::GroupBox) << control.name;
  }
  EXPECT_EQ(findBinding("btnClose"), nullptr) << "buttons of other windows are the front end's";
}

// A value given to a control is what the control shows afterwards, for every control that shows
// one: nothing is lost on the way to the model and back.
TEST(SettingsBindings, ValuesRoundTripThroughTheModel) {
  for (const ControlBinding& control : settingsBindings()) {
    if (control.read == nullptr || control.kind == ControlKind::RadioButton) continue;
    for (int value = control.minimum; value <= control.maximum; ++value) {
      SettingsPanel model;
      const int item = control.items - 1;
      control.write(model, item, value);
      EXPECT_EQ(control.read(model, item), value) << control.name << " " << value;
    }
  }
}

TEST(SettingsBindings, NumbersAreLimitedToTheirControlsRanges) {
  struct Case {
    const char* control;
    int given;
    int kept;
  } cases[] = {{"edSeconds", 0, 1},     {"edSeconds", -5, 1},    {"edSeconds", 61, 60},
               {"edSeconds", 300, 60},  {"tbEffectSpeed", 0, 1}, {"tbEffectSpeed", 11, 10},
               {"tbEffectSpeed", 7, 7}, {"edSeconds", 42, 42}};
  for (const Case& c : cases) {
    SettingsPanel model;
    write(model, c.control, c.given);
    EXPECT_EQ(shown(model, c.control), c.kept) << c.control << " " << c.given;
  }
  EXPECT_EQ(findBinding("edSeconds")->minimum, 1);
  EXPECT_EQ(findBinding("edSeconds")->maximum, 60);
  EXPECT_EQ(findBinding("tbEffectSpeed")->minimum, 1);
  EXPECT_EQ(findBinding("tbEffectSpeed")->maximum, 10);
}

// A chosen radio button is the one checked of its group, and the group's tag follows it.
TEST(SettingsBindings, ARadioButtonChecksItselfAndUnchecksItsGroup) {
  const std::vector<std::vector<std::string_view>> groups = {
      {"rbSequential", "rbRandom", "rbMixed"},
      {"rbSizeResize", "rbSizeResizeBig", "rbSizeStretch", "rbSizeNone"},
      {"rbPosCenter", "rbPosRandom"},
      {"rbPlayBuiltIn", "rbPlayMyOwn"}};
  for (const auto& group : groups) {
    for (const std::string_view chosen : group) {
      SettingsPanel model;
      write(model, chosen, 1);
      for (const std::string_view other : group)
        EXPECT_EQ(shown(model, other), other == chosen ? 1 : 0) << chosen << " " << other;
    }
  }
  SettingsPanel model;
  write(model, "rbMixed", 1);
  EXPECT_EQ(model.gbOrderTag(), 2);
  write(model, "rbSizeResizeBig", 1);
  write(model, "rbPosRandom", 1);
  EXPECT_EQ(model.stretchCode(), 5);
}

TEST(SettingsBindings, OnlySizesThatKeepAFreeAreaEnableThePositionGroup) {
  const std::pair<const char*, bool> cases[] = {{"rbSizeResize", false},
                                                {"rbSizeResizeBig", true},
                                                {"rbSizeStretch", false},
                                                {"rbSizeNone", true}};
  for (const auto& [size, positionEnabled] : cases) {
    SettingsPanel model;
    write(model, "rbSizeNone", 1);
    write(model, "rbPosRandom", 1);
    write(model, size, 1);
    for (const char* dependent : {"gbPosition", "rbPosCenter", "rbPosRandom"})
      EXPECT_EQ(enabled(model, dependent), positionEnabled) << size << " " << dependent;
    EXPECT_EQ(shown(model, "rbPosRandom"), 1) << "the position choice stays: " << size;
  }
  // Nothing else is enabled or disabled by the model.
  for (const ControlBinding& control : settingsBindings()) {
    const std::string_view name = control.name;
    const bool dependent = name == "gbPosition" || name == "rbPosCenter" || name == "rbPosRandom";
    EXPECT_EQ(control.enabled != nullptr, dependent) << name;
  }
}

TEST(SettingsBindings, TheLastExitConditionStaysChecked) {
  SettingsPanel model;
  const char* exits[] = {"cbExitMouseMove", "cbExitMouseButton", "cbExitKeyboard", "cbExitEscape"};
  for (const char* box : exits) write(model, box, 0);
  EXPECT_EQ(shown(model, "cbExitMouseMove"), 0);
  EXPECT_EQ(shown(model, "cbExitKeyboard"), 0);
  EXPECT_EQ(shown(model, "cbExitEscape"), 1);
  write(model, "cbExitKeyboard", 1);
  write(model, "cbExitEscape", 0);
  EXPECT_EQ(shown(model, "cbExitEscape"), 0);
  EXPECT_EQ(shown(model, "cbExitKeyboard"), 1);
}

TEST(SettingsBindings, TheSelectButtonsCheckOrUncheckEveryEffect) {
  SettingsPanel model;
  write(model, "lbEffects", 1, 3);
  write(model, "btnSelectAll", 1);
  EXPECT_TRUE(std::ranges::all_of(model.lbEffects(), [](bool on) { return on; }));
  write(model, "lbEffects", 0, 119);
  EXPECT_EQ(shown(model, "lbEffects", 119), 0);
  write(model, "btnSelectNone", 1);
  EXPECT_TRUE(std::ranges::none_of(model.lbEffects(), [](bool on) { return on; }));
  EXPECT_EQ(findBinding("lbEffects")->items, EffectCount);
}

// A front end's controls as the controller sees them: what each shows, and a hook that plays a
// control answering a change made by showing (as a toolkit's change signal does).
class RecordedControls : public BoundControls {
 public:
  void showValue(const ControlBinding& control, int item, int value) override {
    values[{std::string(control.name), item}] = value;
    ++shows;
    if (echo) echo(control, item, value);
  }
  void showEnabled(const ControlBinding& control, bool on) override {
    enabledState[std::string(control.name)] = on;
  }

  std::map<std::pair<std::string, int>, int> values;
  std::map<std::string, bool> enabledState;
  int shows = 0;
  std::function<void(const ControlBinding&, int, int)> echo;
};

class PanelControllerTest : public testing::Test {
 protected:
  int value(const std::string& name, int item = 0) { return controls_.values.at({name, item}); }

  RecordedControls controls_;
  SettingsPanel model_;
  PanelController controller_{controls_};
};

TEST_F(PanelControllerTest, BindingShowsEveryControlFromTheModel) {
  model_.setSeconds(30);
  model_.chooseSize(SizeButton::None);
  model_.setEffect(7, true);
  controller_.bind(model_);
  EXPECT_EQ(value("edSeconds"), 30);
  EXPECT_EQ(value("rbSizeNone"), 1);
  EXPECT_EQ(value("rbSizeResize"), 0);
  EXPECT_EQ(value("lbEffects", 7), 1);
  EXPECT_EQ(value("lbEffects", 8), 0);
  EXPECT_EQ(value("tbEffectSpeed"), 4);
  EXPECT_EQ(value("cbExitEscape"), 1);
  EXPECT_TRUE(controls_.enabledState.at("gbPosition"));
  EXPECT_EQ(controls_.values.size(), 23u + EffectCount);
}

TEST_F(PanelControllerTest, AChangeGoesToTheModelWithItsRuleAndEveryControlShowsItAgain) {
  controller_.bind(model_);
  EXPECT_FALSE(controls_.enabledState.at("rbPosRandom"));
  controller_.changed("rbSizeResizeBig", 1);
  EXPECT_EQ(model_.gbSizeTag(), 4);
  EXPECT_EQ(value("rbSizeResizeBig"), 1);
  EXPECT_EQ(value("rbSizeResize"), 0);
  EXPECT_TRUE(controls_.enabledState.at("rbPosRandom"));
  controller_.changed("edSeconds", 99);
  EXPECT_EQ(model_.edSeconds(), 60);
  EXPECT_EQ(value("edSeconds"), 60) << "the control shows the limited value at once";
}

TEST_F(PanelControllerTest, ChangesMadeByShowingAreNotTheUsers) {
  controller_.bind(model_);
  // A toolkit reports its own change of a control as a change: it must not reach the model.
  controls_.echo = [this](const ControlBinding& control, int item, int) {
    controller_.changed(control.name, 0, item);
  };
  controller_.changed("cbMute", 1);
  EXPECT_TRUE(model_.cbMute());
  EXPECT_EQ(value("cbMute"), 1);
  EXPECT_TRUE(model_.cbExitMouseMove());
}

TEST_F(PanelControllerTest, ChangesBeforeBindingOrOfUnknownControlsOrItemsChangeNothing) {
  controller_.changed("cbMute", 1);
  EXPECT_EQ(controls_.shows, 0);
  controller_.bind(model_);
  const int shows = controls_.shows;
  controller_.changed("btnClose", 1);
  controller_.changed("gbPosition", 1);
  controller_.changed("lbEffects", 1, EffectCount);
  controller_.changed("lbEffects", 1, -1);
  controller_.changed("cbMute", 1, 1);
  EXPECT_EQ(controls_.shows, shows);
  EXPECT_TRUE(std::ranges::none_of(model_.lbEffects(), [](bool on) { return on; }));
  EXPECT_FALSE(model_.cbMute());
}

TEST_F(PanelControllerTest, ButtonsThatEditNothingGoToTheirHandlers) {
  controller_.bind(model_);
  std::vector<std::string> asked;
  auto& h = controller_.handlers;
  h.close = [&] { asked.emplace_back("close"); };
  h.about = [&] { asked.emplace_back("about"); };
  h.playlistEditor = [&] { asked.emplace_back("playlistEditor"); };
  h.website = [&] { asked.emplace_back("website"); };
  for (const char* button :
       {"btnClose", "btnAbout", "btnPlaylistEditor", "btnWebsite", "imgBanner", "btnSelectAll"})
    controller_.clicked(button);
  EXPECT_EQ(asked, (std::vector<std::string>{"close", "about", "playlistEditor", "website"}))
      << "an empty handler is not called";
  EXPECT_TRUE(std::ranges::all_of(model_.lbEffects(), [](bool on) { return on; }))
      << "a bound button changes the model";
}

// One timer that never ticks by itself.
class IdleTimers : public TimerFactory {
 public:
  class Backend : public TimerBackend {
   public:
    explicit Backend(bool& running) : running_(running) {}
    void start(std::uint32_t) override { running_ = true; }
    void stop() override { running_ = false; }

   private:
    bool& running_;
  };
  std::unique_ptr<TimerBackend> createTimer(std::function<void()>) override {
    return std::make_unique<Backend>(running);
  }
  bool running = false;
};

void noEffect(TransitionFrames&, int) {}

TEST_F(PanelControllerTest, OwnsTheEffectPreviewThatTheEffectListDrives) {
  QueuedUiDispatcher ui;
  VirtualTickClock clock;
  IdleTimers timers;
  BitmapWindowSurface surface{119, 95};
  controller_.lbEffectsClick(3);
  EXPECT_EQ(controller_.effectPreview(), nullptr);
  controller_.startEffectPreview(EffectPreviewServices{ui, clock, timers, noEffect}, surface);
  ASSERT_NE(controller_.effectPreview(), nullptr);
  EXPECT_TRUE(timers.running);
  EXPECT_FALSE(controller_.effectPreview()->PreviewPending());
  controller_.lbEffectsClick(3);
  EXPECT_TRUE(controller_.effectPreview()->PreviewPending());
  EXPECT_TRUE(controller_.effectPreview()->transitionControl().TransAbort.load());
  controller_.stopEffectPreview();
  EXPECT_EQ(controller_.effectPreview(), nullptr);
  EXPECT_FALSE(timers.running);
}

PreparedControl prepared(const ConfigPreparation& preparation, std::string_view name) {
  const auto controls = preparedControls(preparation);
  const auto found = std::ranges::find(controls, name, &PreparedControl::name);
  EXPECT_NE(found, controls.end()) << name;
  return found != controls.end() ? *found : PreparedControl{};
}

// Each flag of the preparation reaches the controls it names, and only those.
TEST(PreparedControls, ThePreparationShowsAndEnablesTheControlsItNames) {
  struct Case {
    bool ConfigPreparation::*flag;
    std::vector<std::string_view> shown;
  } cases[] = {
      {&ConfigPreparation::btnWebsiteVisible, {"btnWebsite"}},
      {&ConfigPreparation::gbDualMonitorVisible, {"gbDualMonitor", "cbDisableDualMonitor"}},
      {&ConfigPreparation::playlistChoiceVisible,
       {"rbPlayBuiltIn", "rbPlayMyOwn", "btnPlaylistEditor"}},
      {&ConfigPreparation::cbShuffleVisible, {"cbShuffle"}},
      {&ConfigPreparation::cbPlayOneRandomVisible, {"cbPlayOneRandom"}}};
  for (const Case& c : cases) {
    ConfigPreparation shownAll;
    shownAll.btnWebsiteVisible = shownAll.gbDualMonitorVisible = true;
    ConfigPreparation oneHidden = shownAll;
    oneHidden.*(c.flag) = false;
    for (const PreparedControl& control : preparedControls(oneHidden)) {
      const bool named = std::ranges::find(c.shown, control.name) != c.shown.end();
      EXPECT_EQ(control.visible, !named) << control.name;
      EXPECT_TRUE(prepared(shownAll, control.name).visible) << control.name;
      EXPECT_TRUE(control.enabled) << control.name;
    }
  }
  ConfigPreparation noMelodies;
  noMelodies.rbPlayBuiltInEnabled = false;
  for (const PreparedControl& control : preparedControls(noMelodies))
    EXPECT_EQ(control.enabled, control.name != "rbPlayBuiltIn") << control.name;
}

}  // namespace
}  // namespace glimmer
