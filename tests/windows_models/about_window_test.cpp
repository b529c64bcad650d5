// The About window's texts and its link.
#include "core/windows/about_window.h"

#include <gtest/gtest.h>

#include "core/package/translation.h"
#include "core/windows/open_package_link.h"
#include "support/recording_services.h"

namespace glimmer {
namespace {

using test::OpenedLinks;

// Checks how a package's strings turn into the About window's texts, how wide its link label may
// become, and which stored links a click really opens. The translation table is state shared
// between tests: the test that loads one frees it again, because the default captions expected
// here hold only while no table is loaded.
TEST(AboutWindow, EmptyStringsKeepTheWindowsDefaultsAndHideTheLink) {
  const AboutWindowContent content = aboutWindowContent({});
  EXPECT_EQ(content.caption, "About");
  EXPECT_EQ(content.closeCaption, "Close");
  EXPECT_EQ(content.title, "Screen Saver");
  EXPECT_EQ(content.text, "Version 1.0");
  EXPECT_TRUE(content.link.empty());
}

TEST(AboutWindow, ThePackagesStringsAndTheTranslatedCaptions) {
  TSCVarSizeInfo strings;
  strings.SaverName = "Aquarium";
  strings.AboutText = "Fish.\r\nMore fish.";
  strings.WebsiteUrl = "example.com/fish";
  // The captions are looked up while the content is built, so the table has to be loaded before
  // that call. The expectations run after it is freed, which shows that the finished content no
  // longer depends on it.
  LoadTranslation("Screen Saver\nAbout=Info\nClose=Schliessen", "Screen Saver");
  const AboutWindowContent content = aboutWindowContent(strings);
  FreeTranslation();
  EXPECT_EQ(content.caption, "Info");
  EXPECT_EQ(content.closeCaption, "Schliessen");
  EXPECT_EQ(content.title, "Aquarium");
  EXPECT_EQ(content.text, "Fish.\r\nMore fish.");
  EXPECT_EQ(content.link, "example.com/fish");
}

TEST(AboutWindow, TheLinkGrowsWithItsTextUpTo193Pixels) {
  // The width follows the text up to a ceiling: 193 stays 193, while 194 and 900 both give 193.
  const std::pair<int, int> cases[] = {{0, 0}, {120, 120}, {193, 193}, {194, 193}, {900, 193}};
  for (const auto& [text, label] : cases) EXPECT_EQ(aboutLinkWidth(text), label) << text;
}

TEST(AboutWindow, LinksOpenAsStoredOnlyThroughTheAllowList) {
  struct Case {
    const char* stored;
    const char* opened;
  };
  const Case cases[] = {
      {"https://example.com/a", "https://example.com/a"},
      {"www.example.com", "http://www.example.com"},
      {"example.com", nullptr},  // no scheme is added, and a bare name is no link
      {"file:///etc/passwd", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    OpenedLinks links;
    openPackageLink(links, links, c.stored);
    // A null in the table turns into an empty list, so a refused link must leave no trace.
    // Comparing whole lists also catches a link that is opened twice.
    EXPECT_EQ(links.opened,
              c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{})
        << c.stored;
  }
}

}  // namespace
}  // namespace glimmer
