// Fonts by family name on Windows: the registry's font list read into faces, and the locator
// that picks from it.
#include <gtest/gtest.h>

#ifndef _WIN32

TEST(Win32FontList, OnlyOnWindows) {
  GTEST_SKIP() << "the registry's font list exists on Windows only; fontconfig is tested here";
}

#else

#include <filesystem>

#include "core/system/font_locator.h"
#include "platform/win32/registry_font_list.h"

namespace glimmer::test {
namespace {

struct FontListCase {
  const wchar_t* name;
  const wchar_t* file;
  std::vector<ListedFont> faces;
};

const FontListCase kFontListCases[] = {
    {L"Arial (TrueType)", L"arial.ttf", {{L"Arial", L"arial.ttf", 0, false, false}}},
    {L"Arial Bold Italic (TrueType)", L"arialbi.ttf", {{L"Arial", L"arialbi.ttf", 0, true, true}}},
    {L"Segoe UI Italic (TrueType)",
     L"segoeuii.ttf",
     {{L"Segoe UI", L"segoeuii.ttf", 0, false, true}}},
    {L"Cambria & Cambria Math (TrueType)",
     L"cambria.ttc",
     {{L"Cambria", L"cambria.ttc", 0, false, false},
      {L"Cambria Math", L"cambria.ttc", 1, false, false}}},
    {L"Source Sans Regular (OpenType)",
     L"C:\\Users\\u\\Fonts\\source.otf",
     {{L"Source Sans", L"C:\\Users\\u\\Fonts\\source.otf", 0, false, false}}},
    {L"Modern (All res)", L"modern.fon", {}},  // a bitmap font: FreeType draws outlines only
    {L"Courier 10,12,15", L"coure.fon", {}},
};

class Win32FontListTest : public ::testing::TestWithParam<FontListCase> {};

TEST_P(Win32FontListTest, ReadsFamilyStyleAndIndex) {
  const auto& c = GetParam();
  const auto faces = parseFontListEntry(c.name, c.file);
  ASSERT_EQ(faces.size(), c.faces.size());
  for (std::size_t i = 0; i < faces.size(); ++i) {
    EXPECT_EQ(faces[i].family, c.faces[i].family);
    EXPECT_EQ(faces[i].file, c.faces[i].file);
    EXPECT_EQ(faces[i].index, c.faces[i].index);
    EXPECT_EQ(faces[i].bold, c.faces[i].bold);
    EXPECT_EQ(faces[i].italic, c.faces[i].italic);
  }
}

INSTANTIATE_TEST_SUITE_P(Entries, Win32FontListTest, ::testing::ValuesIn(kFontListCases));

std::filesystem::path fromUtf8(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// Every Windows (and Wine) installs Tahoma; a family that is not installed falls back to an
// installed face instead of failing the caption.
TEST(Win32FontLocator, FindsInstalledAndFallsBackForMissingFamilies) {
  const auto locator = makeSystemFontLocator();
  const LocatedFont tahoma = locator->locate("Tahoma", false, false);
  EXPECT_TRUE(std::filesystem::exists(fromUtf8(tahoma.file))) << tahoma.file;
  const LocatedFont missing = locator->locate("No Such Family 1234", true, false);
  EXPECT_TRUE(std::filesystem::exists(fromUtf8(missing.file))) << missing.file;
}

}  // namespace
}  // namespace glimmer::test

#endif
