// The playlist editor's file types, as every file dialog must read them.
#include "core/windows/file_dialog_filter.h"

#include <gtest/gtest.h>

namespace glimmer {
namespace {

// Follows a dialog filter string, in which labels and pattern lists alternate between bars, from
// its splitting to the matching of file names. parseFileDialogFilter yields the choices,
// matchesFilePattern tests a name against one pattern, and matchesFileTypeFilter accepts a name if
// a pattern of the choice fits.
TEST(FileDialogFilter, TheMelodyFilterSplitsIntoFiveChoices) {
  const auto filters = parseFileDialogFilter(OpenMelodyFilter);
  // This stops the test on a wrong count, since filters[4] below would otherwise be read out of
  // range.
  ASSERT_EQ(filters.size(), 5u);
  EXPECT_EQ(filters[0], (FileTypeFilter{"Audio Files (*.mid;*.mp3;*wma;*.wav)",
                                        {"*.wav", "*.mid", "*.mp3", "*wma"}}));
  EXPECT_EQ(filters[4], (FileTypeFilter{"Windows Media Audio (*wma)", {"*wma"}}));
}

TEST(FileDialogFilter, PatternsMatchAsTheDialogDoes) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // The pattern must cover the whole name, ignoring case. "*wma" has no dot, so "songwma" and even
  // "wma" pass, while "*.mp3" refuses "mp3". A star may stand for nothing, but a question mark
  // needs exactly one character.
  const Case cases[] = {
      {"song.wma", "*wma", true},
      {"songwma", "*wma", true},
      {"SONG.WMA", "*wma", true},
      {"wma", "*wma", true},
      {"song.wmav", "*wma", false},
      {"song.mp3", "*.mp3", true},
      {"song.mp3.txt", "*.mp3", false},
      {"mp3", "*.mp3", false},
      {"a.Mid", "*.mid", true},
      {"ab", "a?", true},
      {"a", "a?", false},
      {"aXbXc", "a*b*c", true},
      {"", "*", true},
      {"x", "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(matchesFilePattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

TEST(FileDialogFilter, EachChoiceLetsThroughItsOwnTypesOnly) {
  const auto filters = parseFileDialogFilter(OpenMelodyFilter);
  const char* names[] = {"a.mid", "b.mp3", "c.wav", "d.wma", "ewma", "f.txt"};
  // Rows are the filter's choices and columns are the names above. "ewma" passes in the first and
  // last rows because their pattern asks for no dot.
  const bool expected[5][6] = {{true, true, true, true, true, false},
                               {true, false, false, false, false, false},
                               {false, true, false, false, false, false},
                               {false, false, true, false, false, false},
                               {false, false, false, true, true, false}};
  for (std::size_t f = 0; f < 5; ++f)
    for (std::size_t n = 0; n < 6; ++n)
      EXPECT_EQ(matchesFileTypeFilter(names[n], filters[f]), expected[f][n])
          << filters[f].label << " / " << names[n];
}

TEST(FileDialogFilter, OddStringsGiveNoEmptyPatternsAndNoLoneLabels) {
  EXPECT_TRUE(parseFileDialogFilter("").empty());
  EXPECT_TRUE(parseFileDialogFilter("Label only").empty());
  // The bars give "A", ";*.a;;" and "B". The empty pieces between semicolons are dropped, and B
  // goes too because no patterns follow it.
  EXPECT_EQ(parseFileDialogFilter("A|;*.a;;|B"), (std::vector<FileTypeFilter>{{"A", {"*.a"}}}));
}

}  // namespace
}  // namespace glimmer
