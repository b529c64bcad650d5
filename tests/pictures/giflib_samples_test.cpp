// The pictures of giflib's own source package: every one decodes, and its first frame as the
// animator renders it matches ImageMagick's rendering of the same file (`convert X.gif -coalesce`),
// live where ImageMagick is installed and as recorded everywhere.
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
  for (const auto& picture : samplePictures()) {
    SCOPED_TRACE(picture.filename().string());
    const auto expected = test::coalescedFrames(picture, picture.stem().string(), 1);
    GifResult decoded = loadGifFile(picture);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    GifAnimator animator(std::make_shared<GifImage>(decoded.value()));
    EXPECT_EQ(normalised(animator.renderFrame(0)), expected[0]);
  }
}

}  // namespace
}  // namespace glimmer
