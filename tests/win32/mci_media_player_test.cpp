#include <gtest/gtest.h>

// mmsystem.h needs the types of windows.h before it.
// clang-format off
#include <windows.h>
#include <mmsystem.h>
// clang-format on

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "support/test_support.h"
#include "win32/mci_device_type.h"
#include "win32/mci_media_player_factory.h"
#include "win32/short_wave.h"
#include "win32/win32_movie_panel.h"

namespace glimmer {
namespace {

using namespace std::chrono_literals;
using test::appendLittleEndian;
using test::shortWave;

// One note of half a beat (250 ms at the default tempo), format 0.
std::vector<unsigned char> shortMidi() {
  const std::vector<unsigned char> track{0x00, 0x90, 60,   100,  48,   0x80,
                                         60,   0,    0x00, 0xFF, 0x2F, 0x00};
  std::vector<unsigned char> bytes{'M', 'T', 'h', 'd', 0,   0,   0,   6, 0, 0, 0,
                                   1,   0,   96,  'M', 'T', 'r', 'k', 0, 0, 0};
  bytes.push_back(static_cast<unsigned char>(track.size()));
  bytes.insert(bytes.end(), track.begin(), track.end());
  return bytes;
}

void appendFourCc(std::vector<unsigned char>& bytes, const char* code) {
  // By element, as test_support's tags, for GCC 12's false -Wstringop-overflow at -O2.
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(code[i]));
}

// A chunk with its header; the size is the data's, padded to an even length.
void appendChunk(std::vector<unsigned char>& bytes, const char* code,
                 const std::vector<unsigned char>& data) {
  appendFourCc(bytes, code);
  appendLittleEndian(bytes, static_cast<std::uint32_t>(data.size()), 4);
  bytes.insert(bytes.end(), data.begin(), data.end());
  if (data.size() % 2 != 0) bytes.push_back(0);
}

std::vector<unsigned char> list(const char* type, const std::vector<unsigned char>& content) {
  std::vector<unsigned char> data;
  appendFourCc(data, type);
  data.insert(data.end(), content.begin(), content.end());
  return data;
}

// Half a second of uncompressed 32 x 24 video: ten frames at 20 a second, no sound.
// 10 frames (half a second) unless told otherwise.
std::vector<unsigned char> shortVideo(std::uint32_t frames = 10) {
  constexpr std::uint32_t width = 32, height = 24, frameSize = width * height * 3;
  std::vector<unsigned char> mainHeader;
  for (std::uint32_t value : {50000u, frameSize * 20, 0u, 0x10u, frames, 0u, 1u, frameSize, width,
                              height, 0u, 0u, 0u, 0u})
    appendLittleEndian(mainHeader, value, 4);
  std::vector<unsigned char> streamHeader;
  appendFourCc(streamHeader, "vids");
  appendFourCc(streamHeader, "DIB ");
  for (std::uint32_t value : {0u, 0u, 0u, 1u, 20u, 0u, frames, frameSize, 0xFFFFFFFFu, 0u})
    appendLittleEndian(streamHeader, value, 4);
  for (std::uint32_t value : {0u, 0u, width, height}) appendLittleEndian(streamHeader, value, 2);
  std::vector<unsigned char> format;
  for (std::uint32_t value : {40u, width, height}) appendLittleEndian(format, value, 4);
  appendLittleEndian(format, 1, 2);
  appendLittleEndian(format, 24, 2);
  for (std::uint32_t value : {0u, frameSize, 0u, 0u, 0u, 0u}) appendLittleEndian(format, value, 4);

  std::vector<unsigned char> streamList;
  appendChunk(streamList, "strh", streamHeader);
  appendChunk(streamList, "strf", format);
  std::vector<unsigned char> headers;
  appendChunk(headers, "avih", mainHeader);
  appendChunk(headers, "LIST", list("strl", streamList));

  std::vector<unsigned char> movie;
  std::vector<unsigned char> index;
  for (std::uint32_t frame = 0; frame < frames; ++frame) {
    appendFourCc(index, "00db");
    appendLittleEndian(index, 0x10, 4);  // a key frame
    appendLittleEndian(index, static_cast<std::uint32_t>(4 + movie.size()), 4);
    appendLittleEndian(index, frameSize, 4);
    appendChunk(movie, "00db",
                std::vector<unsigned char>(frameSize, static_cast<unsigned char>(frame * 25)));
  }
  std::vector<unsigned char> riff;
  appendChunk(riff, "LIST", list("hdrl", headers));
  appendChunk(riff, "LIST", list("movi", movie));
  appendChunk(riff, "idx1", index);
  std::vector<unsigned char> file;
  appendChunk(file, "RIFF", list("AVI ", riff));
  return file;
}

// Handles the UI thread's messages until `done` or the time is up; whether `done` came.
bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  MSG message;
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return done();
}

// The reports a player gave, with the thread each came on.
struct Reports {
  std::vector<MediaResult> results;
  std::vector<DWORD> threads;
};

class MciMediaPlayerTest : public ::testing::Test {
 protected:
  MciMediaPlayerTest() {
    test::writeFileBytes(wave_, shortWave());
    test::writeFileBytes(midi_, shortMidi());
  }

  std::unique_ptr<MediaPlayer> makePlayer() {
    return factory_.createPlayer([this] {
      reports_.results.push_back(player_->lastResult());
      reports_.threads.push_back(::GetCurrentThreadId());
    });
  }

  test::ScratchDir folder_;
  std::filesystem::path wave_ = folder_ / "short.wav";
  std::filesystem::path midi_ = folder_ / "short.mid";
  MciMediaPlayerFactory factory_;
  Reports reports_;
  std::unique_ptr<MediaPlayer> player_ = makePlayer();
};

// The end of a play is reported on the UI thread through its message loop. Without a wave output
// device (Wine in a container with no sound card) the waveform device fails the play at once;
// with one it plays to the end, and a lone video's rewind lets the finished file play again.
TEST_F(MciMediaPlayerTest, ShortWavePlaysToItsEndAndReportsOnTheUiThread) {
  const bool hasOutput = ::waveOutGetNumDevs() > 0;
  player_->open(wave_);
  EXPECT_TRUE(player_->displayRect().isEmpty());
  player_->play();
  pumpUntil([&] { return !reports_.results.empty(); }, 10s);
  ASSERT_EQ(reports_.results.size(), 1u);
  EXPECT_EQ(reports_.results[0], hasOutput ? MediaResult::Successful : MediaResult::Failure);
  EXPECT_EQ(reports_.threads[0], ::GetCurrentThreadId());
  if (!hasOutput) return;

  player_->setAutoRewind(true);
  player_->play();
  pumpUntil([&] { return reports_.results.size() == 2; }, 10s);
  ASSERT_EQ(reports_.results.size(), 2u);
  EXPECT_EQ(reports_.results[1], MediaResult::Successful);
}

// The sequencer opens a MIDI file and plays it; the end can be seen only where a MIDI output
// exists (Wine reaches one through the ALSA sequencer, which a container usually lacks: there
// the play runs and never ends, see docs/windows.md).
TEST_F(MciMediaPlayerTest, ShortMidiFilePlaysThroughTheSequencer) {
  player_->open(midi_);
  player_->play();
  if (::midiOutGetNumDevs() == 0) {
    pumpUntil([] { return false; }, 500ms);
    EXPECT_TRUE(reports_.results.empty()) << "a play without a MIDI output reported an end";
    GTEST_SKIP() << "no MIDI output device: the sequencer's end of play cannot be seen here";
  }
  pumpUntil([&] { return !reports_.results.empty(); }, 10s);
  ASSERT_EQ(reports_.results.size(), 1u);
  EXPECT_EQ(reports_.results[0], MediaResult::Successful);
}

// Closing a play that still runs reports it as aborted, later, from the message loop; the same
// for the sequencer and the waveform device.
TEST_F(MciMediaPlayerTest, ClosingMidPlayReportsAborted) {
  for (const auto& file : {midi_, wave_}) {
    SCOPED_TRACE(file.filename().string());
    reports_ = {};
    player_->open(file);
    player_->play();
    player_->close();
    EXPECT_TRUE(reports_.results.empty());
    pumpUntil([&] { return !reports_.results.empty(); }, 2s);
    pumpUntil([] { return false; }, 300ms);
    ASSERT_EQ(reports_.results.size(), 1u);
    EXPECT_EQ(reports_.results[0], MediaResult::Aborted);
    EXPECT_EQ(player_->lastResult(), MediaResult::Aborted);
  }
}

// The interface gives the next device the number of the one closed before it: the closed play's
// late notice must not end the play that follows.
TEST_F(MciMediaPlayerTest, ALateNoticeOfAClosedPlayDoesNotEndTheNextPlay) {
  player_->open(midi_);
  player_->play();
  player_->close();
  player_->open(midi_);
  player_->play();
  pumpUntil([] { return false; }, 700ms);
  ASSERT_EQ(reports_.results.size(), ::midiOutGetNumDevs() == 0 ? 1u : 2u);
  EXPECT_EQ(reports_.results[0], MediaResult::Aborted);
  player_->setNotify(false);
  player_->close();
}

// A play that asks for no report gives none, and a second play of a playing device replaces
// the first, which is reported as superseded.
TEST_F(MciMediaPlayerTest, PlayWithoutReportAndPlayOverAPlay) {
  player_->open(midi_);
  player_->setNotify(false);
  player_->play();
  player_->close();
  pumpUntil([] { return false; }, 300ms);
  EXPECT_TRUE(reports_.results.empty());

  player_->open(midi_);
  player_->play();
  player_->play();
  pumpUntil([&] { return !reports_.results.empty(); }, 2s);
  ASSERT_FALSE(reports_.results.empty());
  EXPECT_EQ(reports_.results[0], MediaResult::Superseded);
  player_->setNotify(false);
  player_->close();
}

// A video knows its natural size, draws into the movie panel at the size it is given there, ends
// with a report, and a lone video's rewind plays it again from the start.
TEST_F(MciMediaPlayerTest, VideoPlaysInTheMoviePanelAndReplaysWhenRewound) {
  const std::filesystem::path video = folder_ / "short.avi";
  test::writeFileBytes(video, shortVideo());
  HWND parent = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                  nullptr, ::GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(parent, nullptr);
  {
    Win32MoviePanel panel(parent);
    player_->open(video);
    EXPECT_EQ(player_->displayRect(), (Rect{0, 0, 32, 24}));
    panel.setBounds(10, 10, 64, 48);
    player_->setDisplay(&panel);
    player_->setDisplayRect(Rect{0, 0, 64, 48});
    player_->setAutoRewind(true);
    player_->play();
    panel.show();
    pumpUntil([&] { return !reports_.results.empty(); }, 10s);
    player_->play();
    pumpUntil([&] { return reports_.results.size() == 2; }, 10s);
    EXPECT_EQ(reports_.results,
              (std::vector<MediaResult>{MediaResult::Successful, MediaResult::Successful}));
    player_->setDisplay(nullptr);
    player_->close();
  }
  ::DestroyWindow(parent);
}

// A player made without a handler (the playlist editor's preview, which nobody follows) takes
// its device's notices, whatever they say, and tells nobody: no call of an empty handler.
TEST_F(MciMediaPlayerTest, APlayerNobodyFollowsTakesItsNoticesQuietly) {
  const auto quiet = factory_.createPlayer({});
  quiet->open(wave_);
  quiet->play();
  quiet->close();
  ASSERT_TRUE(pumpUntil([&] { return quiet->lastResult() == MediaResult::Aborted; }, 10s));
  quiet->open(wave_);
  quiet->play();
  EXPECT_TRUE(pumpUntil([&] { return quiet->lastResult() != MediaResult::Aborted; }, 10s))
      << "the end of the play was never taken";
}

// The position the video's watchdog compares moves while the device plays.
TEST_F(MciMediaPlayerTest, APlayingVideosPositionAdvances) {
  const std::filesystem::path video = folder_ / "longer.avi";
  test::writeFileBytes(video, shortVideo(80));
  player_->open(video);
  player_->play();
  pumpUntil([] { return false; }, 500ms);
  const std::optional<std::int64_t> early = player_->playPosition();
  pumpUntil([] { return false; }, 1000ms);
  const std::optional<std::int64_t> later = player_->playPosition();
  ASSERT_TRUE(early && later);
  EXPECT_GT(*later, *early);
  player_->close();
  EXPECT_FALSE(player_->playPosition());
}

TEST_F(MciMediaPlayerTest, FilesNoDeviceCanOpenFailTheOpen) {
  const std::filesystem::path unplayable = folder_ / "notes.txt";
  test::writeFileBytes(unplayable, shortWave());
  for (const auto& file : {folder_ / "missing.wav", folder_ / "missing.mid", unplayable}) {
    SCOPED_TRACE(file.filename().string());
    EXPECT_THROW(player_->open(file), MediaError);
    EXPECT_EQ(player_->fileName(), file);
    EXPECT_THROW(player_->play(), MediaError);
  }
  pumpUntil([] { return false; }, 100ms);
  EXPECT_TRUE(reports_.results.empty());
}

TEST(MciDeviceType, FollowsTheExtensionInAnyCase) {
  const std::vector<std::pair<const char*, const wchar_t*>> cases{
      {"SSSND.WAV", L"waveaudio"}, {"a.mid", L"sequencer"},    {"a.Midi", L"sequencer"},
      {"clip.avi", L"avivideo"},   {"song.mp3", L"mpegvideo"}, {"clip.WMV", L"mpegvideo"},
      {"clip.mpeg", L"mpegvideo"}, {"clip.ogv", L"mpegvideo"}, {"song.oga", L"mpegvideo"},
      {"clip.webm", L"mpegvideo"}, {"tune.RMI", L"sequencer"}};
  for (const auto& [file, type] : cases) EXPECT_EQ(mciDeviceTypeFor(file), type) << file;
  EXPECT_FALSE(mciDeviceTypeFor("notes.txt"));
  EXPECT_FALSE(mciDeviceTypeFor("noextension"));
}

// The movie panel is a hidden child of the main window; disabled, it lets the mouse through to
// the main window beneath.
TEST(Win32MoviePanel, HiddenChildThatPassesTheMouseWhenDisabled) {
  HWND parent = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                                  ::GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(parent, nullptr);
  {
    Win32MoviePanel panel(parent);
    ASSERT_NE(panel.handle(), nullptr);
    EXPECT_EQ(::GetParent(panel.handle()), parent);
    EXPECT_FALSE(::IsWindowVisible(panel.handle()));
    panel.setBounds(10, 20, 80, 40);
    RECT bounds{};
    ::GetWindowRect(panel.handle(), &bounds);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&bounds), 2);
    EXPECT_EQ(bounds.left, 10);
    EXPECT_EQ(bounds.top, 20);
    EXPECT_EQ(bounds.right - bounds.left, 80);
    EXPECT_EQ(bounds.bottom - bounds.top, 40);
    ::ShowWindow(parent, SW_SHOWNA);
    panel.show();
    EXPECT_TRUE(::IsWindowVisible(panel.handle()));
    const LPARAM inside = MAKELPARAM(bounds.left + 5, bounds.top + 5);
    EXPECT_EQ(::SendMessageW(panel.handle(), WM_NCHITTEST, 0, inside), HTCLIENT);
    panel.setEnabled(false);
    EXPECT_EQ(::SendMessageW(panel.handle(), WM_NCHITTEST, 0, inside), HTTRANSPARENT);
    panel.hide();
    EXPECT_FALSE(::IsWindowVisible(panel.handle()));
  }
  ::DestroyWindow(parent);
}

}  // namespace
}  // namespace glimmer
