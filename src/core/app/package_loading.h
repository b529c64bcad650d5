#pragma once

#include <string_view>

namespace glimmer {

inline constexpr std::string_view DefaultApplicationTitle = "Screen Saver";

}  // namespace glimmer
