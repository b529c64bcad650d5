#include "core/text/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/utf8.h"

namespace glimmer {
namespace {

struct SplitCase {
  std::u32string text;
  std::vector<std::u32string> lines;
};

TEST(SplitLines, BreaksAtCrLfLfAndLoneCr) {
  const SplitCase cases[] = {
      {U"", {U""}},
      {U"one", {U"one"}},
      {U"one\r\ntwo", {U"one", U"two"}},
      {U"one\ntwo\rthree", {U"one", U"two", U"three"}},
      {U"a\n\rb", {U"a", U"", U"b"}},  // LF CR is two breaks, not one
      {U"a\r\n\r\nb", {U"a", U"", U"b"}},
      {U"end\r\n", {U"end", U""}},
      {U"\r", {U"", U""}},
  };
  for (const auto& [text, expected] : cases) {
    const auto lines = splitLines(text);
    std::vector<std::u32string> actual(lines.begin(), lines.end());
    EXPECT_EQ(actual, expected) << "case with " << text.size() << " characters";
  }
}

TEST(DecodeUtf8Lenient, ReplacesEachBadByteAndKeepsGoodCharacters) {
  EXPECT_EQ(decodeUtf8Lenient("A\u00E9\u20AC\U0001F600"), U"A\u00E9\u20AC\U0001F600");
  EXPECT_EQ(decodeUtf8Lenient("a\xFF"
                              "b"),
            U"a\uFFFDb");
  EXPECT_EQ(decodeUtf8Lenient("\xE2\x82"), U"\uFFFD\uFFFD");  // truncated at the end
  EXPECT_EQ(decodeUtf8Lenient("\xC0\x80x"), U"\uFFFD\uFFFDx");
}

TEST(Utf8, AppendAndReadAgreeAcrossSequenceLengths) {
  for (const char32_t codePoint :
       {U'\0', U'\x7F', U'\x80', U'\x7FF', U'\x800', U'\xFFFF', U'\U00010000', U'\U0010FFFF'}) {
    std::string encoded;
    appendUtf8(encoded, codePoint);
    std::size_t pos = 0;
    EXPECT_EQ(readUtf8(encoded, pos), codePoint);
    EXPECT_EQ(pos, encoded.size());
  }
}

}  // namespace
}  // namespace glimmer
