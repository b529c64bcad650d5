#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace glimmer {

// The one text a user sees for any package that cannot be read; its lines end in CR LF.
inline constexpr std::string_view DamagedPackageMessage =
    "The screen saver can not run because of one of the following reasons:\r\n\r\n"
    "* The file is corrupted\r\n"
    "* Your computer is out of resources\r\n"
    "* Windows error";

// Raised by every package reader for any reason the package cannot be used. The detail is for
// developers and tools; users only ever see the message above.
class DamagedPackage : public std::runtime_error {
 public:
  explicit DamagedPackage(const std::string& detail) : std::runtime_error(detail) {}
};

}  // namespace glimmer
