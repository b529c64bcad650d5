#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "core/package/damaged_package.h"
#include "core/settings/file_settings_store.h"
#include "core/settings/saver_settings.h"
#include "core/settings/settings_file_name.h"
#include "support/test_support.h"

namespace glimmer::test {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() : store_(dir_ / "config") {
    trailer_.Seconds = 5;
    trailer_.EffectSpeed = 4;
    trailer_.ExitESC = true;
    strings_.SaverName = "Sea Views";
    strings_.EffectSet = std::string("\x01\x02", 2);
  }

  void storeValues(const std::function<void(SettingsKey&)>& write) {
    auto key = store_.openKey(settingsKeyPath(strings_.SaverName), true);
    write(*key);
    key->flush();
  }

  EffectiveExtras read() { return ReadSettings(store_, trailer_, strings_, panel_); }

  ScratchDir dir_;
  FileSettingsStore store_;
  TPackageTrailer trailer_;
  TSCVarSizeInfo strings_;
  SettingsPanel panel_;
};

TEST_F(SettingsTest, NoKeyKeepsPackageDefaultsAndClosingWritesAllSixteen) {
  read();
  EXPECT_EQ(panel_.edSeconds, 5);
  EXPECT_TRUE(panel_.lbEffects[0] && panel_.lbEffects[1] && !panel_.lbEffects[2]);
  WriteSettings(store_, strings_.SaverName, panel_);
  const auto key = store_.openKey(settingsKeyPath(strings_.SaverName), false);
  ASSERT_TRUE(key);
  for (const char* name :
       {"Seconds", "Stretch", "DisplayOrder", "DesktopStart", "Loop", "Mute", "ShuffleMelody",
        "Effect", "EffectSpeed", "PlayOneRandom", "ExitMouseMove", "ExitMouseButton",
        "ExitKeyboard", "ExitESC", "UseCustomPlaylist", "DisableTwoMonitors"}) {
    EXPECT_TRUE(key->readValue(name).has_value()) << name;
  }
  EXPECT_EQ(std::get<std::string>(*key->readValue("Effect")), std::string("\x01\x02", 2));
}

TEST_F(SettingsTest, SecondsAboveTheSpinBoxRangeAreUsedButShownAsSixty) {
  storeValues([](SettingsKey& key) { key.writeInteger("Seconds", 300); });
  const auto extras = read();
  EXPECT_EQ(trailer_.Seconds, 300);
  EXPECT_EQ(extras.timerIntervalMs, 300000);
  EXPECT_EQ(panel_.edSeconds, 60);
  WriteSettings(store_, strings_.SaverName, panel_);
  EXPECT_EQ(std::get<std::int32_t>(
                *store_.openKey(settingsKeyPath(strings_.SaverName), false)->readValue("Seconds")),
            60);
}

TEST_F(SettingsTest, StretchCodesSetTheButtonsAndWriteBack) {
  struct Case {
    std::int32_t stored;
    SizeButton size;
    PositionButton position;
    bool positionEnabled;
    std::int32_t written;
  };
  const Case cases[] = {
      {0, SizeButton::Resize, PositionButton::Center, false, 0},
      {1, SizeButton::Stretch, PositionButton::Center, false, 1},
      {2, SizeButton::None, PositionButton::Center, true, 2},
      {3, SizeButton::None, PositionButton::Random, true, 3},
      {4, SizeButton::ResizeBig, PositionButton::Center, true, 4},
      {5, SizeButton::ResizeBig, PositionButton::Random, true, 5},
      {9, SizeButton::Resize, PositionButton::Center, false, 0},
  };
  for (const auto& c : cases) {
    panel_ = SettingsPanel{};
    trailer_.Stretch = c.stored;
    read();
    EXPECT_EQ(panel_.size, c.size) << c.stored;
    EXPECT_EQ(panel_.position, c.position) << c.stored;
    EXPECT_EQ(panel_.gbPositionEnabled, c.positionEnabled) << c.stored;
    EXPECT_EQ(panel_.stretchCode(), c.written) << c.stored;
  }
}

TEST_F(SettingsTest, SizeNoneThenRandomThenResizeWritesZero) {
  read();
  panel_.size = SizeButton::None;
  panel_.rbSizeResizeClick();
  panel_.position = PositionButton::Random;
  panel_.rbPosCenterClick();
  EXPECT_EQ(panel_.stretchCode(), 3);
  panel_.size = SizeButton::Resize;
  panel_.rbSizeResizeClick();
  EXPECT_FALSE(panel_.gbPositionEnabled);
  EXPECT_EQ(panel_.stretchCode(), 0);
  panel_.size = SizeButton::None;  // the position group comes back with its earlier choice
  panel_.rbSizeResizeClick();
  EXPECT_EQ(panel_.stretchCode(), 3);
}

TEST_F(SettingsTest, EffectSetFromTheStoreReplacesTheDefault) {
  storeValues([](SettingsKey& key) { key.writeString("Effect", std::string("\x01\x78", 2)); });
  read();
  for (int i = 0; i < EffectCount; ++i) {
    EXPECT_EQ(panel_.lbEffects[static_cast<std::size_t>(i)], i == 0 || i == 119) << i;
  }
  storeValues([](SettingsKey& key) { key.writeString("Effect", ""); });
  read();
  EXPECT_EQ(EncodeEffectSet(panel_.lbEffects), "");
}

TEST_F(SettingsTest, WrongTypesAndImpossibleEffectCodesAreDamage) {
  const std::function<void(SettingsKey&)> writers[] = {
      [](SettingsKey& key) { key.writeString("Seconds", "5"); },
      [](SettingsKey& key) { key.writeString("Loop", "yes"); },
      [](SettingsKey& key) { key.writeInteger("Effect", 3); },
      [](SettingsKey& key) { key.writeString("Effect", std::string("\x00", 1)); },
      [](SettingsKey& key) { key.writeString("Effect", "\x79"); },
  };
  for (const auto& write : writers) {
    std::filesystem::remove_all(dir_ / "config");
    storeValues(write);
    EXPECT_THROW(read(), DamagedPackage);
  }
}

// The package's own default set obeys the setting's rule even when nothing is stored.
TEST_F(SettingsTest, ImpossibleCodesInThePackageDefaultSetAreDamage) {
  for (const std::string& set :
       {std::string(1, '\x00'), std::string("\x01\x79"), std::string("\xFF")}) {
    strings_.EffectSet = set;
    EXPECT_THROW(read(), DamagedPackage)
        << static_cast<int>(static_cast<unsigned char>(set.back()));
  }
}

TEST_F(SettingsTest, AStoredKeyThatCannotBeReadIsDamageNotTheDefaults) {
#ifdef _WIN32
  GTEST_SKIP() << "spoils the file with symbolic links, which need extra rights on Windows";
#endif
  const auto file = store_.fileForKey(settingsKeyPath(strings_.SaverName));
  std::filesystem::create_directories(file.parent_path());
  const std::function<void()> spoilers[] = {
      [&] { std::filesystem::create_directory(file); },
      [&] { std::filesystem::create_symlink(file.filename(), file); },  // a loop
  };
  for (const auto& spoil : spoilers) {
    std::filesystem::remove_all(file);
    spoil();
    EXPECT_THROW(read(), DamagedPackage);
  }
}

TEST_F(SettingsTest, BoolsAreIntegersReadAsNonZero) {
  storeValues([](SettingsKey& key) {
    key.writeInteger("DisableTwoMonitors", 7);
    key.writeInteger("ExitESC", 0);
    key.writeInteger("UseCustomPlaylist", 1);
  });
  const auto extras = read();
  EXPECT_TRUE(trailer_.DisableTwoMonitors);
  EXPECT_TRUE(panel_.cbDisableDualMonitor);
  EXPECT_FALSE(trailer_.ExitESC);
  EXPECT_TRUE(extras.UseCustomPlaylist);
  EXPECT_TRUE(panel_.rbPlayMyOwn);
}

TEST_F(SettingsTest, TheLastExitWayCannotBeUnchecked) {
  read();
  panel_.cbExitMouseMove = panel_.cbExitMouseButton = panel_.cbExitKeyboard = false;
  panel_.cbExitEscape = true;
  panel_.cbExitKeyboardClick(ExitBox::Escape);
  EXPECT_TRUE(panel_.cbExitEscape);
  panel_.cbExitKeyboardClick(ExitBox::Keyboard);
  EXPECT_TRUE(panel_.cbExitKeyboard);
  panel_.cbExitKeyboardClick(ExitBox::Escape);
  EXPECT_FALSE(panel_.cbExitEscape);
}

TEST(FileSettingsStore, SaverNameCannotLeaveTheFolder) {
  ScratchDir dir;
  FileSettingsStore store(dir / "config");
  for (const char* name : {"../../etc/passwd", "..", "a/b", "\\..\\..", "x\ny"}) {
    const auto file = store.fileForKey(settingsKeyPath(name));
    EXPECT_EQ(file.parent_path(), dir / "config") << name;
    auto key = store.openKey(settingsKeyPath(name), true);
    key->writeInteger("Seconds", 1);
    key->flush();
    EXPECT_TRUE(std::filesystem::exists(file)) << name;
  }
}

TEST(FileSettingsStore, ValuesKeepTheirTypesAndBytesAcrossWrites) {
  ScratchDir dir;
  FileSettingsStore store(dir / "config");
  const std::string bytes("\x01\x7F\x80\xFF \\\"=\r\n", 10);
  {
    auto key = store.openKey("\\Software\\Glimmerbox\\S", true);
    key->writeString("Effect", bytes);
    key->writeInteger("Seconds", -2147483647 - 1);
    key->flush();
  }
  const auto key = store.openKey("\\Software\\Glimmerbox\\S", false);
  EXPECT_EQ(std::get<std::string>(*key->readValue("Effect")), bytes);
  EXPECT_EQ(std::get<std::int32_t>(*key->readValue("Seconds")), INT32_MIN);
  EXPECT_FALSE(key->readValue("Loop").has_value());
  EXPECT_FALSE(store.openKey("\\Software\\Glimmerbox\\Other", false));
  // Nothing but the key's file is left in the folder (no temporary file).
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir / "config"))
    ++files;
  EXPECT_EQ(files, 1u);
}

std::string settingsFileOf(const std::string& saverName) {
  return FileSettingsStore("/config").fileForKey(settingsKeyPath(saverName)).filename().string();
}

// The longest saver name whose key path still fits a file name of its own, escaped.
std::string longestPlainName(char letter) {
  return std::string(MaxSettingsFileName - settingsFileOf("").size(), letter);
}

TEST(FileSettingsStore, ShortNamesKeepTheirFileNames) {
  const struct {
    std::string name;
    std::string file;
  } cases[] = {
      {"Sea Views", "Software%5CGlimmerbox%5CSea Views.ini"},
      {"caf\xE9/~", "Software%5CGlimmerbox%5Ccaf%E9%2F%7E.ini"},
      {longestPlainName('a'), "Software%5CGlimmerbox%5C" + longestPlainName('a') + ".ini"},
  };
  for (const auto& c : cases) EXPECT_EQ(settingsFileOf(c.name), c.file) << c.name;
  EXPECT_EQ(settingsFileOf(longestPlainName('a')).size(), MaxSettingsFileName);
}

TEST(FileSettingsStore, LongNamesGetShortUniqueFilesThatHoldTheirSettings) {
  ScratchDir dir;
  FileSettingsStore store(dir / "config");
  const std::string longest = longestPlainName('a');
  const std::string names[] = {
      longest + "a",
      longest + "b",
      std::string(300, 'x'),
      std::string(300, 'x') + "y",
      std::string(100, '\xE9'),  // three bytes each once escaped
      std::string(99, '\xE9') + "%",
      std::string(1000, '/'),
  };
  std::set<std::filesystem::path> files;
  for (std::size_t i = 0; i < std::size(names); ++i) {
    const auto file = store.fileForKey(settingsKeyPath(names[i]));
    EXPECT_LE(file.filename().string().size(), MaxSettingsFileName) << i;
    EXPECT_EQ(file.parent_path(), dir / "config") << i;
    EXPECT_TRUE(files.insert(file).second) << "shared file for name " << i;
    auto key = store.openKey(settingsKeyPath(names[i]), true);
    key->writeInteger("Seconds", static_cast<std::int32_t>(i) + 1);
    key->flush();
  }
  for (std::size_t i = 0; i < std::size(names); ++i) {
    const auto key = store.openKey(settingsKeyPath(names[i]), false);
    ASSERT_TRUE(key) << i;
    EXPECT_EQ(std::get<std::int32_t>(*key->readValue("Seconds")), static_cast<std::int32_t>(i) + 1);
  }
}

TEST(FileSettingsStore, NameHashIsTheStandardFnv1a) {
  EXPECT_EQ(NameHash(""), 0xcbf29ce484222325ULL);
  EXPECT_EQ(NameHash("a"), 0xaf63dc4c8601ec8cULL);
  EXPECT_EQ(NameHash("foobar"), 0x85944171f73967e8ULL);
}

TEST(FileSettingsStore, GarbledFileIsAnErrorNotSilence) {
  ScratchDir dir;
  FileSettingsStore store(dir / "config");
  std::filesystem::create_directories(dir / "config");
  for (const char* text : {"Seconds=12\n", "Seconds=dword:x\n", "junk\n", "Effect=sz:\"\\q\"\n",
                           "Seconds=dword:99999999999\n"}) {
    std::ofstream(store.fileForKey("\\K")) << text;
    EXPECT_THROW(store.openKey("\\K", false), SettingsStoreError) << text;
  }
}

}  // namespace
}  // namespace glimmer::test
