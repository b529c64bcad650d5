#include "core/pictures/picture_format.h"

#include <gtest/gtest.h>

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
      {"jpg", PictureFormat::Jpeg},  {".JPEG", PictureFormat::Jpeg},
      {"Jpe", PictureFormat::Jpeg},  {"JFIF", PictureFormat::Jpeg},
      {".png", PictureFormat::Png},  {"TIF", PictureFormat::Tiff},
      {"tiff", PictureFormat::Tiff}, {".Fax", PictureFormat::Tiff},
      {".GIF", PictureFormat::Gif},  {"bmp", PictureFormat::Bmp},
      {"RLE", PictureFormat::Bmp},   {".dib", PictureFormat::Bmp},
      {"ICO", PictureFormat::Icon},  {"wmf", PictureFormat::Wmf},
      {".EMF", PictureFormat::Emf},  {"swf", PictureFormat::Unknown},
      {"", PictureFormat::Unknown},  {"..jpg", PictureFormat::Unknown},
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
  for (PictureFormat format : {PictureFormat::Jpeg, PictureFormat::Png, PictureFormat::Tiff,
                               PictureFormat::Gif, PictureFormat::Bmp, PictureFormat::Icon}) {
    EXPECT_FALSE(loadPicture(text, format).ok()) << pictureFormatName(format);
    EXPECT_FALSE(loadPicture({}, format).ok()) << pictureFormatName(format);
  }
}

}  // namespace
}  // namespace glimmer
