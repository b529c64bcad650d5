#include "win32/win32_front_end.h"

#include <utility>

#include "core/app/front_end_support.h"
#include "core/app/skipped_item_report.h"
#include "core/transitions/effect_registry.h"
#include "win32/event_boundary.h"
#include "win32/modal_window.h"
#include "win32/win32_about_window.h"
#include "win32/win32_playlist_window.h"

namespace glimmer {
namespace {

constexpr std::uint32_t TerminationWatchMs = 100;

Rect toRect(const RECT& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

std::optional<Size> existingWindowClientSize(std::uint64_t handle) {
  HWND window = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(handle));
  if (handle == 0 || !::IsWindow(window)) return std::nullopt;
  RECT client{};
  ::GetClientRect(window, &client);
  return Size{client.right - client.left, client.bottom - client.top};
}

}  // namespace

DesktopFacts systemDesktopFacts() {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  HMONITOR primary = ::MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
  if (!::GetMonitorInfoW(primary, &info)) {
    const RECT screen{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    info.rcMonitor = screen;
    info.rcWork = screen;
  }
  // Windows has no root window to cover: -root covers the primary monitor.
  return {toRect(info.rcMonitor), toRect(info.rcWork), std::nullopt, &existingWindowClientSize};
}

Win32FrontEnd::Win32FrontEnd(RunMode mode, const std::filesystem::path& saverFile)
    : mode_(std::move(mode)),
      layout_(layoutForRole(mode_, systemDesktopFacts())),
      window_(layout_, windowEvents_),
      ui_(pump_),
      platform_(makeWin32PlatformServices(window_.handle())),
      host_([this] { return window_.handle(); }),
      run_(SaverServices{.window = window_,
                         .timers = timers_,
                         .ui = ui_,
                         .clock = clock_,
                         .messages = messages_,
                         .settings = *platform_.settings,
                         .desktop = *platform_.desktop,
                         .shell = *platform_.shell,
                         .wallpaper = *platform_.wallpaper,
                         .events = skippedItemsToStandardError(),
                         .media = *platform_.media,
                         .moviePanel = *platform_.moviePanel,
                         .flash = *platform_.flash,
                         .host = &host_,
                         .taskbar = &taskbar_,
                         .exitBanner = &exitBanner_},
           mode_, saverFile, layout_, *this, windowEvents_),
      filter_(run_.saver()) {
  pump_.inputFilter = [this](const MSG& message) { filter_(message); };
  pump_.dialogKeys = [this](const MSG& message) { return dialogKey(message); };
}

Win32FrontEnd::~Win32FrontEnd() {
  // The main window's logic goes first and may still wait for a transition in the message loop:
  // nothing it pumps may reach the filter, which goes before it.
  pump_.inputFilter = nullptr;
  pump_.dialogKeys = nullptr;
  // The effect preview runs on the timers and the dispatcher, which go before the window.
  if (Win32ConfigurationPanel* panel = window_.configurationPanel()) panel->stopEffectPreview();
  terminationWatch_.reset();
}

// The configuration dialog: Enter presses Close, the default button, and Esc closes as well;
// Tab, the arrow keys and the accelerators move through its controls as in any dialog, and
// Ctrl+Tab through its tabs.
bool Win32FrontEnd::dialogKey(const MSG& message) {
  if (!window_.isDialog()) return false;
  if (message.message == WM_KEYDOWN &&
      (message.wParam == VK_ESCAPE || message.wParam == VK_RETURN)) {
    windowEvents_.closeRequested();
    return true;
  }
  if (Win32ConfigurationPanel* panel = window_.configurationPanel();
      panel != nullptr && panel->handleTabKey(message))
    return true;
  MSG dialogMessage = message;
  return ::IsDialogMessageW(window_.handle(), &dialogMessage) != FALSE;
}

void Win32FrontEnd::closeOnTermination(const TerminationSignals& stopSignals) {
  // Windows has no descriptor to wake the loop: the request is looked for a few times a second.
  terminationWatch_ = timers_.createTimer([this, &stopSignals] {
    if (run_.terminationRequested() || stopSignals.received() != 0) terminate();
  });
  terminationWatch_->start(TerminationWatchMs);
}

void Win32FrontEnd::terminate() {
  run_.requestTermination();
  // The exit banner waits in its own loop at the end of the close, as any modal window waits in
  // the step that showed it: it goes first, so the step ends.
  exitBanner_.close();
  if (HWND modal = activeModalWindow()) ::PostMessageW(modal, WM_CLOSE, 0, 0);
  // During window creation: start() closes as soon as it is done.
  if (!run_.started() || saver().closing()) return;
  // A step still waits inside the loop: it finishes before the window goes; a transition stops
  // first, without its last frame, as when input ends the saver. The watch asks again.
  if (pump_.depth() > 1) {
    saver().stopTransitionForClose();
    return;
  }
  runAtEventBoundary([this] { closeUnlessTransitionRuns(saver()); });
}

void Win32FrontEnd::showAboutWindow(HWND owner) {
  if (!saver().package()) return;
  runAtEventBoundary([&] {
    glimmer::showAboutWindow(owner, saver().package()->strings, *platform_.shell,
                             silentSaverEvents(), pump_);
  });
}

void Win32FrontEnd::showPlaylistEditor(HWND owner) {
  if (!saver().package()) return;
  runAtEventBoundary([&] {
    const std::string& name = saver().package()->strings.SaverName;
    showPlaylistWindow(owner, run_.playlistEditor(), *platform_.settings, name, messages_, name,
                       pump_);
  });
}

bool Win32FrontEnd::prepareMainWindow(const WindowLayout& layout) {
  // A second full-screen saver of the session ends at once, before it reads its package.
  if (layout.placement == WindowPlacement::FullScreen && mode_.role == RunRole::FullScreen) {
    instanceLock_ = std::make_unique<SaverInstanceLock>();
    if (!instanceLock_->held()) return false;
  }
  return true;
}

int Win32FrontEnd::systemMonitorCount() const {
  return ::GetSystemMetrics(SM_CMONITORS);
}

void Win32FrontEnd::prepareConfigurationDialog(const ConfigurationDialogSetup& setup) {
  Win32ConfigurationPanel* panel = window_.configurationPanel();
  if (panel == nullptr) return;
  panel->bind(setup.panel, setup.preparation);
  panel->LoadBannerImage(setup.webBanner);
  panel->handlers().website = [this] { run_.openWebsite(); };
  panel->handlers().bannerClick = [this] { run_.openBannerLink(); };
  // Both are modal over the dialog's own window, which they disable while they run.
  panel->handlers().about = [this] { showAboutWindow(window_.handle()); };
  panel->handlers().playlistEditor = [this] { showPlaylistEditor(window_.handle()); };
  window_.fitDialogToPanel();
  panel->startEffectPreview(EffectPreviewServices{ui_, clock_, timers_, RunEffect});
}

void Win32FrontEnd::showMainWindow(const WindowLayout&) {
  window_.retranslate();
  window_.show();
}

void Win32FrontEnd::runEventStep(const std::function<void()>& step) {
  runAtEventBoundary(step);
}

void Win32FrontEnd::runUntilClosed() {
  pump_.runUntil([this] { return window_.isDestroyed(); });
  terminationWatch_.reset();
}

}  // namespace glimmer
