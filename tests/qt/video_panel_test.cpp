// A real video through Qt Multimedia: the movie panel, placed for an empty rectangle at the start
// while the stream still loads, moves to the video's own size once the player knows it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/app/window/video_item.h"
#include "core/pictures/picture_writers.h"
#include "qt/painted_video.h"
#include "qt/qt_media_players.h"
#include "qt/qt_movie_panel.h"
#include "qt/qt_timer_factory.h"
#include "qt/video_output_choice.h"
#include "support/test_support.h"

namespace glimmer {
namespace {

constexpr int GuardMs = 30000;

class AviWriter {
 public:
  void fourcc(std::string_view code) { bytes.insert(bytes.end(), code.begin(), code.end()); }
  void u32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
      bytes.push_back(static_cast<std::uint8_t>(value >> shift));
  }
  void u16(std::uint16_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
  }
  // Starts a chunk or list and returns where its size goes.
  std::size_t open(std::string_view code) {
    fourcc(code);
    u32(0);
    return bytes.size() - 4;
  }
  void close(std::size_t sizeAt) {
    if (bytes.size() % 2 != 0) bytes.push_back(0);
    const auto size = static_cast<std::uint32_t>(bytes.size() - sizeAt - 4);
    for (int i = 0; i < 4; ++i)
      bytes[sizeAt + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(size >> (8 * i));
  }
  std::vector<std::uint8_t> bytes;
};

// A motion-JPEG AVI of `frameCount` grey frames at 10 frames a second.
std::vector<std::uint8_t> mjpegAvi(int width, int height, int frameCount) {
  Bitmap32 picture(width, height);
  for (Pixel32& pixel : picture.pixels()) pixel = 0xFF808080;
  const std::vector<std::uint8_t> frame = encodeJpeg(picture, 80);
  const auto w = static_cast<std::uint32_t>(width);
  const auto h = static_cast<std::uint32_t>(height);
  const auto frames = static_cast<std::uint32_t>(frameCount);

  AviWriter avi;
  const std::size_t riff = avi.open("RIFF");
  avi.fourcc("AVI ");
  const std::size_t headers = avi.open("LIST");
  avi.fourcc("hdrl");
  const std::size_t main = avi.open("avih");
  for (std::uint32_t value : {100000u, 0u, 0u, 0x10u, frames, 0u, 1u, 0u, w, h, 0u, 0u, 0u, 0u})
    avi.u32(value);
  avi.close(main);
  const std::size_t stream = avi.open("LIST");
  avi.fourcc("strl");
  const std::size_t streamHeader = avi.open("strh");
  avi.fourcc("vids");
  avi.fourcc("MJPG");
  for (std::uint32_t value : {0u, 0u, 0u, 1u, 10u, 0u, frames, 0u, 0xFFFFFFFFu, 0u}) avi.u32(value);
  for (std::uint16_t value : {std::uint16_t{0}, std::uint16_t{0}, static_cast<std::uint16_t>(w),
                              static_cast<std::uint16_t>(h)})
    avi.u16(value);
  avi.close(streamHeader);
  const std::size_t format = avi.open("strf");
  for (std::uint32_t value : {40u, w, h}) avi.u32(value);
  avi.u16(1);
  avi.u16(24);
  avi.fourcc("MJPG");
  for (std::uint32_t value : {w * h * 3, 0u, 0u, 0u, 0u}) avi.u32(value);
  avi.close(format);
  avi.close(stream);
  avi.close(headers);

  const std::size_t movie = avi.open("LIST");
  const std::size_t movieStart = avi.bytes.size();
  avi.fourcc("movi");
  std::vector<std::uint32_t> offsets;
  for (int i = 0; i < frameCount; ++i) {
    offsets.push_back(static_cast<std::uint32_t>(avi.bytes.size() - movieStart));
    const std::size_t chunk = avi.open("00dc");
    avi.bytes.insert(avi.bytes.end(), frame.begin(), frame.end());
    avi.close(chunk);
  }
  avi.close(movie);
  const std::size_t index = avi.open("idx1");
  for (std::uint32_t offset : offsets) {
    avi.fourcc("00dc");
    avi.u32(0x10);
    avi.u32(offset);
    avi.u32(static_cast<std::uint32_t>(frame.size()));
  }
  avi.close(index);
  avi.close(riff);
  return avi.bytes;
}

QRect panelFor(int left, int top, int width, int height) {
  return {left, top, width, height};
}

TEST(QtVideoPanel, MovesToTheVideosOwnSizeOnceItIsKnown) {
  test::ScratchDir dir;
  test::writeFileBytes(dir / "clip.avi", mjpegAvi(64, 48, 20));
  QWidget window;
  window.resize(1024, 768);
  QtMoviePanel panel(window);
  QtMediaPlayers players;
  QtTimerFactory timers;
  VideoItem video(
      players, timers, panel, [](int) { return 0; }, [] {});
  // Centred at its natural size, on a 1024 x 768 screen; muted.
  video.start({dir / "clip.avi", 2, 3, true, 1024, 768});

  // The size counts the movie's last pixel, as the placement table does.
  const QRect expected = panelFor(480, 360, 65, 49);
  QElapsedTimer waited;
  waited.start();
  while (panel.widget().geometry() != expected && waited.elapsed() < GuardMs)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(panel.widget().geometry(), expected);
  video.stop();
}

// Without a hardware OpenGL the panel paints the frames itself, and they keep coming.
TEST(QtVideoPanel, PaintsTheFramesItselfWithoutOpenGl) {
  test::ScratchDir dir;
  test::writeFileBytes(dir / "clip.avi", mjpegAvi(64, 48, 30));
  QWidget window;
  window.resize(320, 240);
  window.show();
  QtMoviePanel panel(window, VideoOutputKind::PaintedFrames);
  ASSERT_NE(panel.paintedVideo(), nullptr);
  QtMediaPlayers players;
  QtTimerFactory timers;
  bool ended = false;
  VideoItem video(
      players, timers, panel, [](int) { return 0; }, [&] { ended = true; });
  video.start({dir / "clip.avi", 1, 3, true, 320, 240});

  QElapsedTimer waited;
  waited.start();
  while (!ended && waited.elapsed() < GuardMs)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_TRUE(ended) << "the three-second video never ended";
  EXPECT_GE(panel.paintedVideo()->framesPainted(), 3);
}

struct RendererCase {
  const char* renderer;
  bool software;
};

class RendererTest : public testing::TestWithParam<RendererCase> {};

TEST_P(RendererTest, SoftwareRasterisersAreKnownByName) {
  EXPECT_EQ(isSoftwareRenderer(GetParam().renderer), GetParam().software);
}

INSTANTIATE_TEST_SUITE_P(
    Names, RendererTest,
    testing::Values(RendererCase{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
                    RendererCase{"Software Rasterizer", true}, RendererCase{"softpipe", true},
                    RendererCase{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                    RendererCase{"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", false},
                    RendererCase{"", false}));

}  // namespace
}  // namespace glimmer
