#pragma once

#include "core/platform/shell.h"

namespace glimmer {

// The desktop's openers on Linux: links go to xdg-open, found through PATH. Every process is
// started detached with an argument vector, never through a shell.
class LinuxShell final : public Shell {
 public:
  void openUrl(const std::string& url) override;
  void startProgram(const std::filesystem::path& program,
                    const std::vector<std::string>& arguments) override;
};

}  // namespace glimmer
