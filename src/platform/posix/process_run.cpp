#include "core/system/process_run.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

extern char** environ;

namespace glimmer {
namespace {

class SpawnActions {
 public:
  SpawnActions() { ::posix_spawn_file_actions_init(&actions_); }
  ~SpawnActions() { ::posix_spawn_file_actions_destroy(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_{};
};

[[noreturn]] void failStart(int error) {
  throw ProcessStartError(std::strerror(error));
}

int statusOf(int waitStatus) {
  if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
  // Ended by a signal: the shells' convention.
  return 128 + WTERMSIG(waitStatus);
}

}  // namespace

int runProcessAndWait(const ProcessRun& run) {
  SpawnActions actions;
  // Only the standard streams reach the program.
  if (int error = ::posix_spawn_file_actions_addclosefrom_np(actions.get(), STDERR_FILENO + 1))
    failStart(error);
  if (!run.workingFolder.empty()) {
    if (int error =
            ::posix_spawn_file_actions_addchdir_np(actions.get(), run.workingFolder.c_str()))
      failStart(error);
  }
  std::vector<char*> argv;
  std::string program = run.program.string();
  std::vector<std::string> arguments = run.arguments;
  argv.push_back(program.data());
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  pid_t child = 0;
  // The program is named outright: no search path has a say.
  if (int error =
          ::posix_spawn(&child, program.c_str(), actions.get(), nullptr, argv.data(), environ))
    failStart(error);
  int waitStatus = 0;
  while (::waitpid(child, &waitStatus, 0) < 0) {
    if (errno != EINTR) failStart(errno);
  }
  return statusOf(waitStatus);
}

}  // namespace glimmer
