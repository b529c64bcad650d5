#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glimmer {

// The form in which a link from the package may reach the desktop's URL opener. Package links
// name web pages; a link with another scheme (file:, a program path, an option-like "-x") could
// make the opener run something, so only http, https, ftp and mailto pass. A bare host such as
// "www.example.com" is taken as an http link, as the Windows shell does. Nothing: not opened.
std::optional<std::string> linkForShell(std::string_view link);

}  // namespace glimmer
