#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace glimmer {

// The desktop shell: links and programs opened with their default action. Nothing is waited for
// and whether anything opens is not checked.
class Shell {
 public:
  virtual ~Shell() = default;
  // Hands a checked link (see exit_link.h) to the desktop's URL opener.
  virtual void openUrl(const std::string& url) = 0;
  // Starts the program as a fresh process with these arguments (passed as they are, never
  // through a command interpreter).
  virtual void startProgram(const std::filesystem::path& program,
                            const std::vector<std::string>& arguments) = 0;
};

}  // namespace glimmer
