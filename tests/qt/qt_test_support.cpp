#include "qt/qt_test_support.h"

#include <sys/stat.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QThread>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace glimmer::test {

ScopedEnvironment::ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
  if (const char* old = std::getenv(name)) old_ = old;
  ::setenv(name, value.c_str(), 1);
}

ScopedEnvironment::~ScopedEnvironment() {
  if (old_)
    ::setenv(name_.c_str(), old_->c_str(), 1);
  else
    ::unsetenv(name_.c_str());
}

ProgramDouble::ProgramDouble(const ScratchDir& dir, const std::string& program, int exitStatus)
    : logFile_(dir / (program + ".log")) {
  const auto bin = dir / "bin";
  std::filesystem::create_directories(bin);
  const auto script = bin / program;
  {
    std::ofstream out(script);
    out << "#!/bin/sh\nfor argument in \"$@\"; do printf '%s\\n' \"$argument\" >> '"
        << logFile_.string() << "'; done\nexit " << exitStatus << "\n";
  }
  ::chmod(script.c_str(), 0755);
  const char* oldPath = std::getenv("PATH");
  path_.emplace("PATH", bin.string() + ":" + (oldPath != nullptr ? oldPath : "/usr/bin:/bin"));
}

std::string ProgramDouble::log() const {
  std::ifstream in(logFile_);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool ProgramDouble::waitForLog(std::chrono::milliseconds timeout) const {
  return waitUntil([this] { return !log().empty(); }, timeout);
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return true;
}

MessageBoxDismisser::MessageBoxDismisser() {
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      reported_ = box->text();
      box->accept();
    }
  });
  timer_.start(10);
}

MessageBoxDismisser::~MessageBoxDismisser() {
  timer_.stop();
}

}  // namespace glimmer::test
