#include "core/system/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <system_error>

namespace glimmer {
namespace {

constexpr std::array CaughtSignals{SIGTERM, SIGINT, SIGHUP};

std::atomic<int> receivedSignal{0};
std::atomic<int> wakeWriteEnd{-1};
std::array<struct sigaction, CaughtSignals.size()> previousActions{};

static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch lock-free data");

// Async-signal-safe: an atomic store and a write, errno kept for the interrupted code.
extern "C" void noteTerminationSignal(int signal) {
  const int savedErrno = errno;
  int expected = 0;
  receivedSignal.compare_exchange_strong(expected, signal);
  const int fd = wakeWriteEnd.load();
  if (fd >= 0) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(fd, &byte, 1);
  }
  errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals() {
  std::array<int, 2> ends{};
  if (::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0)
    throw std::system_error(errno, std::generic_category(), "cannot make the signal pipe");
  readEnd_ = ends[0];
  writeEnd_ = ends[1];
  receivedSignal.store(0);
  wakeWriteEnd.store(writeEnd_);

  struct sigaction action {};
  action.sa_handler = noteTerminationSignal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a call blocked on a slow file gives up with EINTR, so the run gets back to its
  // event loop and closes. The handler is used once; a second signal ends the process at once
  // should the close itself hang.
  action.sa_flags = SA_RESETHAND;
  for (std::size_t i = 0; i < CaughtSignals.size(); ++i)
    ::sigaction(CaughtSignals[i], &action, &previousActions[i]);
}

TerminationSignals::~TerminationSignals() {
  for (std::size_t i = 0; i < CaughtSignals.size(); ++i)
    ::sigaction(CaughtSignals[i], &previousActions[i], nullptr);
  wakeWriteEnd.store(-1);
  ::close(readEnd_);
  ::close(writeEnd_);
}

void TerminationSignals::drain() const {
  std::array<char, 64> bytes{};
  while (::read(readEnd_, bytes.data(), bytes.size()) > 0) {
  }
}

int TerminationSignals::received() {
  return receivedSignal.load();
}

void TerminationSignals::endBySignal() {
  const int signal = received();
  if (signal == 0) return;
  struct sigaction defaultAction {};
  defaultAction.sa_handler = SIG_DFL;
  sigemptyset(&defaultAction.sa_mask);
  ::sigaction(signal, &defaultAction, nullptr);
  sigset_t only{};
  sigemptyset(&only);
  sigaddset(&only, signal);
  ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(signal);
  // A signal whose default is not to end the process (it cannot happen for these three) would
  // get here; end the way a shell reports it.
  ::_exit(128 + signal);
}

}  // namespace glimmer
