#include "core/pictures/picture_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>

#include "core/pictures/picture_loader.h"
#include "support/test_support.h"

namespace glimmer {
namespace {

TEST(PictureFormat, ExtensionsSelectDecodersWithoutRegardToCase) {
  struct Case {
    const char* extension;
    PictureFormat format;
  };
  const Case cases[] = {
      {"jpg", pictureFormatNamed("JPEG")},
      {".JPEG", pictureFormatNamed("JPEG")},
      {"Jpe", pictureFormatNamed("JPEG")},
      {"JFIF", pictureFormatNamed("JPEG")},
      {".png", pictureFormatNamed("PNG")},
      {"TIF", pictureFormatNamed("TIFF")},
      {"tiff", pictureFormatNamed("TIFF")},
      {".Fax", pictureFormatNamed("TIFF")},
      {".GIF", pictureFormatNamed("GIF")},
      {"bmp", pictureFormatNamed("BMP")},
      {"RLE", pictureFormatNamed("BMP")},
      {".dib", pictureFormatNamed("BMP")},
      {"ICO", pictureFormatNamed("ICO")},
      {"wmf", pictureFormatNamed("WMF")},
      {".EMF", pictureFormatNamed("EMF")},
      {"swf", PictureFormat()},
      {"", PictureFormat()},
      {"..jpg", PictureFormat()},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pictureFormatForExtension(c.extension), c.format) << c.extension;
}

TEST(PictureFormat, UnreadableFilesFailWithTheirFormatName) {
  test::ScratchDir dir;
  struct Case {
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {"a.wmf", "Windows metafile"}, {"a.EMF", "enhanced metafile"}, {"a.xyz", "unknown"}};
  for (const Case& c : cases) {
    test::writeFileBytes(dir / c.name, {1, 2, 3});
    PictureResult result = loadPictureFile(dir / c.name);
    ASSERT_FALSE(result.ok()) << c.name;
    EXPECT_NE(result.error().find(c.message), std::string::npos) << result.error();
  }
}

TEST(PictureFormat, MissingFileIsAFailure) {
  test::ScratchDir dir;
  PictureResult result = loadPictureFile(dir / "absent.png");
  ASSERT_FALSE(result.ok());
  EXPECT_NE(result.error().find("cannot open"), std::string::npos);
}

TEST(PictureFormat, ContentNotMatchingTheExtensionFails) {
  const std::vector<std::uint8_t> text{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'};
  for (const PictureFormatEntry& entry : pictureFormats()) {
    const PictureFormat format(entry);
    EXPECT_FALSE(loadPicture(text, format).ok()) << format.name();
    EXPECT_FALSE(loadPicture({}, format).ok()) << format.name();
  }
}

// The loader, the slideshow, the wallpaper key and the builder all look formats up in one table:
// an extension or a short name that two entries claimed would make them disagree.
TEST(PictureFormat, TableEntriesAreUnambiguous) {
  std::set<std::string_view> extensions;
  std::set<std::string_view> shortNames;
  for (const PictureFormatEntry& entry : pictureFormats()) {
    EXPECT_TRUE(shortNames.insert(entry.shortName).second) << entry.shortName;
    EXPECT_EQ(pictureFormatNamed(entry.shortName), PictureFormat(entry)) << entry.shortName;
    EXPECT_FALSE(entry.extensions.empty()) << entry.name;
    for (const std::string_view extension : entry.extensions) {
      EXPECT_TRUE(extensions.insert(extension).second) << extension;
      EXPECT_EQ(pictureFormatForExtension(extension), PictureFormat(entry)) << extension;
      EXPECT_FALSE(extension.starts_with('.')) << extension;
      EXPECT_TRUE(std::ranges::none_of(extension, [](char c) { return c >= 'A' && c <= 'Z'; }))
          << extension;
    }
  }
}

TEST(PictureFormat, StoredExtensionsNeedTheirDot) {
  EXPECT_EQ(pictureFormatForDottedExtension(".Gif"), pictureFormatNamed("GIF"));
  EXPECT_EQ(pictureFormatForDottedExtension(".BMP"), pictureFormatNamed("BMP"));
  EXPECT_FALSE(pictureFormatForDottedExtension("gif").known());
  EXPECT_FALSE(pictureFormatForDottedExtension("").known());
  EXPECT_FALSE(pictureFormatNamed("bitmap").known());
}

}  // namespace
}  // namespace glimmer
