// The files of built-in melodies and enter sounds: written on a worker where input must go on, so
// that a melody of gigabytes never holds up the UI thread; played once they are there; not
// written again while they are in place as written; stopped at once at the end of the saver.
#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/window/enter_sounds.h"
#include "core/app/window/melody_playlist.h"
#include "core/platform/queued_ui_dispatcher.h"
#include "recording_players.h"
#include "support/test_support.h"
#include "support/zero_stream.h"

namespace glimmer {
namespace {

using Bytes = std::vector<unsigned char>;

using test::RecordingPlayers;

// A dispatcher that is not a virtual clock: waiting on the UI thread would cost the user.
class WindowedDispatcher : public QueuedUiDispatcher {
 public:
  bool waitingIsFree() const override { return false; }
};

Bytes zlibPacked(const Bytes& raw) {
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  Bytes packed(size);
  EXPECT_EQ(compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9), Z_OK);
  packed.resize(size);
  return packed;
}

// A package file of packed records, one after the other, read as the melody block and as the
// enter sounds, with the temporary folder beside it.
class SoundPackage {
 public:
  SoundPackage() { std::filesystem::create_directory(dir_ / "tmp"); }

  void addMelody(const Bytes& packed, std::int32_t dataSize,
                 const std::string& extension = ".WAV") {
    TMelodyRecord melody;
    place(melody, packed, dataSize);
    melody.Extension = extension;
    package.melodies.push_back(melody);
  }
  void addEnterSound(const Bytes& packed, std::int32_t dataSize) {
    TEnterSoundRecord sound;
    place(sound, packed, dataSize);
    sound.Extension = ".WAV";
    package.enterSounds.push_back(sound);
  }

  std::string tempFolder() const { return (dir_ / "tmp").string() + "/"; }
  std::filesystem::path tempFile(const std::string& name) const { return dir_ / "tmp" / name; }
  std::vector<std::string> tempFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_ / "tmp"))
      names.push_back(entry.path().filename().string());
    return names;
  }

  SaverPackage package;

 private:
  void place(EmbeddedData& record, const Bytes& packed, std::int32_t dataSize) {
    record.DataOffset = static_cast<std::int32_t>(data_.size());
    record.DataSize = dataSize;
    record.PackedSize = static_cast<std::int32_t>(packed.size());
    data_.insert(data_.end(), packed.begin(), packed.end());
    package.path = dir_ / "saver.scr";
    test::writeFileBytes(package.path, data_);
  }

  test::ScratchDir dir_;
  Bytes data_;
};

class MelodyEvents : public SaverEvents {
 public:
  void melodyStarted(std::int32_t index) override { started.push_back(index); }
  std::vector<std::int32_t> started;
};

// Handles the UI thread's calls until `done` holds (ten seconds at most).
void processUntil(QueuedUiDispatcher& ui, const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done() && std::chrono::steady_clock::now() < end)
    ui.processMessagesFor(std::chrono::milliseconds(10));
}

const Bytes kMelody = {'R', 'I', 'F', 'F', 1, 2, 3, 4};

// Where input must go on, start() returns before the melody's file is written: the player opens
// it only once the UI thread hears from the worker that it is there.
TEST(MelodyFiles, ABuiltInMelodyIsWrittenOffTheUiThreadAndPlaysOnceItIsThere) {
  SoundPackage files;
  files.addMelody(zlibPacked(kMelody), static_cast<std::int32_t>(kMelody.size()));
  RecordingPlayers players;
  MelodyEvents events;
  WindowedDispatcher ui;
  int written = 0;
  MelodyPlaylist playlist(
      players, ui, events, [](int) { return 0; }, [&written] { ++written; });
  playlist.setUp(files.package, files.tempFolder(), std::nullopt);
  playlist.start();
  EXPECT_TRUE(players.opened.empty()) << "the melody's file was written on the UI thread";

  processUntil(ui, [&] { return !players.opened.empty(); });
  ASSERT_EQ(players.opened, std::vector<std::filesystem::path>{files.tempFile("SSSND.WAV")});
  EXPECT_EQ(test::readFileBytes(players.opened.front()), kMelody);
  EXPECT_EQ(events.started, std::vector<std::int32_t>{0});
  EXPECT_EQ(written, 1) << "the main window hears of each file written on a worker";
  playlist.stop();
  EXPECT_TRUE(files.tempFiles().empty());
}

// A melody that plays again at once (one melody, looping) keeps its file and is not written
// again; the next of another melody of the same name is written anew.
TEST(MelodyFiles, AMelodyThatPlaysAgainAtOnceIsNotWrittenAgain) {
  const Bytes other = {'R', 'I', 'F', 'F', 9, 9};
  for (const bool twoMelodies : {false, true}) {
    SoundPackage files;
    files.package.trailer.Loop = true;
    files.addMelody(zlibPacked(kMelody), static_cast<std::int32_t>(kMelody.size()));
    if (twoMelodies) files.addMelody(zlibPacked(other), static_cast<std::int32_t>(other.size()));
    RecordingPlayers players;
    MelodyEvents events;
    WindowedDispatcher ui;
    MelodyPlaylist playlist(players, ui, events, [](int) { return 0; }, {});
    playlist.setUp(files.package, files.tempFolder(), std::nullopt);
    playlist.start();
    processUntil(ui, [&] { return players.opened.size() == 1; });
    const std::filesystem::path file = files.tempFile("SSSND.WAV");
    ASSERT_EQ(players.opened.size(), 1u);
    // A second name for the file: a file written anew and renamed into place leaves it behind.
    const std::filesystem::path witness = files.tempFile("witness");
    std::filesystem::create_hard_link(file, witness);
    const bool linksCounted = std::filesystem::hard_link_count(file) == 2u;

    players.finish();
    processUntil(ui, [&] { return players.opened.size() == 2; });
    ASSERT_EQ(players.opened.size(), 2u) << twoMelodies;
    EXPECT_EQ(test::readFileBytes(file), twoMelodies ? other : kMelody) << twoMelodies;
    if (linksCounted) {
      EXPECT_EQ(std::filesystem::hard_link_count(file), twoMelodies ? 1u : 2u)
          << (twoMelodies ? "the other melody was not written"
                          : "the same melody was written again");
    }
    playlist.stop();
  }
}

// The end of the saver while a melody of a GiB is being written: the writing stops within a
// chunk, and neither the file nor a part of it stays.
TEST(MelodyFiles, StoppingDuringAHugeMelodyStopsItsWritingAndLeavesNothing) {
  SoundPackage files;
  files.addMelody(test::zeroStream(1024), INT32_C(1) << 30);
  RecordingPlayers players;
  MelodyEvents events;
  WindowedDispatcher ui;
  MelodyPlaylist playlist(players, ui, events, [](int) { return 0; }, {});
  playlist.setUp(files.package, files.tempFolder(), std::nullopt);
  playlist.start();
  playlist.stop();
  EXPECT_TRUE(files.tempFiles().empty());
  ui.processMessagesFor(std::chrono::milliseconds(50));
  EXPECT_TRUE(players.opened.empty()) << "a melody stopped while written must not play";
  EXPECT_TRUE(events.started.empty());
}

// An enter sound is written on a worker and plays once there; the same sound again, still in
// place as written, plays at once without being written anew; the saver's end removes it.
TEST(EnterSoundFiles, ASoundIsWrittenOffTheUiThreadAndTheSameOneIsNotWrittenAgain) {
  SoundPackage files;
  files.addEnterSound(zlibPacked(kMelody), static_cast<std::int32_t>(kMelody.size()));
  RecordingPlayers players;
  WindowedDispatcher ui;
  EnterSounds sounds(players, ui, {});
  sounds.attach(files.package, files.tempFolder());
  sounds.LoadEnterSound(0);
  EXPECT_TRUE(players.opened.empty()) << "the sound's file was written on the UI thread";
  processUntil(ui, [&] { return !players.opened.empty(); });
  const std::filesystem::path file = files.tempFile("SSESND.WAV");
  ASSERT_EQ(players.opened, std::vector<std::filesystem::path>{file});
  EXPECT_EQ(test::readFileBytes(file), kMelody);

  const std::filesystem::path witness = files.tempFile("witness");
  std::filesystem::create_hard_link(file, witness);
  const bool linksCounted = std::filesystem::hard_link_count(file) == 2u;
  sounds.LoadEnterSound(0);
  EXPECT_EQ(players.opened.size(), 2u) << "an unchanged sound plays at once";
  if (linksCounted) {
    EXPECT_EQ(std::filesystem::hard_link_count(file), 2u);
  }
  std::filesystem::remove(witness);
  sounds.stop();
  EXPECT_TRUE(files.tempFiles().empty());
}

// A second sound while the first is still written: the first is stopped and never plays.
TEST(EnterSoundFiles, ASoundStillBeingWrittenGivesWayToTheNext) {
  SoundPackage files;
  files.addEnterSound(test::zeroStream(1024), INT32_C(1) << 30);
  files.addEnterSound(zlibPacked(kMelody), static_cast<std::int32_t>(kMelody.size()));
  RecordingPlayers players;
  WindowedDispatcher ui;
  EnterSounds sounds(players, ui, {});
  sounds.attach(files.package, files.tempFolder());
  sounds.LoadEnterSound(0);
  sounds.LoadEnterSound(1);
  processUntil(ui, [&] { return !players.opened.empty(); });
  ui.processMessagesFor(std::chrono::milliseconds(50));
  ASSERT_EQ(players.opened, std::vector<std::filesystem::path>{files.tempFile("SSESND.WAV")});
  EXPECT_EQ(test::readFileBytes(players.opened.front()), kMelody);
  sounds.stop();
  EXPECT_TRUE(files.tempFiles().empty());
}

}  // namespace
}  // namespace glimmer
