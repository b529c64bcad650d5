#pragma once

namespace glimmer {

// SIGTERM, SIGINT and SIGHUP, the ways screen-saver hosts and session managers stop a saver,
// caught for the life of this object so the run can close the normal way and remove its
// temporary files. The handler only notes the signal and writes a byte into a pipe; the event
// loop watches the pipe (or polls `received`) and does the work. A second signal of the same
// kind ends the process by the default action. One instance at a time. Each system defines it
// in its platform folder.
class TerminationSignals {
 public:
  TerminationSignals();
  // Puts the previous handlers back.
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  // Readable once a signal has arrived; stays readable until drained.
  int wakeDescriptor() const { return readEnd_; }
  void drain() const;

  // The first signal that arrived, 0 while none has.
  static int received();

  // Ends the process by the signal that arrived, with the default action, so the parent sees the
  // conventional status. Returns only when no signal arrived.
  void endBySignal();

 private:
  int readEnd_ = -1;
  int writeEnd_ = -1;
};

}  // namespace glimmer
