// Ending a headless run from outside: a termination signal closes the saver the normal way, and
// the temporary folder keeps nothing of the run.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/pictures/picture_writers.h"
#include "core/system/termination_signals.h"
#include "headless_harness.h"

namespace glimmer::test {
namespace {

// Points the private temporary folder into the test's own folder for the life of the object.
class PrivateRuntimeFolder {
 public:
  explicit PrivateRuntimeFolder(const std::filesystem::path& folder) : folder_(folder) {
    std::filesystem::create_directory(folder_);
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
    if (const char* old = std::getenv("XDG_RUNTIME_DIR")) old_ = old;
    ::setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
  }
  ~PrivateRuntimeFolder() {
    if (old_)
      ::setenv("XDG_RUNTIME_DIR", old_->c_str(), 1);
    else
      ::unsetenv("XDG_RUNTIME_DIR");
  }
  PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
  PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_))
      if (!entry.is_directory()) names.push_back(entry.path().filename().string());
    return names;
  }

 private:
  std::filesystem::path folder_;
  std::optional<std::string> old_;
};

// Two pictures over a background picture, with a logo: every kind of file a still slideshow
// extracts.
void makeSlideshowWithBackgroundAndLogo(HeadlessHarness& harness) {
  harness.addPicture(Red);
  harness.addPicture(Green);
  harness.contents.background = encodePng(solidPicture(16, 12, Blue));
  harness.contents.trailer.BackgroundExt = ".png";
  harness.contents.logo = encodePng(solidPicture(4, 4, White));
  harness.contents.trailer.LogoExt = ".png";
}

TEST(Termination, ASignalClosesTheSaverAtTheNextStepAndEndsTheRun) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    HeadlessHarness harness;
    makeSlideshowWithBackgroundAndLogo(harness);
    PrivateRuntimeFolder runtime(harness.dir() / "runtime");
    TerminationSignals signals;
    harness.signals = &signals;
    std::raise(signal);
    // Far longer than the test may take: only the signal can end it early.
    EXPECT_EQ(harness.run(1e6), 0);
    const auto finished = harness.eventsNamed("saver_finished");
    ASSERT_EQ(finished.size(), 1u) << signal;
    EXPECT_EQ(finished.front()["t"], 0);
    EXPECT_EQ(harness.eventsNamed("run_ended").size(), 1u);
    EXPECT_EQ(TerminationSignals::received(), signal);
    EXPECT_TRUE(runtime.files().empty()) << testing::PrintToString(runtime.files());
  }
}

TEST(TerminationDeathTest, TheProcessEndsByTheSignalThatStoppedTheRun) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    EXPECT_EXIT(
        {
          TerminationSignals caught;
          std::raise(signal);
          caught.endBySignal();
          std::exit(0);
        },
        testing::KilledBySignal(signal), "");
  }
}

TEST(TerminationDeathTest, ASecondSignalEndsTheProcessAtOnce) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_EXIT(
      {
        TerminationSignals caught;
        std::raise(SIGTERM);
        // A close that hangs cannot keep the process alive against the host's second request.
        std::raise(SIGTERM);
        std::exit(0);
      },
      testing::KilledBySignal(SIGTERM), "");
}

TEST(TemporaryFiles, TheBackgroundAndLogoFilesGoOnceRead) {
  HeadlessHarness harness;
  makeSlideshowWithBackgroundAndLogo(harness);
  PrivateRuntimeFolder runtime(harness.dir() / "runtime");
  harness.writeInput({{{"t", 7000}, {"message", "KeyDown"}, {"key", "Esc"}}});
  EXPECT_EQ(harness.run(20), 0);
  ASSERT_EQ(harness.eventsNamed("saver_finished").size(), 1u);
  EXPECT_TRUE(runtime.files().empty()) << testing::PrintToString(runtime.files());
}

}  // namespace
}  // namespace glimmer::test
