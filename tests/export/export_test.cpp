// The video export, checked on the files it writes: what GStreamer's discoverer reads from them,
// their decoded pictures against the headless run's screens, their decoded sound.
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/graphics/bitmap_draw.h"
#include "core/package/package_writer.h"
#include "core/pictures/picture_loader.h"
#include "core/pictures/picture_writers.h"
#include "core/system/termination_signals.h"
#include "export/decoded_sound.h"
#include "export/gst_handles.h"
#include "export/run_export.h"
#include "headless/run_headless.h"
#include "support/program_run.h"
#include "support/test_support.h"
#include "video_probe.h"

namespace glimmer::test {
namespace {

constexpr int Fps = 10;
constexpr Size FrameSize{160, 120};
constexpr int MelodyMs = 1000;

void appendLe(std::vector<unsigned char>& bytes, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// A 440 Hz tone, 16-bit mono at 22050 Hz.
std::vector<unsigned char> toneWav(int milliseconds) {
  constexpr std::uint32_t rate = 22050;
  const auto samples = static_cast<std::uint32_t>(milliseconds) * rate / 1000;
  std::vector<unsigned char> bytes = {'R', 'I', 'F', 'F'};
  appendLe(bytes, 36 + samples * 2, 4);
  for (char c : std::string("WAVEfmt ")) bytes.push_back(static_cast<unsigned char>(c));
  for (std::uint32_t value : {16u, 1u | (1u << 16), rate, rate * 2, 2u | (16u << 16)})
    appendLe(bytes, value, 4);
  for (char c : std::string("data")) bytes.push_back(static_cast<unsigned char>(c));
  appendLe(bytes, samples * 2, 4);
  for (std::uint32_t i = 0; i < samples; ++i) {
    const double value = 0.5 * std::sin(2 * M_PI * 440.0 * i / rate);
    appendLe(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(value * 32767)), 2);
  }
  return bytes;
}

std::vector<unsigned char> picturePng(Pixel32 color, Pixel32 stripe) {
  Bitmap32 picture(80, 60);
  clearBitmap(picture, color);
  for (int y = 20; y < 30; ++y)
    for (int x = 0; x < 80; ++x) picture.setPixel(x, y, stripe);
  return encodePng(picture);
}

// Three pictures with quick transitions and one melody played once, like the demo saver.
class ExportFixture {
 public:
  explicit ExportFixture(int secondsPerItem = 1) {
    PackageContents contents;
    contents.trailer.Seconds = secondsPerItem;
    contents.trailer.EffectSpeed = 10;
    contents.trailer.ExitESC = true;
    contents.trailer.Stretch = 1;
    contents.strings.SaverName = "Export Test";
    contents.strings.EffectSet = std::string(1, '\x01');
    for (const auto& [color, stripe] : {std::pair{0xFFC03020u, 0xFFFFFFFFu},
                                        {0xFF2040C0u, 0xFFFFE000u},
                                        {0xFF30A040u, 0xFF000000u}}) {
      TItemRecord item;
      item.Extension = ".png";
      contents.items.push_back({item, picturePng(color, stripe), true});
    }
    TMelodyRecord melody;
    melody.Extension = ".WAV";
    contents.melodies.push_back({melody, toneWav(MelodyMs), true});
    writeSaverPackage(contents, saver());
  }

  std::filesystem::path saver() const { return dir_ / "export.scr"; }
  std::filesystem::path folder() const { return dir_ / "videos"; }

  ExportOptions options(const std::string& name, double seconds) const {
    std::filesystem::create_directories(folder());
    ExportOptions options;
    options.output = folder() / name;
    options.size = FrameSize;
    options.fps = Fps;
    options.untilSeconds = seconds;
    options.roleArguments = {"--file", saver().string()};
    return options;
  }

  int exportVideo(const ExportOptions& options, const TerminationSignals* signals = nullptr) {
    std::ostringstream messages;
    const int status = runExport(options, "glimmer", signals, messages, false);
    messages_ = messages.str();
    return status;
  }
  const std::string& messages() const { return messages_; }

  // The headless run's screen changes: virtual time and the frame's file.
  std::vector<std::pair<std::uint64_t, std::filesystem::path>> headlessScreens(double seconds) {
    HeadlessOptions headless;
    headless.size = FrameSize;
    headless.untilSeconds = seconds;
    headless.framesFolder = dir_ / "frames";
    headless.eventsFile = dir_ / "events.jsonl";
    headless.roleArguments = {"--file", saver().string()};
    EXPECT_EQ(runHeadless(headless, "glimmer"), 0);
    std::vector<std::pair<std::uint64_t, std::filesystem::path>> screens;
    std::ifstream in(*headless.eventsFile);
    for (std::string line; std::getline(in, line);) {
      const auto event = nlohmann::json::parse(line);
      if (event["event"] == "screen_changed")
        screens.emplace_back(event["t"].get<std::uint64_t>(),
                             *headless.framesFolder / event["file"].get<std::string>());
    }
    return screens;
  }

 private:
  ScratchDir dir_;
  std::string messages_;
};

Bitmap32 loadFrame(const std::filesystem::path& file) {
  auto loaded = loadPictureFile(file);
  if (!loaded) throw std::runtime_error(loaded.error());
  return std::move(loaded.value().bitmap);
}

TEST(VideoExport, WritesTheSizeRateLengthAndStreamsAskedFor) {
  struct Case {
    const char* name;
    const char* videoCodec;
    const char* audioCodec;
  };
  for (const Case& c : {Case{"show.mp4", "H.264", "AAC"}, Case{"show.webm", "VP9", "Opus"},
                        Case{"show.mkv", "H.264", "Opus"}}) {
    ExportFixture fixture;
    const auto options = fixture.options(c.name, 3);
    ASSERT_EQ(fixture.exportVideo(options), 0) << c.name << fixture.messages();
    const VideoFacts facts = discoverVideo(options.output);
    EXPECT_NEAR(facts.durationSeconds, 3.0, 0.05) << c.name;
    EXPECT_EQ(facts.width, FrameSize.width) << c.name;
    EXPECT_EQ(facts.height, FrameSize.height) << c.name;
    EXPECT_EQ(facts.fpsNumerator, Fps) << c.name;
    EXPECT_EQ(facts.fpsDenominator, 1) << c.name;
    EXPECT_EQ(facts.videoStreams, 1) << c.name;
    EXPECT_EQ(facts.audioStreams, 1) << c.name;
    EXPECT_NE(facts.videoCodec.find(c.videoCodec), std::string::npos) << facts.videoCodec;
    EXPECT_NE(facts.audioCodec.find(c.audioCodec), std::string::npos) << facts.audioCodec;
    // Nothing but the video is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(fixture.folder()), {}), 1);
  }
}

// Frame k shows the screen as it stood at k / fps seconds in the headless run.
TEST(VideoExport, FramesAreTheHeadlessRunsScreensWithinTheEncodersLoss) {
  for (const char* name : {"frames.mp4", "frames.webm"}) {
    ExportFixture fixture;
    const auto options = fixture.options(name, 4);
    ASSERT_EQ(fixture.exportVideo(options), 0) << fixture.messages();
    const auto screens = fixture.headlessScreens(4);
    ASSERT_GE(screens.size(), 4u);
    const auto frames = decodeFrames(options.output, Fps);
    ASSERT_EQ(frames.size(), 4u * Fps) << name;
    double worst = 0;
    for (const auto& [index, picture] : frames) {
      const auto at = static_cast<std::uint64_t>((index * 1000 + Fps - 1) / Fps);
      auto shown = screens.begin();
      for (auto s = screens.begin(); s != screens.end() && s->first <= at; ++s) shown = s;
      const double difference = meanAbsoluteDifference(picture, loadFrame(shown->second));
      worst = std::max(worst, difference);
      EXPECT_LT(difference, 6.0) << name << " frame " << index << " at " << at << " ms";
    }
    RecordProperty(std::string("worst_difference_") + name, std::to_string(worst));
  }
}

double rms(const DecodedSound& sound, double fromSeconds, double toSeconds) {
  const auto first = static_cast<std::size_t>(fromSeconds * MixRate) * MixChannels;
  const auto last =
      std::min(sound.samples.size(), static_cast<std::size_t>(toSeconds * MixRate) * MixChannels);
  double sum = 0;
  for (std::size_t i = first; i < last; ++i) sum += sound.samples[i] * sound.samples[i];
  return last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0;
}

// The melody plays for its second from the start, once: then the track is silent.
TEST(VideoExport, TheMelodyIsHeardWhereTheRunPlaysItAndNowhereElse) {
  for (const char* name : {"sound.mp4", "sound.webm"}) {
    ExportFixture fixture;
    const auto options = fixture.options(name, 3);
    ASSERT_EQ(fixture.exportVideo(options), 0) << fixture.messages();
    const auto sound = decodeSound(options.output, 10000);
    EXPECT_GT(rms(*sound, 0.1, 0.9), 0.2) << name;
    EXPECT_LT(rms(*sound, 1.2, 2.8), 0.01) << name;
  }
}

// One screen for longer than the queues between the sources and the muxer hold, in time.
TEST(VideoExport, ALongStillScreenIsWrittenWhole) {
  ExportFixture fixture(50);
  auto options = fixture.options("still.mkv", 45);
  options.fps = 2;
  options.size = {32, 32};
  ASSERT_EQ(fixture.exportVideo(options), 0) << fixture.messages();
  const VideoFacts facts = discoverVideo(options.output);
  EXPECT_NEAR(facts.durationSeconds, 45.0, 0.05);
  EXPECT_EQ(facts.audioStreams, 1);
}

// Runs a test pipeline whose sink is named "file" into `file`, to its end.
void writeTestMovie(const std::filesystem::path& file, const std::string& description,
                    const char* what) {
  ensureGstreamer();
  ElementHandle pipeline = parsePipeline(description, what);
  g_object_set(childNamed(pipeline.get(), "file").get(), "location", file.c_str(), nullptr);
  gst_element_set_state(pipeline.get(), GST_STATE_PLAYING);
  BusHandle bus(gst_element_get_bus(pipeline.get()));
  MessageHandle end(
      gst_bus_timed_pop_filtered(bus.get(), 20 * GST_SECOND,
                                 static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR)));
  gst_element_set_state(pipeline.get(), GST_STATE_NULL);
}

// A two-second AVI movie: moving test pictures (JPEG) and a 440 Hz tone.
std::vector<unsigned char> toneMovie(const ScratchDir& dir) {
  const auto file = dir / "movie.avi";
  writeTestMovie(
      file,
      "videotestsrc num-buffers=20 ! video/x-raw,width=64,height=48,framerate=10/1 ! jpegenc ! "
      "avimux name=mux ! filesink name=file "
      "audiotestsrc num-buffers=43 samplesperbuffer=1024 volume=0.5 ! "
      "audio/x-raw,rate=22050,channels=1,format=S16LE ! mux.",
      "the test movie");
  return readFileBytes(file);
}

// The movie's sound is in the export for as long as the movie lasts; then the next item comes.
TEST(VideoExport, AVideoItemsSoundIsMixedIn) {
  ScratchDir dir;
  PackageContents contents;
  contents.trailer.Seconds = 3;
  contents.trailer.Stretch = 1;
  contents.strings.SaverName = "Movie Export";
  TItemRecord movie;
  movie.Extension = ".AVI";
  contents.items.push_back({movie, toneMovie(dir), true});
  TItemRecord picture;
  picture.Extension = ".png";
  contents.items.push_back({picture, picturePng(0xFF2040C0u, 0xFFFFE000u), true});
  writeSaverPackage(contents, dir / "movie.scr");
  ExportOptions options;
  options.output = dir / "movie.webm";
  options.size = FrameSize;
  options.fps = Fps;
  options.untilSeconds = 3.5;
  options.roleArguments = {"--file", (dir / "movie.scr").string()};
  std::ostringstream messages;
  ASSERT_EQ(runExport(options, "glimmer", nullptr, messages, false), 0) << messages.str();
  const auto sound = decodeSound(options.output, 10000);
  EXPECT_GT(rms(*sound, 0.2, 1.8), 0.1);
  EXPECT_LT(rms(*sound, 2.3, 3.4), 0.01);
  // The play ends with the movie's decoded length, not a guessed one: the picture is up at 3 s.
  const auto frames = decodeFrames(options.output, Fps);
  ASSERT_TRUE(frames.contains(3 * Fps));
  const Pixel32 shown = frames.at(3 * Fps).pixel(FrameSize.width / 2, FrameSize.height - 10);
  EXPECT_NEAR(static_cast<int>(shown & 0xFF), 0xC0, 24) << std::hex << shown;
  EXPECT_NEAR(static_cast<int>((shown >> 16) & 0xFF), 0x20, 24) << std::hex << shown;
}

// A silent two-second AVI movie made with GStreamer's test source: colour bars that scroll four
// pixels a frame (so that each frame differs from the ones beside it), 96 x 40 at 10 frames per
// second, as JPEG pictures of high quality.
std::filesystem::path scrollingMovie(const ScratchDir& dir, const std::string& pattern = "smpte") {
  const auto file = dir / ("scrolling-" + pattern + ".avi");
  writeTestMovie(
      file,
      "videotestsrc pattern=" + pattern +
          " horizontal-speed=4 num-buffers=20 ! "
          "video/x-raw,width=96,height=40,framerate=10/1 ! jpegenc quality=95 ! avimux ! "
          "filesink name=file",
      "the scrolling movie");
  return file;
}

// A saver of one movie item and a picture after it; the movie panel fills the screen (code 1).
std::filesystem::path movieSaver(const ScratchDir& dir, std::vector<unsigned char> movie,
                                 bool muted = false) {
  PackageContents contents;
  contents.trailer.Seconds = 3;
  contents.trailer.Stretch = 1;
  contents.trailer.MuteVideo = muted;
  contents.strings.SaverName = "Movie Export";
  TItemRecord item;
  item.Extension = ".AVI";
  contents.items.push_back({item, std::move(movie), true});
  TItemRecord picture;
  picture.Extension = ".png";
  contents.items.push_back({picture, picturePng(0xFF2040C0u, 0xFFFFE000u), true});
  const auto saver = dir / "movie.scr";
  writeSaverPackage(contents, saver);
  return saver;
}

ExportOptions movieExport(const ScratchDir& dir, const std::filesystem::path& saver,
                          const char* name, double seconds) {
  ExportOptions options;
  options.output = dir / name;
  options.size = FrameSize;
  options.fps = Fps;
  options.untilSeconds = seconds;
  options.roleArguments = {"--file", saver.string()};
  return options;
}

Bitmap32 scaledTo(const Bitmap32& picture, int width, int height) {
  Bitmap32 scaled(width, height);
  Bitmap32 source = picture;
  source.stretchFilter = StretchFilter::Linear;
  drawBitmapStretched(scaled, scaled.bounds(), source, source.bounds());
  return scaled;
}

Bitmap32 partOf(const Bitmap32& picture, const Rect& part) {
  Bitmap32 cut(part.width(), part.height());
  for (int y = 0; y < part.height(); ++y)
    for (int x = 0; x < part.width(); ++x)
      cut.setPixel(x, y, picture.pixel(part.left + x, part.top + y));
  return cut;
}

// The movie panel fills the 160 x 120 screen (code 1 stretches); the 96 x 40 pictures fill it,
// as the front ends' panels show them. Each frame of the export during the play shows the
// movie's own picture of that moment.
TEST(VideoExport, AVideoItemsPicturesShowInItsPanelAtTheirTimes) {
  ScratchDir dir;
  const auto movie = scrollingMovie(dir);
  const auto source = decodeFrames(movie, Fps);
  ASSERT_EQ(source.size(), 20u);
  const auto saver = movieSaver(dir, readFileBytes(movie));
  for (const char* name : {"pictures.mp4", "pictures.webm"}) {
    const auto options = movieExport(dir, saver, name, 2.5);
    std::ostringstream messages;
    ASSERT_EQ(runExport(options, "glimmer", nullptr, messages, false), 0) << messages.str();
    EXPECT_EQ(messages.str().find("do not decode"), std::string::npos) << messages.str();
    const auto frames = decodeFrames(options.output, Fps);
    // Every frame is in the file, the last ones too (an encoder's look-ahead once lost them).
    ASSERT_EQ(frames.size(), 25u) << name;
    const Rect picture{0, 0, 160, 120};
    // The play starts with the show at 0 ms: frame k shows the movie's picture k.
    for (std::int64_t k = 0; k < 20; ++k) {
      ASSERT_TRUE(frames.contains(k)) << name << " frame " << k;
      const Bitmap32& frame = frames.at(k);
      const Bitmap32 expected = scaledTo(source.at(k), picture.width(), picture.height());
      const double difference = meanAbsoluteDifference(partOf(frame, picture), expected);
      EXPECT_LT(difference, 8.0) << name << " frame " << k;
      // Not merely alike: the pictures two frames away are farther off.
      const std::int64_t other = k < 10 ? k + 2 : k - 2;
      const Bitmap32 wrong = scaledTo(source.at(other), picture.width(), picture.height());
      EXPECT_GT(meanAbsoluteDifference(partOf(frame, picture), wrong), difference + 10.0)
          << name << " frame " << k;
    }
    // The movie lasts its two seconds: the picture item follows.
    ASSERT_TRUE(frames.contains(24));
    const Pixel32 shown = frames.at(24).pixel(FrameSize.width / 2, FrameSize.height - 10);
    EXPECT_NEAR(static_cast<int>(shown & 0xFF), 0xC0, 24) << std::hex << shown;
  }
}

// Two video items of one kind and size share the temporary file's name: the second shows its own
// pictures, not the rest of the first one's.
TEST(VideoExport, TheNextVideoItemShowsItsOwnPictures) {
  ScratchDir dir;
  PackageContents contents;
  contents.trailer.Stretch = 1;
  contents.strings.SaverName = "Two Movies";
  TItemRecord item;
  item.Extension = ".AVI";
  contents.items.push_back({item, readFileBytes(scrollingMovie(dir)), true});
  const auto secondMovie = scrollingMovie(dir, "checkers-8");
  contents.items.push_back({item, readFileBytes(secondMovie), true});
  const auto saver = dir / "movies.scr";
  writeSaverPackage(contents, saver);
  const auto options = movieExport(dir, saver, "movies.mkv", 3.6);
  std::ostringstream messages;
  ASSERT_EQ(runExport(options, "glimmer", nullptr, messages, false), 0) << messages.str();
  const auto frames = decodeFrames(options.output, Fps);
  const auto second = decodeFrames(secondMovie, Fps);
  ASSERT_TRUE(frames.contains(35));
  ASSERT_EQ(second.size(), 20u);
  // The second movie starts at 2001 ms, on the slideshow's tick 1 ms after the first has ended:
  // at 3.5 s it shows its picture of 1.4 s. Its hard-edged squares lose more to the scaling and
  // the two encodings than the bars do, but every other picture is farther off.
  const Rect picture{0, 0, 160, 120};
  const Bitmap32 shown = partOf(frames.at(35), picture);
  const auto differenceTo = [&](const Bitmap32& source) {
    return meanAbsoluteDifference(shown, scaledTo(source, picture.width(), picture.height()));
  };
  const double difference = differenceTo(second.at(14));
  EXPECT_LT(difference, 20.0);
  for (const std::int64_t other : {12, 13, 15, 16}) {
    EXPECT_GT(differenceTo(second.at(other)), difference) << "picture " << other;
  }
  EXPECT_GT(differenceTo(decodeFrames(dir / "scrolling-smpte.avi", Fps).at(19)), difference + 20);
}

// The same saver and seed give the same pictures and sound, however the threads of the encoders
// and decoders ran (the containers' headers carry the time of writing, so the files are compared
// decoded).
TEST(VideoExport, TheSameShowGivesTheSameVideo) {
  ScratchDir dir;
  const auto saver = movieSaver(dir, readFileBytes(scrollingMovie(dir)));
  for (const char* name : {"same.mp4", "same.webm"}) {
    auto first = movieExport(dir, saver, name, 2.5);
    first.size = {640, 360};
    auto second = first;
    second.output = dir / (std::string("again-") + name);
    std::ostringstream messages;
    ASSERT_EQ(runExport(first, "glimmer", nullptr, messages, false), 0) << messages.str();
    ASSERT_EQ(runExport(second, "glimmer", nullptr, messages, false), 0) << messages.str();
    const auto framesOfFirst = decodeFrames(first.output, Fps);
    const auto framesOfSecond = decodeFrames(second.output, Fps);
    ASSERT_EQ(framesOfFirst.size(), framesOfSecond.size()) << name;
    for (const auto& [index, picture] : framesOfFirst) {
      ASSERT_TRUE(framesOfSecond.contains(index)) << name << " frame " << index;
      EXPECT_EQ(meanAbsoluteDifference(picture, framesOfSecond.at(index)), 0.0)
          << name << " frame " << index;
    }
    EXPECT_EQ(decodeSound(first.output, 10000)->samples, decodeSound(second.output, 10000)->samples)
        << name;
  }
}

// A movie nothing decodes: the screen keeps the background and logo, as a headless run's, and
// the export says why once, however often such a movie comes.
TEST(VideoExport, AVideoThatDoesNotDecodeShowsTheBackgroundAndIsToldOnce) {
  ScratchDir dir;
  const auto saver = movieSaver(dir, std::vector<unsigned char>(4096, 0x5A));
  const auto options = movieExport(dir, saver, "undecoded.mp4", 14);
  std::ostringstream messages;
  ASSERT_EQ(runExport(options, "glimmer", nullptr, messages, false), 0) << messages.str();
  const std::string told = messages.str();
  const std::string note = "the pictures of video item 0 do not decode here";
  const auto first = told.find(note);
  EXPECT_NE(first, std::string::npos) << told;
  EXPECT_EQ(told.find(note, first + note.size()), std::string::npos) << told;
  const auto frames = decodeFrames(options.output, Fps);
  ASSERT_TRUE(frames.contains(10));
  // Black panel nowhere: the background (black by default) and no movie picture either way,
  // so the check is on the frames being the headless run's.
  HeadlessOptions headless;
  headless.size = FrameSize;
  headless.untilSeconds = 1;
  headless.framesFolder = dir / "frames";
  headless.eventsFile = dir / "events.jsonl";
  headless.roleArguments = {"--file", saver.string()};
  ASSERT_EQ(runHeadless(headless, "glimmer"), 0);
  const auto screen = loadFrame(*headless.framesFolder / "frame-000001.png");
  EXPECT_LT(meanAbsoluteDifference(frames.at(10), screen), 6.0);
}

// The package's MuteVideo plays video items silently: their sound is not in the export.
TEST(VideoExport, AMutedVideoIsSilent) {
  ScratchDir dir;
  const auto saver = movieSaver(dir, toneMovie(dir), true);
  const auto options = movieExport(dir, saver, "muted.webm", 2.5);
  std::ostringstream messages;
  ASSERT_EQ(runExport(options, "glimmer", nullptr, messages, false), 0) << messages.str();
  const auto sound = decodeSound(options.output, 10000);
  EXPECT_LT(rms(*sound, 0.2, 1.8), 0.01);
}

TEST(VideoExport, AnInterruptedExportLeavesNoFile) {
  ExportFixture fixture;
  const auto options = fixture.options("stopped.mp4", 1e4);
  TerminationSignals signals;
  std::raise(SIGTERM);
  EXPECT_NE(fixture.exportVideo(options, &signals), 0);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(fixture.folder()), {}), 0);
  EXPECT_NE(fixture.messages().find("was not written"), std::string::npos) << fixture.messages();
}

// GStreamer without the plugin that holds x264enc: the runtime names the element and the package.
TEST(VideoExport, AMissingEncoderNamesThePackageToInstall) {
  ScratchDir plugins;
  const std::filesystem::path system = GST_PLUGIN_FOLDER;
  for (const auto& entry : std::filesystem::directory_iterator(system))
    if (entry.path().filename() != "libgstx264.so")
      std::filesystem::create_symlink(entry.path(), plugins / entry.path().filename().string());
  ExportFixture fixture;
  const auto output = fixture.folder() / "missing.mp4";
  std::filesystem::create_directories(fixture.folder());
  const auto result = runProgram({GLIMMER_EXE, "--export", output.string(), "--file",
                                  fixture.saver().string(), "--until", "1"},
                                 {{"GST_PLUGIN_SYSTEM_PATH_1_0", plugins.path().string()},
                                  {"GST_PLUGIN_PATH_1_0", ""},
                                  {"GST_REGISTRY_1_0", (plugins / "registry.bin").string()}});
  EXPECT_EQ(result.exitStatus, 1) << result.errorOutput;
  EXPECT_NE(result.errorOutput.find("x264enc"), std::string::npos) << result.errorOutput;
  EXPECT_NE(result.errorOutput.find("gstreamer1.0-plugins-ugly"), std::string::npos)
      << result.errorOutput;
  EXPECT_FALSE(std::filesystem::exists(output));
}

TEST(VideoExport, TheCommandLineIsChecked) {
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  };
  const std::vector<Case> cases = {
      {{"--export", "x.avi", "--until", "1"}, ".mp4, .webm or .mkv"},
      {{"--export", "x.mp4", "--size", "161x120", "--until", "1"}, "even WIDTHxHEIGHT"},
      {{"--export", "x.mp4", "--fps", "0"}, "--fps"},
      {{"--export", "x.mp4", "--until", "-1"}, "--until"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {GLIMMER_EXE};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const auto result = runProgram(arguments);
    EXPECT_EQ(result.exitStatus, 2) << c.message;
    EXPECT_NE(result.errorOutput.find(c.message), std::string::npos) << result.errorOutput;
  }
}

TEST(VideoExport, TheHelpNamesTheExport) {
  const auto help = runProgram({GLIMMER_EXE, "--help"});
  EXPECT_EQ(help.exitStatus, 0);
  EXPECT_NE(help.output.find("--export OUT.mp4"), std::string::npos) << help.output;
  const auto options = runProgram({GLIMMER_EXE, "--export", "--help"});
  EXPECT_EQ(options.exitStatus, 0);
  for (const char* option : {"--size", "--fps", "--until", "--seed"})
    EXPECT_NE(options.output.find(option), std::string::npos) << options.output;
}

}  // namespace
}  // namespace glimmer::test
