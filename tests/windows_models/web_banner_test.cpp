// The web banner of the configuration panel: its picture and its click.
#include "core/windows/web_banner.h"

#include <gtest/gtest.h>

#include "core/package/package_reader.h"
#include "core/package/package_writer.h"
#include "core/pictures/picture_writers.h"
#include "core/system/read_only_file.h"
#include "support/recording_services.h"
#include "support/test_support.h"

namespace glimmer {
namespace {

using test::OpenedLinks;

// Writes a real package file and reads it back, so the tests work on what the reader returns.
// Every call with the same dir uses the same saver.scr path.
SaverPackage writtenPackage(const test::ScratchDir& dir, Bytes webBanner, std::string bannerUrl) {
  PackageContents contents;
  contents.webBanner = std::move(webBanner);
  contents.strings.BannerUrl = std::move(bannerUrl);
  const auto file = dir / "saver.scr";
  writeSaverPackage(contents, file);
  return readTrailerAndStrings(ReadOnlyFile(file), file);
}

Bitmap32 greenBanner() {
  Bitmap32 picture(468, 60);
  // One value fills the whole picture, so its width and a single pixel are enough to recognise it
  // after loading.
  std::fill(picture.pixels().begin(), picture.pixels().end(), 0xFF00FF00u);
  return picture;
}

// Counts the direct entries of the folder, which must exist, or the iterator throws.
std::size_t filesIn(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(WebBanner, ThePictureIsLoadedAndItsFileRemoved) {
  test::ScratchDir dir;
  // The package file lies in dir itself, so a separate folder is needed for the count of leftover
  // files to reach zero.
  const auto temp = dir / "temp";
  std::filesystem::create_directory(temp);
  const SaverPackage package = writtenPackage(dir, encodeBmp(greenBanner()), "");
  ASSERT_TRUE(hasWebBanner(package));
  const auto picture = LoadBannerImage(package, temp.string() + "/");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 468);
  EXPECT_EQ(picture->pixels()[0], 0xFF00FF00u);
  EXPECT_EQ(filesIn(temp), 0u);
}

TEST(WebBanner, NoPictureWithoutABannerOrWithAnUnreadableOne) {
  test::ScratchDir dir;
  const auto temp = dir / "temp";
  std::filesystem::create_directory(temp);
  // The second banner has five bytes, too few for a bitmap header. It still counts as a banner,
  // because hasWebBanner depends on the presence of data and not on whether it decodes.
  for (const Bytes& banner : {Bytes{}, Bytes{'B', 'M', 1, 2, 3}}) {
    const SaverPackage package = writtenPackage(dir, banner, "");
    EXPECT_EQ(hasWebBanner(package), !banner.empty()) << "the band shows even when it stays empty";
    EXPECT_FALSE(LoadBannerImage(package, temp.string() + "/"));
    // A failed decode must leave no temporary file behind either.
    EXPECT_EQ(filesIn(temp), 0u);
  }
}

TEST(WebBanner, AClickOpensTheBannersLinkOnlyWhenThereIsOne) {
  test::ScratchDir dir;
  for (const std::string url : {"", "https://example.com/banner"}) {
    const SaverPackage package = writtenPackage(dir, encodeBmp(greenBanner()), url);
    OpenedLinks links;
    // The one recorder fills both service parameters, so a link opened through either would appear
    // in opened.
    webBannerClick(package, links, links);
    EXPECT_EQ(webBannerHasLink(package), !url.empty());
    EXPECT_EQ(links.opened,
              url.empty() ? std::vector<std::string>{} : std::vector<std::string>{url});
  }
}

}  // namespace
}  // namespace glimmer
