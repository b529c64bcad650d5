#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "core/package/damaged_package.h"
#include "core/settings/file_settings_store.h"
#include "core/settings/saver_settings.h"
#include "core/settings/settings_file_name.h"
#include "settings/settings_stores.h"
#include "support/test_support.h"

namespace glimmer::test {
namespace {

// The reading and writing of settings, against each store the program runs with.
template <typename StoreKind>
class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() {
    trailer_.Seconds = 5;
    trailer_.EffectSpeed = 4;
    trailer_.ExitESC = true;
    strings_.SaverName = stores_.saverName;
    strings_.EffectSet = std::string("\x01\x02", 2);
  }

  SettingsStore& store() { return stores_.store; }

  void storeValues(const std::function<void(SettingsKey&)>& write) {
    auto key = store().openKey(settingsKeyPath(strings_.SaverName), true);
    write(*key);
    key->flush();
  }

  EffectiveExtras read() { return ReadSettings(store(), trailer_, strings_, panel_); }

  StoreKind stores_;
  TPackageTrailer trailer_;
  TSCVarSizeInfo strings_;
  SettingsPanel panel_;
};

TYPED_TEST_SUITE(SettingsTest, SettingsStoreKinds);
using FileStoreSettingsTest = SettingsTest<FileStoreUnderTest>;

TYPED_TEST(SettingsTest, NoKeyKeepsPackageDefaultsAndClosingWritesAllSixteen) {
  this->read();
  EXPECT_EQ(this->panel_.edSeconds(), 5);
  EXPECT_TRUE(this->panel_.lbEffects()[0] && this->panel_.lbEffects()[1] &&
              !this->panel_.lbEffects()[2]);
  WriteSettings(this->store(), this->strings_.SaverName, this->panel_);
  const auto key = this->store().openKey(settingsKeyPath(this->strings_.SaverName), false);
  ASSERT_TRUE(key);
  for (const char* name :
       {"Seconds", "Stretch", "DisplayOrder", "DesktopStart", "Loop", "Mute", "ShuffleMelody",
        "Effect", "EffectSpeed", "PlayOneRandom", "ExitMouseMove", "ExitMouseButton",
        "ExitKeyboard", "ExitESC", "UseCustomPlaylist", "DisableTwoMonitors"}) {
    EXPECT_TRUE(key->readValue(name).has_value()) << name;
  }
  EXPECT_EQ(std::get<std::string>(*key->readValue("Effect")), std::string("\x01\x02", 2));
}

TYPED_TEST(SettingsTest, SecondsAboveTheSpinBoxRangeAreUsedButShownAsSixty) {
  this->storeValues([](SettingsKey& key) { key.writeInteger("Seconds", 300); });
  const auto extras = this->read();
  EXPECT_EQ(this->trailer_.Seconds, 300);
  EXPECT_EQ(extras.timerIntervalMs, 300000);
  EXPECT_EQ(this->panel_.edSeconds(), 60);
  WriteSettings(this->store(), this->strings_.SaverName, this->panel_);
  EXPECT_EQ(std::get<std::int32_t>(*this->store()
                                        .openKey(settingsKeyPath(this->strings_.SaverName), false)
                                        ->readValue("Seconds")),
            60);
}

TYPED_TEST(SettingsTest, StretchCodesSetTheButtonsAndWriteBack) {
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
    this->panel_ = SettingsPanel{};
    this->trailer_.Stretch = c.stored;
    this->read();
    EXPECT_EQ(this->panel_.size(), c.size) << c.stored;
    EXPECT_EQ(this->panel_.position(), c.position) << c.stored;
    EXPECT_EQ(this->panel_.gbPositionEnabled(), c.positionEnabled) << c.stored;
    EXPECT_EQ(this->panel_.stretchCode(), c.written) << c.stored;
  }
}

TYPED_TEST(SettingsTest, SizeNoneThenRandomThenResizeWritesZero) {
  this->read();
  this->panel_.chooseSize(SizeButton::None);
  this->panel_.choosePosition(PositionButton::Random);
  EXPECT_EQ(this->panel_.stretchCode(), 3);
  this->panel_.chooseSize(SizeButton::Resize);
  EXPECT_FALSE(this->panel_.gbPositionEnabled());
  EXPECT_EQ(this->panel_.stretchCode(), 0);
  // The position group comes back with its earlier choice.
  this->panel_.chooseSize(SizeButton::None);
  EXPECT_EQ(this->panel_.stretchCode(), 3);
}

TYPED_TEST(SettingsTest, EffectSetFromTheStoreReplacesTheDefault) {
  this->storeValues(
      [](SettingsKey& key) { key.writeString("Effect", std::string("\x01\x78", 2)); });
  this->read();
  for (int i = 0; i < EffectCount; ++i) {
    EXPECT_EQ(this->panel_.lbEffects()[static_cast<std::size_t>(i)], i == 0 || i == 119) << i;
  }
  this->storeValues([](SettingsKey& key) { key.writeString("Effect", ""); });
  this->read();
  EXPECT_EQ(EncodeEffectSet(this->panel_.lbEffects()), "");
}

TYPED_TEST(SettingsTest, WrongTypesAndImpossibleEffectCodesAreDamage) {
  const std::function<void(SettingsKey&)> writers[] = {
      [](SettingsKey& key) { key.writeString("Seconds", "5"); },
      [](SettingsKey& key) { key.writeString("Loop", "yes"); },
      [](SettingsKey& key) { key.writeInteger("Effect", 3); },
      [](SettingsKey& key) { key.writeString("Effect", std::string("\x00", 1)); },
      [](SettingsKey& key) { key.writeString("Effect", "\x79"); },
  };
  for (const auto& write : writers) {
    this->stores_.clear();
    this->storeValues(write);
    EXPECT_THROW(this->read(), DamagedPackage);
  }
}

// The package's own default set obeys the setting's rule even when nothing is stored.
TYPED_TEST(SettingsTest, ImpossibleCodesInThePackageDefaultSetAreDamage) {
  for (const std::string& set :
       {std::string(1, '\x00'), std::string("\x01\x79"), std::string("\xFF")}) {
    this->strings_.EffectSet = set;
    EXPECT_THROW(this->read(), DamagedPackage)
        << static_cast<int>(static_cast<unsigned char>(set.back()));
  }
}

TEST_F(FileStoreSettingsTest, AStoredKeyThatCannotBeReadIsDamageNotTheDefaults) {
#ifdef _WIN32
  GTEST_SKIP() << "spoils the file with symbolic links, which need extra rights on Windows";
#endif
  const auto file = this->stores_.store.fileForKey(settingsKeyPath(this->strings_.SaverName));
  std::filesystem::create_directories(file.parent_path());
  const std::function<void()> spoilers[] = {
      [&] { std::filesystem::create_directory(file); },
      [&] { std::filesystem::create_symlink(file.filename(), file); },  // a loop
  };
  for (const auto& spoil : spoilers) {
    std::filesystem::remove_all(file);
    spoil();
    EXPECT_THROW(this->read(), DamagedPackage);
  }
}

TYPED_TEST(SettingsTest, BoolsAreIntegersReadAsNonZero) {
  this->storeValues([](SettingsKey& key) {
    key.writeInteger("DisableTwoMonitors", 7);
    key.writeInteger("ExitESC", 0);
    key.writeInteger("UseCustomPlaylist", 1);
  });
  const auto extras = this->read();
  EXPECT_TRUE(this->trailer_.DisableTwoMonitors);
  EXPECT_TRUE(this->panel_.cbDisableDualMonitor());
  EXPECT_FALSE(this->trailer_.ExitESC);
  EXPECT_TRUE(extras.UseCustomPlaylist);
  EXPECT_TRUE(this->panel_.rbPlayMyOwn());
}

TYPED_TEST(SettingsTest, TheLastExitWayCannotBeUnchecked) {
  this->read();
  for (const ExitBox box : {ExitBox::MouseMove, ExitBox::MouseButton, ExitBox::Keyboard})
    this->panel_.setExitBox(box, false);
  EXPECT_TRUE(this->panel_.cbExitEscape());
  this->panel_.setExitBox(ExitBox::Escape, false);
  EXPECT_TRUE(this->panel_.cbExitEscape());
  this->panel_.setExitBox(ExitBox::Keyboard, true);
  EXPECT_TRUE(this->panel_.cbExitKeyboard());
  this->panel_.setExitBox(ExitBox::Escape, false);
  EXPECT_FALSE(this->panel_.cbExitEscape());
}

// What every store keeps: each value's type, texts in full, integers at their limits, and nothing
// for what was never written.
template <typename StoreKind>
class SettingsStoreTest : public ::testing::Test {
 protected:
  StoreKind stores_;
};

TYPED_TEST_SUITE(SettingsStoreTest, SettingsStoreKinds);

TYPED_TEST(SettingsStoreTest, ValuesKeepTheirTypesAndTextsAcrossWrites) {
  const std::string keyPath = settingsKeyPath(this->stores_.saverName);
  const std::string text = "Caf\u00E9 \u20AC \u4E2D \"=\\\r\n\x01" + std::string("\0inner", 6);
  {
    auto key = this->stores_.store.openKey(keyPath, true);
    key->writeString("Effect", text);
    key->writeInteger("Seconds", INT32_MIN);
    key->writeInteger("Stretch", INT32_MAX);
    key->writeString("Loop", "overwritten by an integer");
    key->writeInteger("Loop", 1);
    key->writeInteger("Mute", 1);
    key->writeString("Mute", "");
    key->flush();
  }
  const auto key = this->stores_.store.openKey(keyPath, false);
  ASSERT_TRUE(key);
  EXPECT_EQ(std::get<std::string>(*key->readValue("Effect")), text);
  EXPECT_EQ(std::get<std::int32_t>(*key->readValue("Seconds")), INT32_MIN);
  EXPECT_EQ(std::get<std::int32_t>(*key->readValue("Stretch")), INT32_MAX);
  EXPECT_EQ(std::get<std::int32_t>(*key->readValue("Loop")), 1);
  EXPECT_EQ(std::get<std::string>(*key->readValue("Mute")), "");
  EXPECT_FALSE(key->readValue("DisplayOrder").has_value());
  EXPECT_FALSE(this->stores_.store.openKey(keyPath + " other", false));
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

namespace glimmer {
namespace {

// The seconds field as it is typed: a number past the range is the highest value at once (the
// field shows 60 for 99 instead of keeping the 9), one below it the lowest once the field is
// left, and what is not a number changes nothing.
TEST(SettingsPanelSeconds, TypedTextIsLimitedToTheSpinBoxRange) {
  const struct {
    const char* text;
    bool leaving;
    std::optional<std::int32_t> seconds;
  } cases[] = {
      {"9", false, 9},
      {"99", false, 60},
      {"60", false, 60},
      {"61", false, 60},
      {"05", false, 5},
      {"0", false, std::nullopt},
      {"0", true, 1},
      {"00", true, 1},
      {"", false, std::nullopt},
      {"", true, std::nullopt},
      {"1a", false, std::nullopt},
      {"-5", true, std::nullopt},
      {"99999999999999999999", false, 60},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SettingsPanel::secondsOfTypedText(c.text, c.leaving), c.seconds)
        << '"' << c.text << '"' << (c.leaving ? " leaving" : "");
  }
}

}  // namespace
}  // namespace glimmer
