#include "core/system/termination_signals.h"

#include <windows.h>

#include <atomic>
#include <csignal>

namespace glimmer {
namespace {

std::atomic<int> receivedSignal{0};

static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch lock-free data");

int signalFor(DWORD event) {
  return event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT ? SIGINT : SIGTERM;
}

// Runs on a thread of its own that the system starts; it only notes the event. Returning TRUE
// keeps the process alive so the run closes the normal way; a second event of any kind is left
// to the default handler, which ends the process at once should the close itself hang.
BOOL WINAPI noteConsoleEvent(DWORD event) {
  int expected = 0;
  return receivedSignal.compare_exchange_strong(expected, signalFor(event)) ? TRUE : FALSE;
}

}  // namespace

// Windows has no signals: Ctrl+C, Ctrl+Break, the closing of the console and the end of the
// session reach a console program as console control events, which stand in for SIGINT and
// SIGTERM here. There is no descriptor to wake an event loop (the loop polls `received`), and a
// GUI program without a console gets none of these events: the system ends a screen saver by
// closing its window.
TerminationSignals::TerminationSignals() {
  receivedSignal.store(0);
  ::SetConsoleCtrlHandler(noteConsoleEvent, TRUE);
}

TerminationSignals::~TerminationSignals() {
  ::SetConsoleCtrlHandler(noteConsoleEvent, FALSE);
}

void TerminationSignals::drain() const {}

int TerminationSignals::received() {
  return receivedSignal.load();
}

// The status a console program has when Ctrl+C ends it, so the parent sees the usual one.
void TerminationSignals::endBySignal() {
  if (received() == 0) return;
  ::ExitProcess(static_cast<UINT>(STATUS_CONTROL_C_EXIT));
}

}  // namespace glimmer
