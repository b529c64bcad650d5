#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glimmer {

// Splits a caption into its lines at CR LF, LF or a lone CR. A text ending in a break has an
// empty last line, as the text layout counts it; an empty text is one empty line.
std::vector<std::u32string_view> splitLines(std::u32string_view text);

}  // namespace glimmer
