#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace glimmer::test {

// What a finished program left behind.
struct ProgramResult {
  int exitStatus = -1;      // -1 when it did not exit by itself
  bool hungUp = false;      // it was still running at the guard and was killed
  std::string output;       // everything it wrote to standard output
  std::string errorOutput;  // everything it wrote to standard error
  std::vector<std::string> errorLines() const;
};

// Runs a program with standard input from /dev/null, with extra environment variables. The guard is
// only a safety net against a hang so that a faulty program fails the test instead of stalling it;
// it is far above any normal run time.
ProgramResult runProgram(const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment = {},
                         std::chrono::seconds hangGuard = std::chrono::seconds(120));

}  // namespace glimmer::test
