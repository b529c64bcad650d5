#include "core/text/codepage1252.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace glimmer {
namespace {

TEST(Codepage1252, EveryByteSurvivesTheRoundTripAndMapsToItsOwnCharacter) {
  std::set<std::string> decodedForms;
  for (int value = 0; value < 256; ++value) {
    const std::string byte(1, static_cast<char>(value));
    const std::string decoded = decodeWindows1252(byte);
    decodedForms.insert(decoded);
    const auto encoded = encodeWindows1252(decoded);
    ASSERT_TRUE(encoded.has_value()) << "byte " << value;
    EXPECT_EQ(*encoded, byte) << "byte " << value;
  }
  EXPECT_EQ(decodedForms.size(), 256u);
}

struct KnownByte {
  unsigned char byte;
  std::string_view utf8;
};

TEST(Codepage1252, DecodesKnownCharacters) {
  using namespace std::string_view_literals;
  const KnownByte cases[] = {
      {'A', "A"sv},       {0x00, "\0"sv},     {0x80, "\u20AC"sv},  // euro sign
      {0x81, "\u0081"sv},  // undefined: C1 control of the same number
      {0x8D, "\u008D"sv}, {0x8F, "\u008F"sv}, {0x90, "\u0090"sv},
      {0x9D, "\u009D"sv}, {0x85, "\u2026"sv},  // ellipsis
      {0x92, "\u2019"sv},                      // right single quote
      {0x9F, "\u0178"sv},                      // Y with diaeresis
      {0xA0, "\u00A0"sv}, {0xE9, "\u00E9"sv}, {0xFF, "\u00FF"sv},
  };
  for (const auto& [byte, utf8] : cases) {
    EXPECT_EQ(decodeWindows1252(std::string(1, static_cast<char>(byte))), utf8)
        << "byte " << int{byte};
  }
}

TEST(Codepage1252, DecodesWholeStrings) {
  EXPECT_EQ(decodeWindows1252(""), "");
  EXPECT_EQ(decodeWindows1252("Caf\xE9 \x80"
                              "5\r\nNext"),
            "Caf\u00E9 \u20AC5\r\nNext");
  EXPECT_EQ(encodeWindows1252("Caf\u00E9 \u20AC5\r\nNext"), std::string("Caf\xE9 \x80"
                                                                        "5\r\nNext"));
}

TEST(Codepage1252, RejectsUnrepresentableOrMalformedText) {
  const std::string cases[] = {
      "\u4E2D",            // CJK character
      "ok \U0001F600",     // emoji beyond the basic plane
      "\u0100",            // just above Latin-1, not in the table
      "\x80",              // lone continuation byte
      "\xC3",              // truncated two-byte sequence
      "\xE2\x82",          // truncated three-byte sequence
      "\xC0\x80",          // overlong NUL
      "\xE0\x80\xAF",      // overlong slash
      "\xED\xA0\x80",      // surrogate
      "\xF5\x80\x80\x80",  // beyond U+10FFFF
      "\xFF",              // never valid in UTF-8
      "\xC3\x28",          // bad continuation
  };
  for (const auto& text : cases) {
    EXPECT_FALSE(encodeWindows1252(text).has_value()) << testing::PrintToString(text);
  }
}

}  // namespace
}  // namespace glimmer
