#include "headless/run_headless.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <iostream>
#include <string>

#include "core/app/front_end_support.h"
#include "core/app/run_mode.h"
#include "core/app/saver_file.h"
#include "core/app/saver_main.h"
#include "core/app/skipped_item_report.h"
#include "core/frontend/front_end_toolkit.h"
#include "core/frontend/main_window_events.h"
#include "core/frontend/main_window_run.h"
#include "core/settings/memory_settings_store.h"
#include "core/system/termination_signals.h"
#include "core/transitions/transition_random.h"
#include "headless/contact_sheet_picker.h"
#include "headless/event_log.h"
#include "headless/frame_recorder.h"
#include "headless/headless_dispatcher.h"
#include "headless/headless_media.h"
#include "headless/headless_services.h"
#include "headless/headless_tap.h"
#include "headless/headless_window.h"
#include "headless/input_script.h"
#include "headless/screen_png.h"
#include "headless/virtual_timers.h"

namespace glimmer {
namespace {

// Enough for the items of a large saver; beyond it the sheet picks evenly over the run.
constexpr int ContactSheetTiles = 64;

class HeadlessRun final : private FrontEndToolkit {
 public:
  HeadlessRun(const HeadlessOptions& options, RunMode mode, const TerminationSignals* signals,
              HeadlessTap* tap)
      : options_(options),
        signals_(signals),
        tap_(tap),
        untilMs_(static_cast<std::uint64_t>(std::llround(options.untilSeconds * 1000))),
        log_(clock_, options.eventsFile),
        timers_(clock_),
        window_(options.size, windowListener()),
        messages_(log_),
        shell_(log_),
        media_(timers_, dispatcher_, log_),
        moviePanel_(log_),
        recorder_(options.framesFolder, options.contactSheet.has_value()),
        mode_(std::move(mode)) {
    if (options.inputFile) inputs_ = readInputScript(*options.inputFile);
    dispatcher_.beforeSynchronizedCall = [this] { recordEarlierScreen(); };
    dispatcher_.afterSynchronizedCall = [this] { settleAfterCall(); };
    media_.setTap(tap_, &clock_);
    moviePanel_.setTap(tap_, &clock_);
  }

  int run() {
    SetRandomSeed(options_.seed);
    const auto saverFile = saverFilePath(
        mode_.saverFile ? std::optional<std::filesystem::path>(*mode_.saverFile) : std::nullopt);
    const SaverServices services{.window = window_,
                                 .timers = timers_,
                                 .ui = dispatcher_,
                                 .clock = clock_,
                                 .messages = messages_,
                                 .settings = settings_,
                                 .desktop = desktop_,
                                 .shell = shell_,
                                 .wallpaper = wallpaper_,
                                 .events = events_,
                                 .media = media_,
                                 .moviePanel = moviePanel_,
                                 .flash = flash_};
    int status = 0;
    {
      // The virtual screen has no placement of its own.
      MainWindowRun run(services, mode_, saverFile, WindowLayout{}, *this, windowEvents_);
      saver_ = &run.saver();
      log_.write("run_started", {{"width", options_.size.width},
                                 {"height", options_.size.height},
                                 {"seed", options_.seed}});
      if (!run.start()) {
        status = 1;
      } else {
        loop();
      }
      flushScreen(true);
      log_.write("run_ended", {{"frames", recorder_.frameCount()}});
      if (tap_) tap_->runEnded(clock_.now());
      saver_ = nullptr;
    }
    recorder_.finish();
    writeContactSheet();
    return status;
  }

 private:
  class RunEvents;

  // FrontEndToolkit: the virtual screen needs no toolkit work, and a failing step ends the run.
  bool prepareMainWindow(const WindowLayout&) override { return true; }
  int systemMonitorCount() const override { return window_.monitorCount(); }
  void prepareConfigurationDialog(const ConfigurationDialogSetup&) override {}
  void showMainWindow(const WindowLayout&) override {}
  void runEventStep(const std::function<void()>& step) override { step(); }

  HeadlessWindowListener windowListener() {
    return {[this](bool visible) { log_.write("cursor", {{"visible", visible}}); }, {}};
  }

  bool transitionsLive() const {
    return saver_ != nullptr && saver_->transitionControl().LiveThreads.load() > 0;
  }

  void loop() {
    while (!window_.destroyed()) {
      if (terminationRequested()) {
        // Between two steps, like any input: the normal close removes the temporary files. A
        // transition stops first, without its last frame, as when input ends the saver.
        if (closeUnlessTransitionRuns(*saver_)) break;
      }
      dispatcher_.processPendingMessages();
      if (transitionsLive()) {
        // The worker paints; frames are recorded inside its synchronised calls.
        dispatcher_.processMessagesFor(std::chrono::milliseconds(20));
        continue;
      }
      flushScreen(false);
      const auto next = nextMoment();
      if (!next || *next > endMs()) break;
      clock_.advanceTo(*next);
      if (!deliverDueInput()) timers_.fireDue();
      flushScreen(false);
    }
    if (!window_.destroyed()) clock_.advanceTo(std::max(clock_.now(), endMs()));
  }

  // --until, or earlier when the tap has found the end of the show.
  std::uint64_t endMs() const {
    const auto tapEnd = tap_ ? tap_->endMs() : std::nullopt;
    return tapEnd ? std::min(untilMs_, *tapEnd) : untilMs_;
  }

  bool terminationRequested() const {
    return signals_ != nullptr && TerminationSignals::received() != 0;
  }

  std::optional<std::uint64_t> nextMoment() const {
    std::optional<std::uint64_t> next = timers_.nextDue();
    if (!inputs_.empty() && (!next || inputs_.front().time <= *next)) next = inputs_.front().time;
    return next;
  }

  // A transition paints a frame in several copies at one virtual moment; the screen is recorded
  // once per moment, when the worker comes back at a later time.
  void recordEarlierScreen() {
    if (clock_.now() != changeTime_) flushScreen(false);
  }

  // Runs inside a synchronised call of the transition worker: notes when the screen changed and
  // hands over input that is due by now, as a real event loop would between two frames.
  void settleAfterCall() {
    changeTime_ = clock_.now();
    while (deliverDueInput()) changeTime_ = clock_.now();
  }

  bool deliverDueInput() {
    if (inputs_.empty() || inputs_.front().time > clock_.now() || saver_ == nullptr) return false;
    const ScriptedInput input = inputs_.front();
    inputs_.pop_front();
    window_.moveCursor(input.event.cursor);
    log_.write("input", inputLogFields(input));
    if (input.minimize) {
      windowEvents_.minimized();
    } else if (input.resize) {
      window_.resize(*input.resize);
      windowEvents_.resized();
    } else if (input.toolbarAction) {
      // The click passes the input filter first, as every message does.
      saver_->DeactivateScrSaver({WindowMessage::LeftButtonDown, input.event.cursor, 0});
      const auto action = presActionNamed(input.action);
      if (action && !window_.destroyed()) windowEvents_.action(*action);
    } else {
      saver_->DeactivateScrSaver(input.event);
    }
    return true;
  }

  void flushScreen(bool keepForSheet) {
    const bool settled = !transitionsLive();
    const bool changed = window_.surface().takeChanged();
    if (changed) {
      const std::string file =
          recorder_.record(window_.surface().screen(), settled || !options_.settledFramesOnly);
      nlohmann::json fields = {{"frame", recorder_.frameCount()}};
      if (!file.empty()) fields["file"] = file;
      log_.writeAt(settled ? clock_.now() : changeTime_, "screen_changed", fields);
      if (tap_)
        tap_->screenChanged(settled ? clock_.now() : changeTime_, window_.surface().screen());
    }
    if (const auto label = sheet_.afterFlush(changed, settled, keepForSheet, clock_.now()))
      recorder_.keepForSheet(window_.surface().screen(), *label);
  }

  void writeContactSheet() {
    if (!options_.contactSheet) return;
    writeFileBytesOrThrow(*options_.contactSheet,
                          encodeScreenPng(recorder_.contactSheet(ContactSheetTiles)));
  }

  const HeadlessOptions& options_;
  const TerminationSignals* signals_;
  HeadlessTap* tap_;
  std::uint64_t untilMs_;
  VirtualTickClock clock_;
  EventLog log_;
  VirtualTimers timers_;
  HeadlessDispatcher dispatcher_;
  HeadlessWindow window_;
  HeadlessMessageBoxes messages_;
  MemorySettingsStore settings_;
  HeadlessDesktop desktop_;
  HeadlessShell shell_;
  HeadlessMediaPlayers media_;
  HeadlessMoviePanel moviePanel_;
  // No Flash player runs headless: Flash items log their failed start and the show goes on.
  UnavailableFlashPlayers flash_;
  HeadlessWallpaper wallpaper_;
  FrameRecorder recorder_;
  RunMode mode_;
  std::deque<ScriptedInput> inputs_;
  // The scripted window events, as a toolkit's window reports them.
  MainWindowEventRelay windowEvents_;
  TSSWindow* saver_ = nullptr;
  std::uint64_t changeTime_ = 0;
  ContactSheetPicker sheet_;

  // The event log, plus the contact sheet's settled screens: the last frame of a transition.
  class RunEvents : public SaverEvents {
   public:
    explicit RunEvents(HeadlessRun& run) : run_(run) {}
    void itemShown(std::int32_t i, ItemKind k, bool t) override {
      run_.log_.itemShown(i, k, t);
      if (run_.tap_) run_.tap_->itemShown(run_.clock_.now(), i);
      run_.sheet_.itemShown(i, t);
    }
    void transitionStarted(int e, int s) override {
      run_.log_.transitionStarted(e, s);
      run_.sheet_.transitionStarted(e);
    }
    void transitionEnded() override {
      run_.log_.transitionEnded();
      run_.sheet_.transitionEnded();
    }
    void timerArmed(std::uint32_t ms) override { run_.log_.timerArmed(ms); }
    void gifFrameShown(int frame) override { run_.log_.gifFrameShown(frame); }
    void flashStartFailed(std::int32_t i, const std::string& reason) override {
      run_.log_.flashStartFailed(i, reason);
      skippedItemsToStandardError().flashStartFailed(i, reason);
      if (run_.tap_) run_.tap_->flashStartFailed(i);
    }
    void itemSkipped(std::int32_t i, const std::string& reason) override {
      run_.log_.itemSkipped(i, reason);
      skippedItemsToStandardError().itemSkipped(i, reason);
    }
    void tempFolderFailed(const std::string& reason) override {
      run_.log_.tempFolderFailed(reason);
    }
    void enterSoundStarted(std::int32_t i) override { run_.log_.enterSoundStarted(i); }
    void melodyStarted(std::int32_t i) override { run_.log_.melodyStarted(i); }
    void linkOpened(const std::string& url) override { run_.log_.linkOpened(url); }
    void wallpaperSet(const std::filesystem::path& f, bool d) override {
      run_.log_.wallpaperSet(f, d);
    }
    void presentationToolbar(bool v) override { run_.log_.presentationToolbar(v); }
    void exitBannerShown(const Rect& window) override { run_.log_.exitBannerShown(window); }
    void saverFinished() override { run_.log_.saverFinished(); }

   private:
    HeadlessRun& run_;
  };
  RunEvents events_{*this};
};

}  // namespace

int runHeadless(const HeadlessOptions& options, const std::string& programPath,
                const TerminationSignals* signals, HeadlessTap* tap) {
  RunMode mode = headlessRunMode(options, programPath);
  HeadlessRun run(options, std::move(mode), signals, tap);
  return run.run();
}

}  // namespace glimmer
