// Every test program gets its own runtime, configuration and data folders. Savers keep their
// temporary files under fixed names in the per-user runtime folder, and test programs run side by
// side: sharing that folder, one run would overwrite or delete the other's item pictures. The
// user's own settings stay untouched too.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

class PrivateTestFolders {
 public:
  PrivateTestFolders() {
    std::string pattern = (std::filesystem::temp_directory_path() / "glimmer-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    root_ = pattern;
    for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
      const std::filesystem::path folder = root_ / name;
      std::error_code error;
      std::filesystem::create_directory(folder, error);
      std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::replace, error);
      ::setenv(name, folder.c_str(), 1);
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
