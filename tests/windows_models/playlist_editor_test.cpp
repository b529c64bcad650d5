// The "My Playlist" editor: its rows in the settings store, its buttons and its sound preview.
#include "core/windows/playlist_editor.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/package/translation.h"
#include "core/platform/silent_media_player.h"
#include "core/settings/custom_playlist.h"
#include "core/settings/memory_settings_store.h"

namespace glimmer {
namespace {

// The third part of this path is the "Saver" name that the tests pass to load and save. Rows lie
// under the key as values item0, item1 and so on.
const std::string Key = "\\Software\\Glimmerbox\\Saver\\PlayList";

// The completion switch holds for the next command only, as every real player keeps it.
class PreviewPlayer : public SilentMediaPlayer {
 public:
  // The switch is taken before the refusal check, so even a failed open uses it up. A
  // setNotify(false) given before open() therefore never reaches play(); it has to come between
  // the two.
  void open(const std::filesystem::path& f) override {
    takeNotify();
    // Throwing here leaves opened at the path of the last accepted file.
    if (refuse) throw MediaError("the device cannot open this file");
    opened = f;
    SilentMediaPlayer::open(f);
  }
  void close() override {
    takeNotify();
    ++closes;
    playing = false;
  }
  void play() override {
    // Keeps the switch as this play found it: false only when setNotify(false) came after the last
    // open, close or play.
    playReports = takeNotify();
    playing = true;
  }
  void setNotify(bool n) override { notify_ = n; }

  std::filesystem::path opened;
  bool playing = false;
  bool playReports = true;
  bool refuse = false;
  int closes = 0;

 private:
  // Hands out the current value and puts the switch back to true in one step, which is what limits
  // a false to a single command.
  bool takeNotify() { return std::exchange(notify_, true); }
  bool notify_ = true;
};

class Messages : public MessageBoxes {
 public:
  void showError(std::string_view caption, std::string_view text) override {
    shown.push_back(std::string(caption) + ": " + std::string(text));
  }
  std::vector<std::string> shown;
};

struct EditorFixture : ::testing::Test {
  PreviewPlayer player;
  Messages messages;
  // The lambda below looks into this set at each call, so a test may add files after the editor is
  // built. A path not inserted here counts as missing.
  std::set<std::filesystem::path> existing;
  // Declared after player, messages and existing, so that these are constructed before the editor
  // and destroyed after it.
  PlaylistEditor editor{player, messages, "Saver",
                        [this](const std::filesystem::path& f) { return existing.contains(f); }};
  MemorySettingsStore store;

  // Numbers the rows from item0 without gaps, then loads them. An empty list writes no values at
  // all.
  void load(const std::vector<std::string>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
      store.setValue(Key, "item" + std::to_string(i), rows[i]);
    editor.LoadCustomPlayList(store, "Saver");
  }
  // Call this only once the key exists, as after a setValue, because the result of key() is
  // dereferenced directly.
  std::vector<std::string> storedNames() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : *store.key(Key)) names.push_back(name);
    return names;
  }
};

constexpr PlaylistButtons AllEnabled{true, true, true, true, true, true};
constexpr PlaylistButtons AllDisabled{};

TEST_F(EditorFixture, TheEditorLeavesOutEmptyEntriesThatPlaybackKeeps) {
  store.setValue(Key, "item0", std::string("/m/a.mp3"));
  store.setValue(Key, "item1", std::string(""));
  store.setValue(Key, "item2", std::string("/m/c.wav"));
  // With item3 absent, reading ends after item2, so item4 appears neither in the editor nor in
  // playback.
  store.setValue(Key, "item4", std::string("/m/after-gap.wav"));
  editor.LoadCustomPlayList(store, "Saver");
  EXPECT_EQ(editor.rows(), (std::vector<std::string>{"/m/a.mp3", "/m/c.wav"}));
  EXPECT_EQ(LoadCustomPlaylist(store, "Saver"),
            (std::vector<std::string>{"/m/a.mp3", "", "/m/c.wav"}));
  EXPECT_EQ(editor.selected(), 0u);
  EXPECT_EQ(editor.buttons(), AllEnabled);
  // Two rows remain, so they become item0 and item1, and the old item2 is deleted. Playback then
  // reads just those two.
  editor.SaveCustomPlayList(store, "Saver");
  EXPECT_EQ(LoadCustomPlaylist(store, "Saver"), (std::vector<std::string>{"/m/a.mp3", "/m/c.wav"}))
      << "the save drops the empty entry";
}

TEST_F(EditorFixture, ASaveDeletesOnlyTheValueAfterTheLastRow) {
  load({"/a", "/b", "/c", "/d", "/e"});
  editor.SaveCustomPlayList(store, "Saver");
  // Row 0 is selected after the load and stays selected after a removal, so the two clicks take
  // out "/a" and then "/b".
  editor.btnMelodyDeleteClick();
  editor.btnMelodyDeleteClick();
  editor.SaveCustomPlayList(store, "Saver");
  // Three rows are saved as item0 to item2 and item3 is deleted. The old item4 stays in the store,
  // but the gap at item3 keeps it out of the list read next.
  EXPECT_EQ(storedNames(), (std::vector<std::string>{"item0", "item1", "item2", "item4"}));
  EXPECT_EQ(LoadCustomPlaylist(store, "Saver"), (std::vector<std::string>{"/c", "/d", "/e"}));
}

TEST_F(EditorFixture, AnEmptyListDisablesAllButAddAndCloseAndItsSaveDeletesItem0) {
  store.setValue(Key, "item0", std::string(""));
  store.setValue(Key, "item2", std::string("/beyond-the-gap"));
  editor.LoadCustomPlayList(store, "Saver");
  EXPECT_TRUE(editor.rows().empty());
  EXPECT_EQ(editor.buttons(), AllDisabled);
  EXPECT_FALSE(editor.selected());
  // With no rows, the value after the last row is item0 itself, so that one is deleted and item2
  // is left alone.
  editor.SaveCustomPlayList(store, "Saver");
  EXPECT_EQ(storedNames(), (std::vector<std::string>{"item2"}));
}

TEST_F(EditorFixture, AddAppendsEveryChosenFileAndRemembersTheFirstFolder) {
  load({});
  editor.addChosenFiles({"/music/x/one.mid", "/music/y/two.mp3", "/music/x/one.mid"});
  EXPECT_EQ(editor.rows().size(), 3u) << "the same file may be listed twice";
  EXPECT_EQ(editor.selected(), 0u);
  EXPECT_EQ(editor.buttons(), AllEnabled);
  EXPECT_EQ(editor.initialFolder(), "/music/x");
  editor.select(2);
  // An empty choice stands for the cancelled dialog. Row 2 is selected beforehand because a reset
  // to row 0 would otherwise go unnoticed.
  editor.addChosenFiles({});
  EXPECT_EQ(editor.selected(), 2u) << "a cancelled dialog keeps the selection";
  EXPECT_EQ(editor.initialFolder(), "/music/x");
}

TEST_F(EditorFixture, UpAndDownMoveTheSelectedRowAndStopAtTheEnds) {
  struct Case {
    std::size_t selected;
    bool up;
    std::vector<std::string> rows;
    std::size_t selectedAfter;
  };
  // At either end the list and the selection stay as they are. Elsewhere the row changes places
  // with its neighbour and the selection follows it: moving row 1 up turns a, b, c into b, a, c
  // with row 0 selected.
  const Case cases[] = {
      {0, true, {"a", "b", "c"}, 0},
      {2, false, {"a", "b", "c"}, 2},
      {1, true, {"b", "a", "c"}, 0},
      {1, false, {"a", "c", "b"}, 2},
  };
  for (const Case& c : cases) {
    // All cases share one editor, and adding appends, so the rows of the previous case must go
    // first.
    editor.btnMelodyDelAllClick();
    editor.addChosenFiles({"a", "b", "c"});
    editor.select(c.selected);
    c.up ? editor.btnMelodyUpClick() : editor.btnMelodyDownClick();
    EXPECT_EQ(editor.rows(), c.rows) << c.selected << (c.up ? " up" : " down");
    EXPECT_EQ(editor.selected(), c.selectedAfter);
  }
}

TEST_F(EditorFixture, RemoveSelectsTheSameIndexOrTheRowBefore) {
  struct Case {
    std::vector<std::string> rows;
    std::size_t removed;
    std::optional<std::size_t> selectedAfter;
  };
  // Removing row 2 of three leaves 1 as the last index, so the selection steps back to it.
  // Removing the only row leaves no selection.
  const Case cases[] = {
      {{"a", "b", "c"}, 0, 0}, {{"a", "b", "c"}, 1, 1}, {{"a", "b", "c"}, 2, 1}, {{"a"}, 0, {}}};
  for (const Case& c : cases) {
    editor.btnMelodyDelAllClick();
    editor.addChosenFiles(c.rows);
    editor.select(c.removed);
    editor.btnMelodyDeleteClick();
    EXPECT_EQ(editor.rows().size(), c.rows.size() - 1);
    EXPECT_EQ(editor.selected(), c.selectedAfter) << "removing row " << c.removed;
    EXPECT_EQ(editor.buttons(), editor.rows().empty() ? AllDisabled : AllEnabled);
  }
}

TEST_F(EditorFixture, PlayOnAMissingFileShowsTheMessageAndPlaysNothing) {
  load({"/gone.wav", "/here.wav"});
  existing.insert("/here.wav");
  // The load selected row 0, "/gone.wav", which is not in the existing set.
  editor.btnPlayClick();
  EXPECT_EQ(messages.shown, (std::vector<std::string>{"Saver: Specified file does not exist."}));
  EXPECT_FALSE(player.playing);
  editor.select(1);
  editor.btnPlayClick();
  EXPECT_TRUE(player.playing);
  EXPECT_EQ(player.fileName(), "/here.wav");
  EXPECT_FALSE(player.playReports) << "the preview's end is not followed";
  editor.btnStopClick();
  EXPECT_FALSE(player.playing);
}

// Rows are UTF-8 text; on Windows a path made from a narrow string would read them in the
// system's code page, and a name with letters beyond it would be "missing".
TEST_F(EditorFixture, ARowBeyondAsciiNamesTheSameFileOnEverySystem) {
  const std::string row =
      "/Musik/\xd0\x9c\xd1\x83\xd0\xb7\xd1\x8b\xd0\xba\xd0\xb0/\xe9\x9f\xb3.wav";
  // Copying the bytes into a u8string picks the path constructor that reads UTF-8 on every system.
  // The lookup in existing succeeds only if the editor converts its row to the same path.
  const std::filesystem::path expected(std::u8string(row.begin(), row.end()));
  load({row});
  existing.insert(expected);
  editor.btnPlayClick();
  EXPECT_TRUE(messages.shown.empty());
  ASSERT_TRUE(player.playing);
  EXPECT_EQ(player.opened, expected);
  editor.addChosenFiles({row});
  EXPECT_EQ(editor.initialFolder(), "/Musik/\xd0\x9c\xd1\x83\xd0\xb7\xd1\x8b\xd0\xba\xd0\xb0");
}

TEST_F(EditorFixture, APreviewTheDeviceCannotOpenShowsTheDevicesText) {
  load({"/here.xyz"});
  // The file has to exist here, or the click would end at the missing-file message and never reach
  // the player's refusal.
  existing.insert("/here.xyz");
  player.refuse = true;
  editor.btnPlayClick();
  EXPECT_EQ(messages.shown, (std::vector<std::string>{"Saver: the device cannot open this file"}));
}

TEST(PlaylistWindowCaptions, TranslatedKeysWithoutTheAddButtonsDots) {
  // Only two keys are translated; the other captions fall back to their English keys.
  LoadTranslation("Screen Saver\r\nRemove All=Alle entfernen\r\nClose=Schliessen", "Screen Saver");
  const PlaylistWindowCaptions captions = translatedPlaylistWindowCaptions();
  // The captions are checked after the translation is freed, so they must hold their text
  // independently of it.
  FreeTranslation();
  EXPECT_EQ(captions.window, "My Playlist");
  EXPECT_EQ(captions.add, "Add");
  EXPECT_EQ(captions.remove, "Remove");
  EXPECT_EQ(captions.removeAll, "Alle entfernen");
  EXPECT_EQ(captions.soundPreview, "Sound Preview");
  EXPECT_EQ(captions.close, "Schliessen");
}

}  // namespace
}  // namespace glimmer
