#include <gtest/gtest.h>

#include <set>

#include "core/graphics/bitmap_draw.h"
#include "core/pictures/gif_image.h"
#include "core/pictures/picture_loader.h"
#include "core/pictures/picture_writers.h"
#include "headless/frame_recorder.h"
#include "headless_harness.h"

namespace glimmer {
namespace {

constexpr int Gap = 4;

// The label sits in a black strip under each screen; the screen itself, grey everywhere, stays
// as it was, so that no caption of the screen is hidden.
TEST(ContactSheet, EachThumbnailCarriesItsLabelUnderTheScreen) {
  FrameRecorder recorder(std::nullopt, true);
  Bitmap32 screen(640, 360);
  clearBitmap(screen, 0xFF808080);
  recorder.keepForSheet(screen, "5.4 s  item 1  effect 9");
  recorder.keepForSheet(screen, "");
  const Bitmap32 sheet = recorder.contactSheet(2);
  const int thumbnailHeight = 360 * FrameRecorder::ThumbnailWidth / 640;
  const auto countIn = [&sheet](int left, int top, int bottom, Pixel32 colour) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < left + 100; ++x)
        if (sheet.pixel(x, y) == colour) ++count;
    return count;
  };
  const int stripTop = Gap + thumbnailHeight;
  const int stripBottom = stripTop + FrameRecorder::LabelHeight;
  EXPECT_EQ(countIn(Gap, Gap, stripTop, 0xFF808080), 100 * thumbnailHeight)
      << "the screen is whole";
  EXPECT_GT(countIn(Gap, stripTop, stripBottom, 0xFF000000), 100) << "the label's strip";
  EXPECT_GT(countIn(Gap, stripTop, stripBottom, 0xFFFFFFFF), 20) << "the label's text";
  const int secondTile = Gap + FrameRecorder::ThumbnailWidth + Gap;
  EXPECT_EQ(countIn(secondTile, stripTop, stripBottom, 0xFFFFFFFF), 0)
      << "an empty label writes nothing";
}

GifImage blinkingGif(int frameCount) {
  GifImage image;
  image.width = 32;
  image.height = 24;
  image.loops = true;
  for (int i = 0; i < frameCount; ++i) {
    GifFrame frame;
    frame.bounds = {0, 0, 32, 24};
    frame.colors.assign(256, 0xFF000000u);
    frame.colors[1] = 0xFFFFFF00;
    frame.colors[2] = 0xFF00FFFF;
    frame.indices.assign(32 * 24, static_cast<std::uint8_t>(1 + i % 2));
    frame.delayMs = 100;
    image.frames.push_back(frame);
  }
  return image;
}

// A run of pictures and a GIF whose frames change the screen many times: the sheet has one tile
// for each item, whatever the number of screens the GIF made.
TEST(ContactSheet, ShowsEachItemOnce) {
  test::HeadlessHarness harness;
  harness.contents.trailer.Stretch = 1;
  const Pixel32 colours[] = {test::Red, test::Green, test::Blue, test::White, 0xFF808000};
  for (Pixel32 colour : colours) harness.addPicture(colour);
  TItemRecord gif;
  gif.Extension = ".gif";
  gif.ItemSeconds = 8;
  harness.contents.items.insert(harness.contents.items.begin() + 2,
                                {gif, encodeGif(blinkingGif(10)), true});
  harness.options.contactSheet = harness.dir() / "sheet.png";
  ASSERT_EQ(harness.run(120), 0);

  auto loaded = loadPictureFile(*harness.options.contactSheet);
  ASSERT_TRUE(loaded) << loaded.error();
  const Bitmap32& sheet = loaded.value().bitmap;
  // The harness's screen is smaller than a thumbnail: the tiles keep its size.
  const int tileWidth = 160;
  const int tileHeight = 120 + FrameRecorder::LabelHeight;
  // Six items in rows of four: two rows.
  EXPECT_EQ(sheet.width(), 4 * (tileWidth + Gap) + Gap);
  EXPECT_EQ(sheet.height(), 2 * (tileHeight + Gap) + Gap);
  std::set<Pixel32> seen;
  for (int tile = 0; tile < 6; ++tile) {
    const int x = Gap + (tile % 4) * (tileWidth + Gap) + tileWidth / 2;
    const int y = Gap + (tile / 4) * (tileHeight + Gap) + (tileHeight - 14) / 2;
    seen.insert(sheet.pixel(x, y) | 0xFF000000u);
  }
  EXPECT_EQ(seen.size(), 6u) << "each tile shows another item";
}

}  // namespace
}  // namespace glimmer
