#include "core/config/config_links.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "core/package/link_for_shell.h"

namespace glimmer {
namespace {

bool beginsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

std::optional<std::string> btnWebsiteClick(std::string& websiteUrl) {
  // An https address keeps its own scheme: "http://https://..." would open nothing.
  if (!beginsWithIgnoringCase(websiteUrl, "http://") &&
      !beginsWithIgnoringCase(websiteUrl, "https://"))
    websiteUrl.insert(0, "http://");
  return linkForShell(websiteUrl);
}

std::optional<std::string> imgBannerClick(const std::string& bannerUrl) {
  if (bannerUrl.empty()) return std::nullopt;
  return linkForShell(bannerUrl);
}

}  // namespace glimmer
