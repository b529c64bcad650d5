#pragma once

#include <QString>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "support/test_support.h"

namespace glimmer::test {

// Sets an environment variable for the life of the object and restores the old value after.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value);
  ~ScopedEnvironment();
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// A stand-in for a desktop program, found first on PATH: it appends each of its arguments as a
// line to a log file and exits with the given status.
class ProgramDouble {
 public:
  ProgramDouble(const ScratchDir& dir, const std::string& program, int exitStatus = 0);

  // The lines logged so far (empty when the program has not run).
  std::string log() const;
  // Waits, handling Qt events, until something is logged.
  bool waitForLog(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

 private:
  std::filesystem::path logFile_;
  std::optional<ScopedEnvironment> path_;
};

// Clicks away every modal message box that opens while the object lives, keeping the text of
// the last one.
class MessageBoxDismisser {
 public:
  MessageBoxDismisser();
  ~MessageBoxDismisser();
  MessageBoxDismisser(const MessageBoxDismisser&) = delete;
  MessageBoxDismisser& operator=(const MessageBoxDismisser&) = delete;
  const QString& reported() const { return reported_; }

 private:
  QTimer timer_;
  QString reported_;
};

// Handles Qt events until the condition holds or the time is up; returns the condition.
bool waitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(10));

}  // namespace glimmer::test
