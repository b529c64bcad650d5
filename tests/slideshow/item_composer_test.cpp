#include "core/slideshow/item_composer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/graphics/bitmap_draw.h"
#include "core/package/package_reader.h"
#include "core/pictures/picture_writers.h"
#include "core/slideshow/pixels/color32.h"
#include "package/package_fixture.h"
#include "slideshow/bitmap_fixtures.h"

namespace glimmer::test {
namespace {

constexpr int kScreenWidth = 40;
constexpr int kScreenHeight = 30;
constexpr Pixel32 kBack = 0xFF202020;
constexpr Pixel32 kRed = 0xFFFF0000;
constexpr Pixel32 kGreen = 0xFF00FF00;
constexpr Pixel32 kBlue = 0xFF0000FF;
constexpr Pixel32 kYellow = 0xFFFFFF00;

// Left half red, right half green: shows where the picture went and which way round it is.
Bitmap32 halves(int width, int height) {
  Bitmap32 picture = filled(width, height, kGreen);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width / 2; ++x) picture.setPixel(x, y, kRed);
  }
  return picture;
}

// The smallest rectangle holding every pixel that is not the background.
Rect paintedArea(const Bitmap32& bitmap) {
  Rect area{bitmap.width(), bitmap.height(), 0, 0};
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      if (bitmap.pixel(x, y) == kBack) continue;
      area = {std::min(area.left, x), std::min(area.top, y), std::max(area.right, x + 1),
              std::max(area.bottom, y + 1)};
    }
  }
  return area;
}

Rect onScreen(const Rect& rect) {
  return {std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, kScreenWidth),
          std::min(rect.bottom, kScreenHeight)};
}

std::size_t countPixels(const Bitmap32& bitmap, Pixel32 value) {
  return static_cast<std::size_t>(std::ranges::count(bitmap.pixels(), value));
}

std::vector<std::string> filesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::ranges::sort(names);
  return names;
}

TItemRecord itemWith(std::string extension) {
  TItemRecord item;
  item.Extension = std::move(extension);
  return item;
}

// A saver package written to disk and read back, with a composer over it.
class ComposerHarness {
 public:
  ComposerHarness() { std::filesystem::create_directory(dir_ / "tmp"); }

  PackageContents contents;
  std::optional<Bitmap32> logo;
  // As a headless run does; the windowed front ends write movies on a worker.
  bool waitForMovies = true;

  void addItem(TItemRecord item, Bytes data, bool pack = true) {
    contents.items.push_back({std::move(item), std::move(data), pack});
  }
  void addItemWithoutData(TItemRecord item) {
    contents.items.push_back({std::move(item), std::nullopt, false});
  }
  void addMask(std::uint8_t format, Bytes data) {
    TMaskRecord mask;
    mask.Format = format;
    contents.masks.push_back({mask, std::move(data), true});
  }

  ItemComposer& composer() {
    if (!composer_) {
      package_ = readSaverPackage(writeSaver(dir_, contents), PackageReadForm::Slideshow);
      composer_.emplace(package_, tempFolder(), [](int n) { return n - 1; });
      composer_->waitForMovies(waitForMovies);
    }
    return *composer_;
  }

  ComposedItem show(std::int32_t index, int width = kScreenWidth, int height = kScreenHeight) {
    background_ = filled(kScreenWidth, kScreenHeight, kBack);
    const auto paintBackground = [this](Bitmap32& target) {
      const Rect shared{0, 0, std::min(target.width(), background_.width()),
                        std::min(target.height(), background_.height())};
      if (!shared.isEmpty()) surfaceCopy(target, shared, background_, shared);
    };
    return composer().LoadImage(index, {width, height, paintBackground, &logo});
  }

  std::string tempFolder() const { return (dir_ / "tmp").string() + "/"; }
  std::vector<std::string> tempFiles() const { return filesIn(dir_ / "tmp"); }

 private:
  ScratchDir dir_;
  SaverPackage package_;
  Bitmap32 background_;
  std::optional<ItemComposer> composer_;
};

// Asks for an item until its worker has written (or decoded) it (ten seconds at most).
ComposedItem showOnceWritten(ComposerHarness& harness, std::int32_t index) {
  ComposedItem shown = harness.show(index);
  for (int attempt = 0; attempt < 2000 && shown.deferred; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    shown = harness.show(index);
  }
  return shown;
}

struct PlacementCase {
  const char* name;
  std::int32_t stretchSetting;
  std::int32_t itemStretch;
  int pictureWidth, pictureHeight;
  Rect expected;
};

class ComposerPlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(ComposerPlacementTest, PicturePixelsLandInTheCodesRectangle) {
  const PlacementCase& c = GetParam();
  ComposerHarness harness;
  harness.contents.trailer.Stretch = c.stretchSetting;
  TItemRecord item = itemWith(".png");
  item.ItemStretch = c.itemStretch;
  harness.addItem(item, encodePng(halves(c.pictureWidth, c.pictureHeight)));

  const ComposedItem shown = harness.show(0);
  ASSERT_TRUE(shown.composed);
  EXPECT_EQ(shown.kind, ItemKind::StillPicture);
  EXPECT_EQ(harness.composer().ItemRect, c.expected);
  ASSERT_EQ(shown.picture.width(), kScreenWidth);
  ASSERT_EQ(shown.picture.height(), kScreenHeight);
  EXPECT_EQ(paintedArea(shown.picture), onScreen(c.expected));

  const int middleRow = (std::max(c.expected.top, 0) + std::min(c.expected.bottom, 30)) / 2;
  const int leftQuarter = c.expected.left + c.expected.width() / 4;
  const int rightQuarter = c.expected.left + 3 * c.expected.width() / 4;
  if (leftQuarter >= 0) {
    EXPECT_EQ(shown.picture.pixel(leftQuarter, middleRow), kRed);
  }
  if (rightQuarter < kScreenWidth) {
    EXPECT_EQ(shown.picture.pixel(rightQuarter, middleRow), kGreen);
  }
}

// Screen 40 x 30; Random(n) answers n - 1.
INSTANTIATE_TEST_SUITE_P(
    Codes, ComposerPlacementTest,
    testing::Values(PlacementCase{"FitTall", 0, -1, 20, 20, {5, 0, 35, 30}},
                    PlacementCase{"FitWide", 0, -1, 80, 40, {0, 5, 40, 25}},
                    PlacementCase{"Stretch", 1, -1, 10, 6, {0, 0, 40, 30}},
                    PlacementCase{"NaturalCentred", 2, -1, 10, 6, {15, 12, 25, 18}},
                    PlacementCase{"NaturalCentredCut", 2, -1, 60, 50, {-10, -10, 50, 40}},
                    PlacementCase{"NaturalRandom", 3, -1, 10, 6, {29, 23, 39, 29}},
                    PlacementCase{"ShrinkLarge", 4, -1, 80, 40, {0, 5, 40, 25}},
                    PlacementCase{"ShrinkSmall", 4, -1, 10, 6, {15, 12, 25, 18}},
                    PlacementCase{"ShrinkSmallRandom", 5, -1, 10, 6, {29, 23, 39, 29}},
                    PlacementCase{"ShrinkLargeRandom", 5, -1, 80, 40, {0, 9, 40, 29}},
                    PlacementCase{"ItemCodeOverridesSetting", 2, 1, 10, 6, {0, 0, 40, 30}},
                    PlacementCase{"UnknownItemCodeFitsAtRandom", 1, 7, 20, 20, {9, 0, 39, 30}}),
    [](const testing::TestParamInfo<PlacementCase>& caseInfo) {
      return std::string(caseInfo.param.name);
    });

struct FormatCase {
  const char* extension;
  std::function<Bytes(const Bitmap32&)> encode;
};

TEST(ItemComposer, EveryStillFormatIsDecodedAndItsTemporaryFileDeleted) {
  const std::vector<FormatCase> formats = {
      {".png", [](const Bitmap32& b) { return encodePng(b); }},
      {".BMP", [](const Bitmap32& b) { return encodeBmp(b); }},
      {".jpg", [](const Bitmap32& b) { return encodeJpeg(b, 90); }},
      {".tif", [](const Bitmap32& b) { return encodeTiff(b, false); }},
  };
  for (const FormatCase& format : formats) {
    SCOPED_TRACE(format.extension);
    ComposerHarness harness;
    harness.contents.trailer.Stretch = 2;
    harness.addItem(itemWith(format.extension), format.encode(halves(16, 8)));
    const ComposedItem shown = harness.show(0);
    ASSERT_TRUE(shown.composed);
    EXPECT_EQ(harness.composer().ItemRect, (Rect{12, 11, 28, 19}));
    EXPECT_EQ(paintedArea(shown.picture), (Rect{12, 11, 28, 19}));
    EXPECT_TRUE(harness.tempFiles().empty());
  }
}

TEST(ItemComposer, ScalingCodesDecodeNearScreenSizeNaturalSizeCodesDoNot) {
  // JPEGs eight times the screen: the fitting codes may take the decoder's 1/8 scale, the
  // natural-size codes must keep every pixel. Placement follows the natural size either way. A
  // wide picture fitted to the screen is drawn only a few rows high, which 1/8 still covers.
  const Bytes jpeg = encodeJpeg(halves(320, 240), 90);
  const Bytes wideJpeg = encodeJpeg(halves(640, 60), 90);
  struct Case {
    std::int32_t code;
    const Bytes* file;
    int decodedWidth;
    Rect placed;
  };
  for (const Case& c :
       {Case{0, &jpeg, 40, {0, 0, 40, 30}}, Case{1, &jpeg, 40, {0, 0, 40, 30}},
        Case{4, &jpeg, 40, {0, 0, 40, 30}}, Case{2, &jpeg, 320, {-140, -105, 180, 135}},
        Case{0, &wideJpeg, 80, {0, 14, 40, 16}}, Case{4, &wideJpeg, 80, {0, 13, 40, 17}}}) {
    SCOPED_TRACE(c.code);
    ComposerHarness harness;
    harness.contents.trailer.Stretch = c.code;
    harness.addItem(itemWith(".jpg"), *c.file);
    ASSERT_TRUE(harness.show(0).composed);
    EXPECT_EQ(harness.composer().ItemRect, c.placed);

    ScratchDir dir;
    writeFileBytes(dir / "item.jpg", *c.file);
    const ItemDecodeKey key{0, c.code, kScreenWidth, kScreenHeight, false, 0};
    EXPECT_EQ(decodeItemFile(dir / "item.jpg", key, {}).bitmap.width(), c.decodedWidth);
  }
}

TEST(ItemComposer, MaskShowsThePictureWhereItIsWhite) {
  Bitmap32 mask = filled(10, 6, 0xFF000000);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 5; ++x) mask.setPixel(x, y, 0xFFFFFFFF);
  }
  GifImage gifMask;
  gifMask.width = 10;
  gifMask.height = 6;
  GifFrame frame;
  frame.bounds = {0, 0, 10, 6};
  frame.colors.assign(256, 0xFF000000);
  frame.colors[1] = 0xFFFFFFFF;
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 10; ++x) frame.indices.push_back(x < 5 ? 1 : 0);
  }
  gifMask.frames.push_back(frame);

  const std::vector<std::pair<std::uint8_t, Bytes>> masks = {
      {0, encodeBmp(mask)}, {1, encodePng(mask)}, {2, encodeGif(gifMask)}};
  // Written where the item is composed (a headless run), or, where input must go on, the picture
  // and the mask written on workers and the item deferred until both are there.
  for (const bool onWorkers : {false, true}) {
    for (const auto& [format, bytes] : masks) {
      SCOPED_TRACE(testing::Message()
                   << static_cast<int>(format) << (onWorkers ? " on workers" : ""));
      ComposerHarness harness;
      harness.waitForMovies = !onWorkers;
      harness.contents.trailer.Stretch = 1;
      TItemRecord item = itemWith(".png");
      item.MaskIndex = 0;
      harness.addItem(item, encodePng(filled(10, 6, kRed)));
      harness.addMask(format, bytes);
      if (onWorkers) {
        EXPECT_TRUE(harness.show(0).deferred) << "the files were written on the UI thread";
      }
      const ComposedItem shown = showOnceWritten(harness, 0);
      ASSERT_TRUE(shown.composed);
      EXPECT_EQ(shown.picture.pixel(5, 15), kRed);
      EXPECT_EQ(shown.picture.pixel(34, 15), kBack);
      EXPECT_TRUE(harness.tempFiles().empty());
    }
  }
}

TEST(ItemComposer, MaskThatCannotBeReadHidesThePicture) {
  ComposerHarness harness;
  harness.contents.trailer.Stretch = 1;
  TItemRecord missing = itemWith(".png");
  missing.MaskIndex = 3;  // beyond the mask table
  harness.addItem(missing, encodePng(filled(10, 6, kRed)));
  TItemRecord damaged = itemWith(".png");
  damaged.MaskIndex = 0;
  harness.addItem(damaged, encodePng(filled(10, 6, kRed)));
  harness.addMask(1, bytesOf("not a picture"));

  for (const std::int32_t index : {0, 1}) {
    const ComposedItem shown = harness.show(index);
    ASSERT_TRUE(shown.composed);
    EXPECT_EQ(countPixels(shown.picture, kBack), std::size_t{kScreenWidth * kScreenHeight});
  }
  EXPECT_TRUE(harness.tempFiles().empty());
}

TEST(ItemComposer, FilterBitsTurnThePicture) {
  // Red top-left quadrant on green: each filter moves the red corner somewhere else.
  Bitmap32 picture = filled(10, 6, kGreen);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) picture.setPixel(x, y, kRed);
  }
  struct Case {
    std::int32_t filter;
    int redX, redY;
  };
  for (const Case& c : {Case{0, 5, 5}, Case{1, 34, 5}, Case{2, 5, 24}, Case{3, 34, 24}}) {
    SCOPED_TRACE(c.filter);
    ComposerHarness harness;
    harness.contents.trailer.Stretch = 1;
    TItemRecord item = itemWith(".png");
    item.ImageFilter = c.filter;
    harness.addItem(item, encodePng(picture));
    const ComposedItem shown = harness.show(0);
    ASSERT_TRUE(shown.composed);
    EXPECT_EQ(shown.picture.pixel(c.redX, c.redY), kRed);
    EXPECT_EQ(shown.picture.pixel(kScreenWidth - 1 - c.redX, kScreenHeight - 1 - c.redY), kGreen);
  }

  ComposerHarness grey;
  grey.contents.trailer.Stretch = 1;
  TItemRecord item = itemWith(".png");
  item.ImageFilter = 4;
  grey.addItem(item, encodePng(picture));
  const ComposedItem shown = grey.show(0);
  ASSERT_TRUE(shown.composed);
  for (const Pixel32 pixel : shown.picture.pixels()) {
    ASSERT_EQ(pixel & 0xFF, (pixel >> 8) & 0xFF);
    ASSERT_EQ(pixel & 0xFF, (pixel >> 16) & 0xFF);
  }
}

TEST(ItemComposer, CaptionAndLogoAreDrawnOverThePicture) {
  ComposerHarness harness;
  harness.contents.trailer.Stretch = 1;
  harness.contents.trailer.LogoPosition = 1;  // top right
  harness.logo = filled(4, 4, kBlue);
  TItemRecord captioned = itemWith(".png");
  captioned.CaptionText = "Caf\xE9 au lait";  // Windows-1252 bytes
  captioned.CaptionBackColor = colorValueOf(255, 255, 0);
  captioned.CaptionColor = colorValueOf(0, 0, 0);
  captioned.CaptionFontSize = 8;
  captioned.CaptionPosition = 3;  // bottom left
  harness.addItem(captioned, encodePng(filled(10, 6, kRed)));
  harness.addItem(itemWith(".png"), encodePng(filled(10, 6, kRed)));

  const ComposedItem withCaption = harness.show(0);
  ASSERT_TRUE(withCaption.composed);
  EXPECT_EQ(withCaption.picture.pixel(kScreenWidth - 1, 0), kBlue);
  EXPECT_EQ(withCaption.picture.pixel(0, kScreenHeight - 1), kYellow);
  EXPECT_EQ(withCaption.picture.pixel(0, 0), kRed);

  const ComposedItem without = harness.show(1);
  ASSERT_TRUE(without.composed);
  EXPECT_EQ(without.picture.pixel(kScreenWidth - 1, 0), kBlue);
  EXPECT_EQ(countPixels(without.picture, kYellow), 0u);
  EXPECT_EQ(countPixels(without.picture, kRed) + countPixels(without.picture, kBlue),
            std::size_t{kScreenWidth * kScreenHeight});
}

TEST(ItemComposer, TransparentGifShowsTheBackgroundAndKeepsItsAnimator) {
  GifImage gif;
  gif.width = 10;
  gif.height = 6;
  GifFrame frame;
  frame.bounds = {0, 0, 10, 6};
  frame.colors.assign(256, 0xFF000000);
  frame.colors[1] = kRed;
  frame.colors[2] = kBlue;
  frame.transparentIndex = 2;
  frame.delayMs = 100;
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 10; ++x) frame.indices.push_back(x < 5 ? 1 : 2);
  }
  gif.frames = {frame, frame};

  ComposerHarness harness;
  harness.contents.trailer.Stretch = 1;
  TItemRecord item = itemWith(".gif");
  item.CaptionText = "x";
  item.CaptionBackColor = colorValueOf(255, 255, 0);
  item.CaptionFontSize = 6;
  item.CaptionPosition = 4;  // bottom right, clear of the sampled pixels
  harness.addItem(item, encodeGif(gif));

  const ComposedItem shown = harness.show(0);
  ASSERT_TRUE(shown.composed);
  EXPECT_EQ(shown.kind, ItemKind::AnimatedGif);
  EXPECT_EQ(shown.picture.pixel(5, 15), kRed);
  EXPECT_EQ(shown.picture.pixel(34, 15), kBack);
  EXPECT_EQ(countPixels(shown.picture, kBlue), 0u);
  ASSERT_NE(shown.gifAnimator, nullptr);
  EXPECT_EQ(shown.gifAnimator->image().frameCount(), 2);
  // The frames' background: background and caption, no picture.
  ASSERT_EQ(shown.gifBackground.width(), kScreenWidth);
  EXPECT_EQ(countPixels(shown.gifBackground, kRed), 0u);
  EXPECT_GT(countPixels(shown.gifBackground, kYellow), 0u);
  EXPECT_TRUE(harness.tempFiles().empty());
}

TEST(ItemComposer, FirstItemIsPaintedDirectlyThenTransitionsWithTheirEffects) {
  ComposerHarness harness;
  harness.contents.strings.EffectSet = "\x05\x07";
  harness.contents.trailer.EffectSpeed = 3;
  harness.addItem(itemWith(".png"), encodePng(filled(4, 4, kRed)));
  TItemRecord own = itemWith(".png");
  own.ItemEffect = "\x0C";
  own.ItemEffectSpeed = 8;
  own.EnterSoundIndex = 2;
  harness.addItem(own, encodePng(filled(4, 4, kRed)));

  const ComposedItem first = harness.show(0);
  ASSERT_TRUE(first.composed);
  EXPECT_FALSE(first.transitionWanted);
  EXPECT_EQ(first.effectSet, "\x05\x07");
  EXPECT_EQ(first.effectSpeed, 3);
  EXPECT_EQ(first.enterSoundIndex, -1);
  EXPECT_FALSE(harness.composer().PaintNextDirectly);

  const ComposedItem second = harness.show(1);
  ASSERT_TRUE(second.composed);
  EXPECT_TRUE(second.transitionWanted);
  EXPECT_EQ(second.effectSet, "\x0C");
  EXPECT_EQ(second.effectSpeed, 8);
  EXPECT_EQ(second.enterSoundIndex, 2);
  EXPECT_EQ(harness.composer().CurrentImageIndex, 1);
  EXPECT_EQ(harness.composer().CurrentItemIndex, 1);
}

TEST(ItemComposer, MutedSaverPlaysNoEnterSound) {
  ComposerHarness harness;
  harness.contents.trailer.Mute = true;
  TItemRecord item = itemWith(".png");
  item.EnterSoundIndex = 0;
  harness.addItem(item, encodePng(filled(4, 4, kRed)));
  const ComposedItem shown = harness.show(0);
  ASSERT_TRUE(shown.composed);
  EXPECT_EQ(shown.enterSoundIndex, -1);
}

TEST(ItemComposer, VideoAndFlashItemsOnlyReportTheirKindAndFile) {
  ComposerHarness harness;
  harness.addItem(itemWith(".png"), encodePng(filled(4, 4, kRed)));
  harness.addItem(itemWith(".wmv"), bytesOf("video bytes"));
  harness.addItem(itemWith(".SWF"), bytesOf("flash bytes"), false);
  ASSERT_TRUE(harness.show(0).composed);
  const Rect stillRect = harness.composer().ItemRect;

  const std::vector<std::pair<std::int32_t, ItemKind>> media = {{1, ItemKind::Video},
                                                                {2, ItemKind::FlashMovie}};
  for (const auto& [index, kind] : media) {
    const ComposedItem shown = harness.show(index);
    ASSERT_TRUE(shown.composed);
    EXPECT_EQ(shown.kind, kind);
    EXPECT_TRUE(shown.picture.empty());
    // The player reads the file, so it stays.
    ASSERT_TRUE(std::filesystem::exists(shown.mediaFile));
    EXPECT_EQ(readFileBytes(shown.mediaFile), bytesOf(index == 1 ? "video bytes" : "flash bytes"));
    // The item becomes the current one only once its player has started.
    EXPECT_EQ(harness.composer().CurrentImageIndex, 0);
    EXPECT_EQ(harness.composer().CurrentItemIndex, 0);
    EXPECT_EQ(harness.composer().ItemRect, stillRect);
  }
  EXPECT_EQ(harness.tempFiles(), (std::vector<std::string>{"SSIMG.SWF", "SSIMG.wmv"}));
}

// A movie shown again while its file is in place as written is not written again (a large movie
// would otherwise be written anew at every round); a changed or removed file is, and so is
// another movie of the same name.
TEST(ItemComposer, AMovieAlreadyWrittenForThisRunIsNotWrittenAgain) {
  ComposerHarness harness;
  harness.addItem(itemWith(".SWF"), bytesOf("first movie"));
  harness.addItem(itemWith(".SWF"), bytesOf("other movie"));
  const std::filesystem::path file = harness.show(0).mediaFile;
  // A second name for the file: a new file renamed into place leaves it behind.
  const std::filesystem::path witness = file.parent_path() / "witness";
  std::filesystem::create_hard_link(file, witness);
  // Wine counts no links; there the second name only shows the file's content.
  const bool linksCounted = std::filesystem::hard_link_count(file) == 2u;
  EXPECT_EQ(harness.show(0).mediaFile, file);
  if (linksCounted) {
    EXPECT_EQ(std::filesystem::hard_link_count(file), 2u)
        << "the unchanged movie was written again";
  }

  writeFileBytes(file, bytesOf("changed by someone"));
  harness.show(0);
  EXPECT_EQ(readFileBytes(file), bytesOf("first movie"));
  std::filesystem::remove(file);
  harness.show(0);
  EXPECT_EQ(readFileBytes(file), bytesOf("first movie"));
  harness.show(1);
  EXPECT_EQ(readFileBytes(file), bytesOf("other movie"));
}

// A picture on screen, a movie next, movies written on a worker as in the windowed front ends.
void showPictureBeforeAMovieOnAWorker(ComposerHarness& harness) {
  harness.waitForMovies = false;
  harness.addItem(itemWith(".png"), encodePng(filled(4, 4, kRed)));
  harness.addItem(itemWith(".SWF"), bytesOf("flash bytes"));
  ASSERT_TRUE(showOnceWritten(harness, 0).composed);
}

// Where input must go on, a movie's file is written on a worker: the item is deferred until it is
// there, then shown from it; the file written ahead goes to the item's own name.
TEST(ItemComposer, AMovieIsWrittenOnAWorkerAndDeferredUntilItIsThere) {
  ComposerHarness harness;
  showPictureBeforeAMovieOnAWorker(harness);
  const ComposedItem first = harness.show(1);
  EXPECT_TRUE(first.deferred);
  EXPECT_FALSE(first.composed);
  const ComposedItem shown = showOnceWritten(harness, 1);
  ASSERT_TRUE(shown.composed);
  EXPECT_EQ(shown.kind, ItemKind::FlashMovie);
  EXPECT_EQ(readFileBytes(shown.mediaFile), bytesOf("flash bytes"));
  EXPECT_EQ(shown.mediaFile.filename(), "SSIMG.SWF");
  EXPECT_EQ(harness.tempFiles(), std::vector<std::string>{"SSIMG.SWF"});
  // Unchanged, it is shown again at once.
  EXPECT_TRUE(harness.show(1).composed);
}

// Written ahead while the item before it shows; another item shown instead stops the writing
// and leaves nothing of it.
TEST(ItemComposer, AMovieWrittenAheadIsReadyAtItsTurnOrDropped) {
  ComposerHarness harness;
  showPictureBeforeAMovieOnAWorker(harness);
  harness.composer().decodeAhead(1, kScreenWidth, kScreenHeight);
  const ComposedItem shown = showOnceWritten(harness, 1);
  ASSERT_TRUE(shown.composed);
  EXPECT_EQ(readFileBytes(shown.mediaFile), bytesOf("flash bytes"));

  std::filesystem::remove(shown.mediaFile);
  harness.composer().decodeAhead(1, kScreenWidth, kScreenHeight);
  ASSERT_TRUE(showOnceWritten(harness, 0).composed);
  EXPECT_EQ(harness.tempFiles(), std::vector<std::string>{});
}

TEST(ItemComposer, DamagedItemLeavesThePreviousStateAndNoFile) {
  Bytes truncatedPng = encodePng(halves(10, 6));
  truncatedPng.resize(truncatedPng.size() / 2);
  Bytes hugeBmp = encodeBmp(halves(2, 2));
  hugeBmp[18] = 0xFF;  // width 0x7FFFFFFF-ish
  hugeBmp[21] = 0x7F;

  ComposerHarness harness;
  harness.contents.trailer.Stretch = 0;
  harness.addItem(itemWith(".png"), encodePng(halves(10, 6)));
  harness.addItem(itemWith(".png"), bytesOf("not a picture at all"));
  harness.addItem(itemWith(".png"), truncatedPng);
  harness.addItem(itemWith(".bmp"), hugeBmp);
  harness.addItem(itemWith(".gif"), bytesOf("GIF89a"));
  harness.addItem(itemWith(".jpg"), bytesOf("\xFF\xD8\xFF"));
  TItemRecord outside = itemWith(".png");
  outside.DataOffset = 1 << 30;
  outside.DataSize = 100;
  harness.addItemWithoutData(outside);
  const std::int32_t damagedCount = 6;

  // Before any item: nothing shown, the next good item still comes without a transition.
  for (std::int32_t index = 1; index <= damagedCount; ++index) {
    EXPECT_FALSE(harness.show(index).composed) << index;
  }
  EXPECT_TRUE(harness.composer().PaintNextDirectly);
  EXPECT_EQ(harness.composer().CurrentImageIndex, -1);

  ASSERT_TRUE(harness.show(0).composed);
  const Rect rect = harness.composer().ItemRect;
  for (std::int32_t index = 1; index <= damagedCount; ++index) {
    SCOPED_TRACE(index);
    EXPECT_FALSE(harness.show(index).composed);
    EXPECT_EQ(harness.composer().CurrentImageIndex, 0);
    EXPECT_EQ(harness.composer().CurrentItemIndex, 0);
    EXPECT_EQ(harness.composer().ItemRect, rect);
    EXPECT_TRUE(harness.tempFiles().empty());
  }
}

TEST(ItemComposer, IndexesOutsideTheTableAndEmptyScreensComposeNothing) {
  ComposerHarness harness;
  harness.addItem(itemWith(".png"), encodePng(filled(4, 4, kRed)));
  EXPECT_FALSE(harness.show(-1).composed);
  EXPECT_FALSE(harness.show(1).composed);
  EXPECT_FALSE(harness.show(0, 0, 0).composed);
  EXPECT_TRUE(harness.composer().PaintNextDirectly);
  EXPECT_TRUE(harness.tempFiles().empty());
}

}  // namespace
}  // namespace glimmer::test

namespace glimmer::test {
namespace {

TEST(ItemComposer, ExtremeRecordFieldsStillComposeTheItem) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  ComposerHarness harness;
  harness.contents.trailer.Stretch = kMin;
  harness.contents.trailer.LogoOffsetX = kMax;
  harness.contents.trailer.LogoOffsetY = kMin;
  harness.logo = filled(4, 4, kBlue);
  TItemRecord item = itemWith(".png");
  item.CaptionText = "caption\r\nsecond line";
  item.CaptionFontSize = kMax;
  item.CaptionX = kMin;
  item.CaptionY = kMax;
  item.CaptionPosition = kMax;
  item.CaptionFontStyle = -1;
  item.CaptionFontName = std::string(31, '\xFF');
  item.ImageFilter = kMin;
  item.EnterSoundIndex = kMax;
  harness.addItem(item, encodePng(filled(7, 5, kRed)));

  const ComposedItem shown = harness.show(0);
  ASSERT_TRUE(shown.composed);
  EXPECT_EQ(shown.picture.width(), kScreenWidth);
  EXPECT_EQ(shown.enterSoundIndex, kMax);
}

}  // namespace
}  // namespace glimmer::test

namespace glimmer::test {
namespace {

GifImage twoFrameGif() {
  GifImage gif;
  gif.width = 10;
  gif.height = 6;
  GifFrame frame;
  frame.bounds = {0, 0, 10, 6};
  frame.colors.assign(256, 0xFF000000);
  frame.colors[1] = kRed;
  frame.colors[2] = kBlue;
  frame.transparentIndex = 2;
  frame.delayMs = 100;
  for (int i = 0; i < 60; ++i) frame.indices.push_back(i % 3 == 0 ? 1 : 2);
  gif.frames = {frame, frame};
  return gif;
}

// What a composed item leaves behind for the screen and for the later steps.
struct ShownState {
  bool composed = false;
  std::vector<Pixel32> screen;
  Rect itemRect;
  std::int32_t currentImage = -1;
  bool animated = false;

  bool operator==(const ShownState&) const = default;
};

ShownState stateAfter(ComposerHarness& harness, const ComposedItem& shown) {
  return {shown.composed, pixelsOf(shown.picture), harness.composer().ItemRect,
          harness.composer().CurrentImageIndex, shown.gifAnimator != nullptr};
}

struct AheadCase {
  const char* name;
  std::string extension;
  std::function<Bytes()> data;
  // What the worker is given: an item and a screen size, which need not be what is shown.
  std::int32_t aheadIndex = 1;
  int aheadWidth = kScreenWidth;
};

class DecodeAheadTest : public testing::TestWithParam<AheadCase> {};

// Item 0 is shown, item 1 is decoded ahead as the tick before it asks, then item 1 is shown: the
// result is the one of a composer that decodes item 1 only when showing it, failures included.
TEST_P(DecodeAheadTest, ShowsWhatDecodingAtTheTickShows) {
  const AheadCase& c = GetParam();
  const auto prepare = [&c](ComposerHarness& harness) {
    harness.contents.trailer.Stretch = 0;
    harness.addItem(itemWith(".png"), encodePng(halves(12, 9)));
    harness.addItem(itemWith(c.extension), c.data());
    harness.addItem(itemWith(".bmp"), encodeBmp(halves(5, 9)));
  };
  ComposerHarness atTick;
  prepare(atTick);
  ASSERT_TRUE(atTick.show(0).composed);
  const ShownState expected = stateAfter(atTick, atTick.show(1));

  ComposerHarness ahead;
  prepare(ahead);
  ASSERT_TRUE(ahead.show(0).composed);
  ahead.composer().decodeAhead(c.aheadIndex, c.aheadWidth, kScreenHeight);
  EXPECT_EQ(stateAfter(ahead, ahead.show(1)), expected);
  EXPECT_TRUE(ahead.tempFiles().empty());
  // The next item after it is unaffected by what the worker held.
  ahead.composer().decodeAhead(2, kScreenWidth, kScreenHeight);
  EXPECT_EQ(stateAfter(ahead, ahead.show(2)), stateAfter(atTick, atTick.show(2)));
  EXPECT_TRUE(ahead.tempFiles().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Items, DecodeAheadTest,
    testing::Values(
        AheadCase{"Png", ".png", [] { return encodePng(halves(30, 10)); }},
        AheadCase{"Jpeg", ".jpg", [] { return encodeJpeg(halves(64, 48), 90); }},
        AheadCase{"Bmp", ".BMP", [] { return encodeBmp(halves(7, 3)); }},
        AheadCase{"Tiff", ".tif", [] { return encodeTiff(halves(8, 8), false); }},
        AheadCase{"Gif", ".gif", [] { return encodeGif(twoFrameGif()); }},
        AheadCase{"NotAPicture", ".png", [] { return bytesOf("not a picture at all"); }},
        AheadCase{"TruncatedJpeg", ".jpg", [] { return bytesOf("\xFF\xD8\xFF"); }},
        AheadCase{"EmptyGif", ".gif", [] { return bytesOf("GIF89a"); }},
        AheadCase{"AnotherItemAhead", ".png", [] { return encodePng(halves(30, 10)); }, 2},
        AheadCase{"ItemAheadForAnotherScreen", ".png", [] { return encodePng(halves(30, 10)); }, 1,
                  kScreenWidth * 2}),
    [](const testing::TestParamInfo<AheadCase>& caseInfo) {
      return std::string(caseInfo.param.name);
    });

TEST(DecodeAhead, CancellingLeavesNoFileOfTheItemBehind) {
  ComposerHarness harness;
  harness.addItem(itemWith(".png"), encodePng(halves(12, 9)));
  harness.addItem(itemWith(".png"), encodePng(halves(1200, 900)));
  harness.composer().decodeAhead(1, kScreenWidth, kScreenHeight);
  harness.composer().cancelDecodeAhead();
  EXPECT_EQ(harness.tempFiles(), std::vector<std::string>{});
}

TEST(DecodeAhead, AnItemHeldAheadIsDroppedWhenAMovieComesFirst) {
  ComposerHarness harness;
  harness.addItem(itemWith(".png"), encodePng(halves(12, 9)));
  harness.addItem(itemWith(".avi"), bytesOf("RIFF"));
  harness.composer().decodeAhead(0, kScreenWidth, kScreenHeight);
  EXPECT_EQ(harness.show(1).kind, ItemKind::Video);
  EXPECT_EQ(harness.tempFiles(), std::vector<std::string>{"SSIMG.avi"});
}

}  // namespace
}  // namespace glimmer::test
