#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace glimmer {

// Paths kept as text (the user's playlist in the settings store, a file dialog's answer) are
// UTF-8 on every system. A path made from a narrow string would read it in the system's code
// page on Windows and name another file as soon as a name leaves ASCII.
std::filesystem::path pathFromUtf8(std::string_view text);
std::string utf8FromPath(const std::filesystem::path& path);

}  // namespace glimmer
