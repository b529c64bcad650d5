#pragma once

#include <string>

#include "core/package/saver_strings.h"

namespace glimmer {

// The link label grows with its text up to this width; a longer link is cut there.
inline constexpr int AboutLinkMaxWidth = 193;

// What the About window shows: its own captions through the translation table, then the saver's
// name, text and link where the package has them, else the window's defaults.
struct AboutWindowContent {
  std::string caption;
  std::string closeCaption;
  std::string title;
  std::string text;
  // Empty: the link is hidden.
  std::string link;
};
AboutWindowContent aboutWindowContent(const TSCVarSizeInfo& strings);

// The width of the link label for a text of `textWidth` pixels in the link's font.
int aboutLinkWidth(int textWidth);

// LinkClick opens the link as stored, without adding a scheme: openPackageLink.

}  // namespace glimmer
