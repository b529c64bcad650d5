// Every test program gets its own temporary, configuration and data folders. Savers keep their
// temporary files under fixed names in the user's temporary folder, and test programs run side by
// side: sharing that folder, one run would overwrite or delete the other's item pictures.
#include <stdlib.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

class PrivateTestFolders {
 public:
  PrivateTestFolders() {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100 && root_.empty(); ++attempt) {
      const auto candidate = base / ("glimmer-test-" + std::to_string(::GetCurrentProcessId()) +
                                     "-" + std::to_string(attempt));
      std::error_code error;
      if (std::filesystem::create_directory(candidate, error)) root_ = candidate;
    }
    if (root_.empty()) return;
    for (const wchar_t* name :
         {L"TMP", L"TEMP", L"XDG_RUNTIME_DIR", L"XDG_CONFIG_HOME", L"XDG_DATA_HOME"}) {
      const std::filesystem::path folder = root_ / name;
      std::error_code error;
      std::filesystem::create_directory(folder, error);
      ::_wputenv_s(name, folder.c_str());
    }
  }
  ~PrivateTestFolders() {
    if (root_.empty()) return;
    std::error_code error;
    std::filesystem::remove_all(root_, error);
  }
  PrivateTestFolders(const PrivateTestFolders&) = delete;
  PrivateTestFolders& operator=(const PrivateTestFolders&) = delete;

 private:
  std::filesystem::path root_;
};

const PrivateTestFolders privateTestFolders;

}  // namespace
