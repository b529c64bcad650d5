// The user's own playlist: read from the settings store and played where its files are.
#include "core/settings/custom_playlist.h"

#include <gtest/gtest.h>

#include "core/app/window/melody_playlist.h"
#include "core/platform/queued_ui_dispatcher.h"
#include "core/settings/memory_settings_store.h"
#include "recording_players.h"
#include "support/test_support.h"

namespace glimmer {
namespace {

using test::RecordingPlayers;

TEST(CustomPlaylist, EntriesRunUpToTheFirstMissingIndex) {
  MemorySettingsStore store;
  const std::string key = "\\Software\\Glimmerbox\\My Saver\\PlayList";
  EXPECT_EQ(customPlaylistKeyPath("My Saver"), key);
  store.setValue(key, "item0", std::string("/music/a.mp3"));
  store.setValue(key, "item1", std::string("/music/b.mid"));
  store.setValue(key, "item3", std::string("/music/after-the-gap.wav"));
  EXPECT_EQ(LoadCustomPlaylist(store, "My Saver"),
            (std::vector<std::string>{"/music/a.mp3", "/music/b.mid"}));
  EXPECT_TRUE(LoadCustomPlaylist(store, "Other Saver").empty());
  EXPECT_NE(store.key("\\Software\\Glimmerbox\\Other Saver\\PlayList"), nullptr)
      << "reading makes the key";
}

TEST(CustomPlaylist, ANumberWhereAPathBelongsFailsTheRead) {
  MemorySettingsStore store;
  const std::string key = "\\Software\\Glimmerbox\\My Saver\\PlayList";
  store.setValue(key, "item0", std::string("/music/a.mp3"));
  store.setValue(key, "item1", std::int32_t{7});
  try {
    LoadCustomPlaylist(store, "My Saver");
    ADD_FAILURE() << "the read went through";
  } catch (const SettingsStoreError& error) {
    EXPECT_EQ(std::string(error.what()), key + ": item1 is not a string");
  }
  EXPECT_THROW(LoadCustomPlaylistRows(store, "My Saver"), SettingsStoreError)
      << "the editor's read fails the same way";
}

TEST(CustomPlaylist, AMissingSecondEntryEndsTheMusicAfterTheFirst) {
  test::ScratchDir dir;
  test::writeFileBytes(dir / "first.wav", {1, 2, 3});
  SaverPackage package;
  package.trailer.Loop = true;
  package.melodies.resize(3);  // the built-in melodies give way to the own list
  RecordingPlayers players;
  SaverEvents events;
  QueuedUiDispatcher ui;
  MelodyPlaylist playlist(players, ui, events, [](int) { return 0; }, {});
  playlist.setUp(
      package, dir.path().string() + "/",
      std::vector<std::string>{(dir / "first.wav").string(), (dir / "deleted.wav").string()});
  EXPECT_EQ(package.melodies.size(), 2u);
  playlist.start();
  ASSERT_EQ(players.opened, (std::vector<std::filesystem::path>{dir / "first.wav"}));
  players.finish();
  EXPECT_EQ(players.opened.size(), 1u) << "the deleted file is passed over, and nothing follows";
  EXPECT_EQ(playlist.CurrentMelody(), 1);
  playlist.stop();
  EXPECT_TRUE(std::filesystem::exists(dir / "first.wav")) << "the user's files are never deleted";
}

}  // namespace
}  // namespace glimmer
