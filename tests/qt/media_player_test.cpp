// Real plays through Qt Multimedia: a short WAV and a short MIDI file end with a successful report,
// also on a machine without a sound device.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <vector>

#include "core/package/media_extensions.h"
#include "qt/qt_media_players.h"
#include "qt/qt_test_support.h"
#include "support/sound_files.h"
#include "support/test_support.h"

namespace glimmer {
namespace {

// Far beyond the half-second plays: only a play whose end never comes takes this long.
constexpr int GuardMs = 30000;

TEST(QtMediaPlayers, ShortSoundsPlayToASuccessfulEnd) {
  test::ScratchDir dir;
  test::writeFileBytes(dir / "tone.wav", test::silentWav(500));
  test::writeFileBytes(dir / "tune.mid", test::midiNotes(1, 250000));
  QtMediaPlayers players;
  for (const char* name : {"tone.wav", "tune.mid"}) {
    int reports = 0;
    std::unique_ptr<MediaPlayer> player = players.createPlayer([&] { ++reports; });
    player->open(dir / name);
    player->play();
    QElapsedTimer waited;
    waited.start();
    while (reports == 0 && waited.elapsed() < GuardMs)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(reports, 1) << name << ": no end of play within " << GuardMs << " ms";
    EXPECT_EQ(player->lastResult(), MediaResult::Successful) << name;
    player->close();
  }
}

TEST(QtMediaPlayers, ACloseDuringPlayReportsAborted) {
  test::ScratchDir dir;
  test::writeFileBytes(dir / "long.wav", test::silentWav(20000));
  QtMediaPlayers players;
  int reports = 0;
  auto player = players.createPlayer([&] { ++reports; });
  player->open(dir / "long.wav");
  player->play();
  player->close();
  QElapsedTimer waited;
  waited.start();
  while (reports == 0 && waited.elapsed() < GuardMs)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_EQ(reports, 1);
  EXPECT_EQ(player->lastResult(), MediaResult::Aborted);
}

// Every sound and video extension of the runtime's list opens (an .oga enter sound was refused
// while the same file named .ogg played).
TEST(QtMediaPlayers, EveryMediaExtensionOfTheRuntimeOpens) {
  test::ScratchDir dir;
  QtMediaPlayers players;
  auto player = players.createPlayer([] {});
  for (const MediaExtension& media : mediaExtensions()) {
    const std::filesystem::path file = dir / ("sound" + std::string(media.extension));
    test::writeFileBytes(file, test::silentWav(100));
    EXPECT_NO_THROW(player->open(file)) << media.extension;
    player->close();
  }
}

// Held plays wait without starting anything and run at the release: a play asked for then ends
// as any other, one closed while it waited reports Aborted and never starts.
TEST(QtMediaPlayers, HeldPlaysStartAtTheReleaseOrNotAtAll) {
  test::ScratchDir dir;
  test::writeFileBytes(dir / "tone.wav", test::silentWav(300));
  QtMediaPlayers players;
  players.holdPlays();
  std::vector<MediaResult> waitedReports;
  std::vector<MediaResult> closedReports;
  std::unique_ptr<MediaPlayer> waited;
  waited = players.createPlayer([&] { waitedReports.push_back(waited->lastResult()); });
  std::unique_ptr<MediaPlayer> closed;
  closed = players.createPlayer([&] { closedReports.push_back(closed->lastResult()); });
  for (MediaPlayer* player : {waited.get(), closed.get()}) {
    player->open(dir / "tone.wav");
    player->play();
  }
  closed->close();
  // Far longer than the sound: a play that had started would have ended.
  test::waitUntil([] { return false; }, std::chrono::milliseconds(800));
  EXPECT_TRUE(waitedReports.empty());
  EXPECT_EQ(waited->playPosition(), std::nullopt) << "a waiting play is never judged stalled";
  ASSERT_EQ(closedReports, std::vector<MediaResult>{MediaResult::Aborted});

  players.releasePlays();
  EXPECT_TRUE(
      test::waitUntil([&] { return !waitedReports.empty(); }, std::chrono::milliseconds(GuardMs)));
  EXPECT_EQ(waitedReports, std::vector<MediaResult>{MediaResult::Successful});
  EXPECT_EQ(closedReports.size(), 1u);
}

TEST(QtMediaPlayers, UnknownKindsAndMissingFilesFailToOpen) {
  test::ScratchDir dir;
  test::writeFileBytes(dir / "notes.txt", {1, 2, 3});
  QtMediaPlayers players;
  auto player = players.createPlayer([] {});
  EXPECT_THROW(player->open(dir / "notes.txt"), MediaError);
  EXPECT_THROW(player->open(dir / "missing.wav"), MediaError);
  EXPECT_THROW(player->play(), MediaError);
}

}  // namespace
}  // namespace glimmer
