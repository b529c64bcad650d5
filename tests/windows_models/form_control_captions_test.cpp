// The configuration panel's captions through the translation table.
#include "core/windows/form_control_captions.h"

#include <gtest/gtest.h>

#include "core/package/translation.h"

namespace glimmer {
namespace {

// Checks the captions that RenameFormControls hands to a callback, which here takes the place of
// real controls. renamed collects the pairs in call order and captionOf finds one by its control's
// name, so both order and text can be checked. The translation table is read while the renaming
// runs, so it must be loaded before renamed is called and freed afterwards.
std::vector<std::pair<std::string, std::string>> renamed() {
  std::vector<std::pair<std::string, std::string>> captions;
  RenameFormControls([&](std::string_view control, const std::string& caption) {
    captions.emplace_back(control, caption);
  });
  return captions;
}

// The first match wins. A control that was not passed gives "<missing>" instead of an empty text,
// so that it cannot be confused with an empty caption.
std::string captionOf(const std::vector<std::pair<std::string, std::string>>& captions,
                      std::string_view control) {
  for (const auto& [name, caption] : captions)
    if (name == control) return caption;
  return "<missing>";
}

TEST(RenameFormControls, RetitlesInOrderWithTheFourFixedEndings) {
  const auto captions = renamed();
  // The count is asserted because front, back and the indexes below need a filled list.
  ASSERT_EQ(captions.size(), 47u);
  EXPECT_EQ(captions.front().first, "btnAbout");
  EXPECT_EQ(captions[1].first, "btnClose");
  EXPECT_EQ(captions[2].first, "btnWebsite");
  EXPECT_EQ(captions.back().first, "cbDisableDualMonitor");
  EXPECT_EQ(captionOf(captions, "btnAbout"), "About...");
  EXPECT_EQ(captionOf(captions, "btnWebsite"), "Website...");
  EXPECT_EQ(captionOf(captions, "rbSizeResize"), "&Resize to fit screen *");
  EXPECT_EQ(captionOf(captions, "rbSizeResizeBig"), "Resize &only if too big to fit screen *");
  EXPECT_EQ(captionOf(captions, "btnPlaylistEditor"), "Edit My Playlist...");
  EXPECT_EQ(captionOf(captions, "gbDualMonitor"), "<missing>");
}

TEST(RenameFormControls, TranslationsApplyToKeysAndEndingsFollow) {
  // Each odd line tests one rule of the lookup. "close" differs in case and "Close " by a space,
  // so neither serves the key "Close"; of its two exact entries the first, Schliessen, wins over
  // Zu. The blank line ends the section, which leaves the Fast entry unread.
  LoadTranslation(
      "Screen Saver\r\nAbout=\r\nWebsite=Webseite\r\n&Resize to fit screen=&Anpassen\r\n"
      "General=Allgemein\r\nclose=nein\r\nClose =nein\r\nClose=Schliessen\r\nClose=Zu\r\n"
      "\r\nFast=Schnell",
      "Screen Saver");
  const auto captions = renamed();
  FreeTranslation();
  EXPECT_EQ(captionOf(captions, "btnAbout"), "...") << "an empty translation keeps the ending";
  EXPECT_EQ(captionOf(captions, "btnWebsite"), "Webseite...");
  // Only the key "&Resize to fit screen" is looked up. The " *" is added after the translation, so
  // a table must not contain it.
  EXPECT_EQ(captionOf(captions, "rbSizeResize"), "&Anpassen *");
  EXPECT_EQ(captionOf(captions, "btnClose"), "Schliessen") << "exact key, first entry";
  EXPECT_EQ(captionOf(captions, "tsGeneral"), "Allgemein");
  EXPECT_EQ(captionOf(captions, "GroupBox10"), "Allgemein") << "both General groups share a key";
  EXPECT_EQ(captionOf(captions, "Label26"), "Fast") << "the empty line ended the section";
}

}  // namespace
}  // namespace glimmer
