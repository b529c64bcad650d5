#include "core/config/config_links.h"

#include <gtest/gtest.h>

#include <ostream>

namespace glimmer {
namespace {

// The second text is expected twice: as the returned link and as the address stored after the
// click.
struct WebsiteCase {
  const char* stored;
  const char* opened;
};

// GoogleTest finds this by the type's namespace and uses it to show the address in reports.
void PrintTo(const WebsiteCase& c, std::ostream* out) {
  *out << '"' << c.stored << '"';
}

class WebsiteLinkTest : public testing::TestWithParam<WebsiteCase> {};

TEST_P(WebsiteLinkTest, GetsTheWebSchemeOnceAndKeepsIt) {
  std::string websiteUrl = GetParam().stored;
  EXPECT_EQ(btnWebsiteClick(websiteUrl), std::optional<std::string>(GetParam().opened));
  EXPECT_EQ(websiteUrl, GetParam().opened);
  // The second click finds the prefix stored and does not add it again.
  EXPECT_EQ(btnWebsiteClick(websiteUrl), std::optional<std::string>(GetParam().opened));
  EXPECT_EQ(websiteUrl, GetParam().opened);
}

// Only the address without a scheme gets the prefix. Capital HTTP counts as a scheme too and keeps
// its spelling.
INSTANTIATE_TEST_SUITE_P(
    Addresses, WebsiteLinkTest,
    testing::Values(WebsiteCase{"www.example.org", "http://www.example.org"},
                    WebsiteCase{"http://example.org/a", "http://example.org/a"},
                    WebsiteCase{"HTTP://Example.org", "HTTP://Example.org"},
                    WebsiteCase{"https://example.org", "https://example.org"}));

// The text already has a scheme, so nothing can be added, and with no host after it there is
// nothing to open.
TEST(WebsiteLinkTest, AnAddressTheShellMayNotOpenIsNotOpened) {
  std::string websiteUrl = "http://";
  EXPECT_EQ(btnWebsiteClick(websiteUrl), std::nullopt);
}

TEST(BannerLinkTest, OpensOnlyAGivenLink) {
  EXPECT_EQ(imgBannerClick(""), std::nullopt);
  EXPECT_EQ(imgBannerClick("http://example.org/b"),
            std::optional<std::string>("http://example.org/b"));
  // Being given is not enough: the banner's link must also have a scheme that may be opened.
  EXPECT_EQ(imgBannerClick("file:///etc/passwd"), std::nullopt);
}

}  // namespace
}  // namespace glimmer
