#pragma once

#include <optional>
#include <string>

namespace glimmer {

// btnWebsiteClick's link: a website address without its own web scheme gets "http://" in front,
// kept in websiteUrl so that later clicks do not add it again. What reaches the shell is the
// checked form of it (exit_link.h); nothing when it may not be opened.
std::optional<std::string> btnWebsiteClick(std::string& websiteUrl);

// imgBannerClick's link: the banner's link when there is one, checked the same way.
std::optional<std::string> imgBannerClick(const std::string& bannerUrl);

}  // namespace glimmer
