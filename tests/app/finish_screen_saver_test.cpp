#include "core/app/finish_screen_saver.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/transitions/transition_control.h"

namespace glimmer {
namespace {

enum class Password { Accepted, Rejected, Fails };

class RecordingActions : public FinishActions {
 public:
  Password password = Password::Accepted;
  std::string failingStep;
  std::function<void()> duringVideoStop;
  std::vector<std::string> calls;

  void Suspend() override { record("Suspend"); }
  void Resume() override { record("Resume"); }
  bool passwordAccepted() override {
    record("password");
    if (password == Password::Fails) throw std::runtime_error("no password service");
    return password == Password::Accepted;
  }
  void StopGif() override { record("StopGif"); }
  void stopVideo() override {
    record("stopVideo");
    if (duringVideoStop) duringVideoStop();
  }
  void stopMusic() override { record("stopMusic"); }
  void stopEnterSound() override { record("stopEnterSound"); }
  void closeMainWindow() override { record("close"); }

 private:
  void record(const std::string& step) {
    calls.push_back(step);
    if (step == failingStep) throw std::runtime_error(step + " failed");
  }
};

using Calls = std::vector<std::string>;
const Calls check{"Suspend", "password", "Resume"};
const Calls media{"StopGif", "stopVideo", "stopMusic", "stopEnterSound"};

Calls join(std::initializer_list<Calls> parts) {
  Calls all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class FinishTest : public testing::Test {
 protected:
  TransitionControl transitions;
};

struct FinishCase {
  const char* name;
  bool end;
  bool transitionRunning;
  Password password;
  std::string failingStep;
  FinishOutcome outcome;
  Calls calls;
  bool transitionTold;
};

class FinishCases : public FinishTest, public testing::WithParamInterface<FinishCase> {};

TEST_P(FinishCases, FollowsTheSteps) {
  const FinishCase& c = GetParam();
  transitions.TransRunning = c.transitionRunning;
  RecordingActions actions;
  actions.password = c.password;
  actions.failingStep = c.failingStep;
  EXPECT_EQ(FinishScreenSaver(c.end, transitions, actions), c.outcome);
  EXPECT_EQ(actions.calls, c.calls);
  EXPECT_EQ(transitions.TransAbort.load(), c.transitionTold);
  EXPECT_EQ(transitions.TransNoFinalCopy.load(), c.transitionTold);
}

const FinishCase finishCases[] = {
    {"NotEnding", false, false, Password::Accepted, "", FinishOutcome::KeepRunning, {}, false},
    {"NotEndingDuringTransition",
     false,
     true,
     Password::Accepted,
     "",
     FinishOutcome::KeepRunning,
     {},
     false},
    {"Ends", true, false, Password::Accepted, "", FinishOutcome::Closed,
     join({check, media, {"close"}}), false},
    {"PasswordRejected", true, false, Password::Rejected, "", FinishOutcome::KeepRunning, check,
     false},
    {"PasswordCheckFails", true, false, Password::Fails, "", FinishOutcome::KeepRunning, check,
     false},
    {"DuringTransitionDefers", true, true, Password::Rejected, "", FinishOutcome::ClosePending,
     media, true},
    {"FailingGifStillStopsTheRest", true, false, Password::Accepted, "StopGif",
     FinishOutcome::Closed, join({check, media, {"close"}}), false},
    {"FailingMusicStillStopsTheRest", true, false, Password::Accepted, "stopMusic",
     FinishOutcome::Closed, join({check, media, {"close"}}), false},
};

INSTANTIATE_TEST_SUITE_P(Finish, FinishCases, testing::ValuesIn(finishCases),
                         [](const auto& param) { return std::string(param.param.name); });

// A key during a transition: the transition is told to stop without its last frame; its end calls
// back with true, and only then is the password checked and the window closed.
TEST_F(FinishTest, DeferredCloseCompletesAfterTransitionEnds) {
  RecordingActions actions;
  transitions.TransRunning = true;
  EXPECT_EQ(FinishScreenSaver(true, transitions, actions), FinishOutcome::ClosePending);
  EXPECT_TRUE(transitions.TransAbort.load());
  EXPECT_TRUE(transitions.TransNoFinalCopy.load());

  transitions.TransRunning = false;
  actions.calls.clear();
  EXPECT_EQ(FinishScreenSaver(true, transitions, actions), FinishOutcome::Closed);
  EXPECT_EQ(actions.calls, join({check, media, {"close"}}));
}

// The worker may clear TransRunning while the UI thread is stopping the media; the window must
// still not close without the password check, which the transition's end brings about.
TEST_F(FinishTest, TransitionEndingMidwayDoesNotSkipThePassword) {
  RecordingActions actions;
  actions.password = Password::Rejected;
  actions.duringVideoStop = [this] { transitions.TransRunning = false; };
  transitions.TransRunning = true;
  EXPECT_EQ(FinishScreenSaver(true, transitions, actions), FinishOutcome::ClosePending);
  EXPECT_EQ(actions.calls, media);

  actions.calls.clear();
  actions.duringVideoStop = nullptr;
  EXPECT_EQ(FinishScreenSaver(true, transitions, actions), FinishOutcome::KeepRunning);
  EXPECT_EQ(actions.calls, check);
}

}  // namespace
}  // namespace glimmer
