#include "core/package/translation.h"

#include <gtest/gtest.h>

#include "core/package/translation_table.h"

namespace glimmer::test {
namespace {

struct TranslationCase {
  const char* name;
  const char* table;
  const char* english;
  const char* expected;
};

class TranslationTest : public ::testing::TestWithParam<TranslationCase> {};

TEST_P(TranslationTest, Translates) {
  const auto& c = GetParam();
  const auto table = TranslationTable::parse(c.table, TranslationSection);
  EXPECT_EQ(table.translate(c.english), c.expected);
}

const TranslationCase kCases[] = {
    {"InSection", "Screen Saver\r\nClose=Schliessen", "Close", "Schliessen"},
    {"OtherSection", "Other\r\nClose=Schliessen", "Close", "Close"},
    {"BeforeAnySection", "Close=Schliessen\r\nScreen Saver", "Close", "Close"},
    {"LetterCaseDiffers", "Screen Saver\r\nclose=x", "Close", "Close"},
    {"TrailingSpaceInKey", "Screen Saver\r\nClose =x", "Close", "Close"},
    {"EmptyLineEndsSection", "Screen Saver\r\nClose=X\r\n\r\nFast=Y", "Fast", "Fast"},
    {"EntryBeforeEmptyLine", "Screen Saver\r\nClose=X\r\n\r\nFast=Y", "Close", "X"},
    {"BracketsNameAnotherSection", "[Screen Saver]\r\nClose=X", "Close", "Close"},
    {"FirstDuplicateWins", "Screen Saver\r\nClose=A\r\nClose=B", "Close", "A"},
    {"SectionRepeated", "Screen Saver\r\nA=1\r\nOther\r\nB=2\r\nScreen Saver\r\nC=3", "C", "3"},
    {"LineFeedOnly", "Screen Saver\nClose=LF", "Close", "LF"},
    {"CarriageReturnOnly", "Screen Saver\rClose=CR", "Close", "CR"},
    {"ValueWithEquals", "Screen Saver\r\nA=b=c", "A", "b=c"},
    {"EmptyValue", "Screen Saver\r\nAbout=", "About", ""},
    {"LineBreakInValue", "Screen Saver\r\nTwo=one#13two", "Two", "one\r\ntwo"},
    {"LineBreakInKey", "Screen Saver\r\na#13b=joined", "a\r\nb", "joined"},
    {"UnknownText", "Screen Saver\r\nClose=X", "Open", "Open"},
};

INSTANTIATE_TEST_SUITE_P(Cases, TranslationTest, ::testing::ValuesIn(kCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(TranslationTable, EmptySectionNameTakesEverySection) {
  const auto table = TranslationTable::parse("A=1\r\nOther\r\nB=2", "");
  EXPECT_EQ(table.translate("A"), "1");
  EXPECT_EQ(table.translate("B"), "2");
}

TEST(Translation, LookupsBeforeLoadingAndAfterFreeingReturnTheKey) {
  FreeTranslation();
  EXPECT_EQ(TranslateText("Close"), "Close");
  LoadTranslation("Screen Saver\r\nClose=Schliessen\r\nAbout=", TranslationSection);
  EXPECT_EQ(TranslateText("Close"), "Schliessen");
  EXPECT_EQ(TranslateText("About") + "...", "...");
  FreeTranslation();
  EXPECT_EQ(TranslateText("Close"), "Close");
}

}  // namespace
}  // namespace glimmer::test
