// The modal run of the front end's windows: the owner is disabled while it runs and enabled again
// however it ends.
#include "win32/modal_window.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "win32/handler_window.h"

namespace glimmer {
namespace {

constexpr UINT Throw = WM_APP + 7;

// A plain top-level window of the test, standing for the dialog that opens a modal window.
class Window {
 public:
  explicit Window(HWND owner = nullptr, HandlerWindow::Handler handler = {})
      : window_({WS_POPUP | WS_CAPTION, 0, owner, {100, 100, 300, 200}}, L"Test",
                std::move(handler)) {}
  HWND handle() const { return window_.handle(); }

 private:
  HandlerWindow window_;
};

bool enabled(HWND window) {
  return ::IsWindowEnabled(window) != FALSE;
}

// Each way out of the loop, with the owner enabled before the run.
struct ExitCase {
  const char* name;
  // Runs on the first check of the loop's condition; true ends the run there.
  std::function<bool(HWND modal)> firstCheck;
  bool throws = false;
};

TEST(ModalWindow, TheOwnerIsEnabledAgainOnEveryWayOut) {
  const ExitCase cases[] = {
      {"finished", [](HWND) { return true; }},
      {"window destroyed", [](HWND modal) { return ::DestroyWindow(modal), false; }},
      {"quit requested", [](HWND) { return ::PostQuitMessage(3), false; }},
      {"exception from the check", [](HWND) -> bool { throw std::runtime_error("check failed"); },
       true},
  };
  for (const ExitCase& c : cases) {
    Window owner;
    ::ShowWindow(owner.handle(), SW_SHOWNA);
    MessagePump pump;
    const auto outerKeys = [](const MSG&) { return false; };
    pump.dialogKeys = outerKeys;
    auto modal = std::make_unique<Window>(owner.handle());
    const HWND modalHandle = modal->handle();
    bool ownerDisabledWhileRunning = false;
    bool checked = false;
    const auto finished = [&] {
      if (checked) return true;
      checked = true;
      ownerDisabledWhileRunning = !enabled(owner.handle());
      EXPECT_EQ(activeModalWindow(), modalHandle) << c.name;
      return c.firstCheck(modalHandle);
    };
    bool threw = false;
    try {
      runModalWindow(modalHandle, owner.handle(), pump, finished);
    } catch (const std::runtime_error&) {
      threw = true;
    }
    EXPECT_EQ(threw, c.throws) << c.name;
    EXPECT_TRUE(ownerDisabledWhileRunning) << c.name;
    EXPECT_TRUE(enabled(owner.handle())) << c.name;
    EXPECT_EQ(activeModalWindow(), nullptr) << c.name;
    EXPECT_TRUE(pump.dialogKeys) << c.name << ": the outer dialog keys are back";
    MSG quit{};
    EXPECT_EQ(::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE,
              std::string(c.name) == "quit requested")
        << c.name << ": the quit request is kept for the outer loop";
  }
}

// A failing handler of the modal window is stopped at the window's boundary: the run goes on and
// ends as usual. (A fault of the program shows no message box, so nothing waits for a click.)
TEST(ModalWindow, AFailingHandlerDoesNotEndTheRun) {
  Window owner;
  bool closed = false;
  Window modal(owner.handle(), [&closed](UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == Throw) throw std::logic_error("a fault of the program");
    if (message == WM_CLOSE) return closed = true, LRESULT{0};
    return std::nullopt;
  });
  ::PostMessageW(modal.handle(), Throw, 0, 0);
  ::PostMessageW(modal.handle(), WM_CLOSE, 0, 0);
  MessagePump pump;
  bool ownerDisabled = true;
  runModalWindow(modal.handle(), owner.handle(), pump, [&] {
    ownerDisabled = ownerDisabled && !enabled(owner.handle());
    return closed;
  });
  EXPECT_TRUE(closed);
  EXPECT_TRUE(ownerDisabled);
  EXPECT_TRUE(::IsWindow(modal.handle()));
  EXPECT_TRUE(enabled(owner.handle()));
}

// An owner that was disabled before the run (a modal window over a modal window, or a host's
// own choice) stays as it was.
TEST(ModalWindow, AnOwnerDisabledBeforeStaysDisabled) {
  Window owner;
  ::EnableWindow(owner.handle(), FALSE);
  Window modal(owner.handle());
  MessagePump pump;
  runModalWindow(modal.handle(), owner.handle(), pump, [] { return true; });
  EXPECT_FALSE(enabled(owner.handle()));
  {
    DisabledOwner none(nullptr);
    EXPECT_FALSE(none.holdsOwner());
  }
  ::EnableWindow(owner.handle(), TRUE);
  {
    DisabledOwner disabled(owner.handle());
    EXPECT_FALSE(enabled(owner.handle()));
  }
  EXPECT_TRUE(enabled(owner.handle()));
}

}  // namespace
}  // namespace glimmer
