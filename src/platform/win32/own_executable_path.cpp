#include "core/system/own_executable_path.h"

#include <windows.h>

#include <stdexcept>
#include <string>

namespace glimmer {

// The name can be longer than MAX_PATH; the buffer grows until the whole name fits.
std::filesystem::path ownExecutablePath() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (int attempt = 0; attempt < 8; ++attempt) {
    const DWORD length =
        ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) break;
    if (length < buffer.size()) {
      buffer.resize(length);
      return std::filesystem::path(buffer);
    }
    buffer.resize(buffer.size() * 4);
  }
  throw std::runtime_error("cannot find the program's own file");
}

}  // namespace glimmer
