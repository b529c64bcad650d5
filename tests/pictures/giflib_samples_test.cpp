// The pictures of giflib's own source package: every one decodes, and its first frame as the
// animator renders it matches ImageMagick's rendering of the same file (`convert X.gif -coalesce`).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/pictures/gif_animator.h"
#include "core/pictures/picture_loader.h"
#include "image_magick_support.h"
#include "support/program_run.h"
#include "support/test_support.h"

namespace glimmer {
namespace {

using test::imageMagickAvailable;
using test::normalised;

const std::filesystem::path kSamples =
    std::filesystem::path(GLIMMER_SOURCE_DIR) / "tests" / "pictures" / "giflib";

std::vector<std::filesystem::path> samplePictures() {
  std::vector<std::filesystem::path> pictures;
  for (const auto& entry : std::filesystem::directory_iterator(kSamples)) {
    if (entry.path().extension() == ".gif") pictures.push_back(entry.path());
  }
  std::ranges::sort(pictures);
  return pictures;
}

TEST(GiflibSamples, EveryPictureDecodesWithItsFrames) {
  const auto pictures = samplePictures();
  ASSERT_EQ(pictures.size(), 8u);
  for (const auto& picture : pictures) {
    SCOPED_TRACE(picture.filename().string());
    GifResult decoded = loadGifFile(picture);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_GT(decoded.value().width, 0);
    EXPECT_GT(decoded.value().frameCount(), 0);
    PictureResult still = loadPictureFile(picture);
    ASSERT_TRUE(still.ok()) << still.error();
    EXPECT_EQ(still.value().bitmap.width(), decoded.value().width);
  }
}

TEST(GiflibSamples, FirstFrameMatchesImageMagick) {
  if (!imageMagickAvailable()) GTEST_SKIP() << "ImageMagick is not installed";
  for (const auto& picture : samplePictures()) {
    SCOPED_TRACE(picture.filename().string());
    test::ScratchDir dir;
    const auto result = test::runProgram({"/usr/bin/convert", picture.string(), "-coalesce",
                                          "PNG32:" + (dir / "frame-%d.png").string()});
    ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
    PictureResult expected = loadPictureFile(dir / "frame-0.png");
    ASSERT_TRUE(expected.ok()) << expected.error();

    GifResult decoded = loadGifFile(picture);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    GifAnimator animator(std::make_shared<GifImage>(decoded.value()));
    const Bitmap32 first = animator.renderFrame(0);
    ASSERT_EQ(first.width(), expected.value().bitmap.width());
    ASSERT_EQ(first.height(), expected.value().bitmap.height());
    EXPECT_EQ(normalised(first), normalised(expected.value().bitmap));
  }
}

}  // namespace
}  // namespace glimmer
