#include "core/windows/about_window.h"

#include <algorithm>

#include "core/package/translation.h"

namespace glimmer {

AboutWindowContent aboutWindowContent(const TSCVarSizeInfo& strings) {
  AboutWindowContent content{TranslateText("About"), TranslateText("Close"), "Screen Saver",
                             "Version 1.0", strings.WebsiteUrl};
  if (!strings.SaverName.empty()) content.title = strings.SaverName;
  if (!strings.AboutText.empty()) content.text = strings.AboutText;
  return content;
}

int aboutLinkWidth(int textWidth) {
  return std::clamp(textWidth, 0, AboutLinkMaxWidth);
}

}  // namespace glimmer
