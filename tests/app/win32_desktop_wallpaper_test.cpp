// The wallpaper on Windows: where the file goes and the user's desktop values it sets.
#include <gtest/gtest.h>

#ifndef _WIN32

// Leaves one skipped test with its reason in the report, where otherwise the suite would be absent
// on other systems.
TEST(Win32DesktopWallpaper, OnlyOnWindows) {
  GTEST_SKIP() << "the desktop's registry values and wallpaper call exist on Windows only";
}

#else

#include <windows.h>

#include <map>
#include <optional>

#include "platform/win32/win32_desktop_wallpaper.h"
#include "support/test_support.h"

namespace glimmer::test {
namespace {

constexpr const wchar_t* DesktopKey = L"Control Panel\\Desktop";
// The fixture saves and restores exactly these values. A further value written by SetWallpaper
// must be added here, or a test run would leave it changed on the user's desktop.
const wchar_t* const WallpaperValues[] = {L"Wallpaper", L"TileWallpaper", L"WallpaperStyle",
                                          L"WallpaperOriginX", L"WallpaperOriginY"};

// The value's text when it is a string value, else nothing.
std::optional<std::wstring> desktopString(const wchar_t* name) {
  wchar_t text[1024];
  // The size is in bytes, not characters. A value too long for the buffer makes the call fail and
  // is reported as nothing.
  DWORD size = sizeof text;
  DWORD type = 0;
  if (::RegGetValueW(HKEY_CURRENT_USER, DesktopKey, name, RRF_RT_ANY, &type, text, &size) !=
          ERROR_SUCCESS ||
      type != REG_SZ)
    return std::nullopt;
  // RegGetValueW ends string data with a null even if the stored value lacks one, so the text can
  // be read up to its terminator.
  return std::wstring(text);
}

// The test changes the user's wallpaper: what it was is put back afterwards.
class Win32DesktopWallpaperTest : public ::testing::Test {
 protected:
  // Runs before each test body, while the desktop still has the user's own values.
  Win32DesktopWallpaperTest() {
    for (const wchar_t* name : WallpaperValues) saved_[name] = desktopString(name);
  }
  // A destructor also runs after a failed assertion, so the wallpaper is put back then too.
  ~Win32DesktopWallpaperTest() override {
    HKEY key = nullptr;
    ::RegCreateKeyExW(HKEY_CURRENT_USER, DesktopKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                      nullptr);
    // A value that did not exist before is deleted, not written as empty text. The byte count for
    // a string includes its terminator, so "0" is written as (1 + 1) * 2 = 4 bytes.
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::RegSetValueExW(key, name.c_str(), 0, REG_SZ,
                         reinterpret_cast<const BYTE*>(value->c_str()),
                         static_cast<DWORD>((value->size() + 1) * sizeof(wchar_t)));
      } else {
        ::RegDeleteValueW(key, name.c_str());
      }
    }
    ::RegCloseKey(key);
    // The call comes after the registry values are back, so the desktop is refreshed with the old
    // style as well as the old picture. It takes a non-const pointer, hence the local copy.
    std::wstring wallpaper = saved_[L"Wallpaper"].value_or(L"");
    ::SystemParametersInfoW(SPI_SETDESKWALLPAPER, 0, wallpaper.data(), SPIF_SENDCHANGE);
  }

  // An empty optional marks a value that was not there as a string.
  std::map<std::wstring, std::optional<std::wstring> > saved_;
  // Members are destroyed after the destructor's body, so the old wallpaper is set again before
  // this folder goes.
  ScratchDir dir_;
};

// A 2 x 1 picture in the Windows bitmap format, 24 bits a pixel.
std::vector<unsigned char> tinyBitmap() {
  // The file is 14 + 40 + 8 = 62 bytes long, and its pixels start after the two headers, at 14 +
  // 40 = 54.
  const unsigned char fileHeader[] = {'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0};
  const unsigned char infoHeader[] = {40,   0,    0, 0, 2, 0, 0, 0, 1, 0, 0,    0,    1, 0,
                                      24,   0,    0, 0, 0, 0, 8, 0, 0, 0, 0x13, 0x0B, 0, 0,
                                      0x13, 0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0,    0};
  // Pixels are stored blue, green, red. Rows are padded to a multiple of four bytes: 2 * 3 = 6
  // becomes 8.
  const unsigned char pixels[] = {0, 0, 255, 255, 0, 0, 0, 0};  // red, blue, row padding
  std::vector<unsigned char> bytes(std::begin(fileHeader), std::end(fileHeader));
  bytes.insert(bytes.end(), std::begin(infoHeader), std::end(infoHeader));
  bytes.insert(bytes.end(), std::begin(pixels), std::end(pixels));
  return bytes;
}

TEST_F(Win32DesktopWallpaperTest, TheFileLivesInTheUsersOwnFolder) {
  const auto file = Win32DesktopWallpaper().wallpaperFile();
  wchar_t localAppData[MAX_PATH];
  // Zero means the variable could not be read. The test must stop here then, because the buffer
  // would hold no usable path.
  ASSERT_GT(::GetEnvironmentVariableW(L"LOCALAPPDATA", localAppData, MAX_PATH), 0u);
  EXPECT_EQ(file.filename(), "Screen Saver Wallpaper.bmp");
  EXPECT_EQ(file.parent_path().filename(), "Glimmerbox");
  // Compares the folders themselves and not their spelling, so a difference in letter case does
  // not fail the test.
  EXPECT_TRUE(std::filesystem::equivalent(file.parent_path().parent_path(), localAppData));
  EXPECT_TRUE(std::filesystem::is_directory(file.parent_path()));
}

TEST_F(Win32DesktopWallpaperTest, ModesSetTheDesktopsStringValues) {
  const auto file = dir_ / "wall paper.bmp";
  writeFileBytes(file, tinyBitmap());
  // The registry is expected to hold an absolute path with backslashes, whatever form the caller
  // passed.
  const std::wstring path = std::filesystem::absolute(file).make_preferred().wstring();
  const struct {
    WallpaperMode mode;
    const wchar_t* style;
  } cases[] = {{WallpaperMode::Stretched, L"2"}, {WallpaperMode::Centered, L"0"}};
  // Both modes run on the same desktop, so the second pass also shows that the style left by the
  // first is overwritten.
  for (const auto& c : cases) {
    EXPECT_TRUE(Win32DesktopWallpaper().SetWallpaper(file, c.mode)) << c.style;
    EXPECT_EQ(desktopString(L"Wallpaper"), path) << c.style;
    EXPECT_EQ(desktopString(L"TileWallpaper"), L"0") << c.style;
    EXPECT_EQ(desktopString(L"WallpaperStyle"), c.style);
    EXPECT_EQ(desktopString(L"WallpaperOriginX"), L"0") << c.style;
    EXPECT_EQ(desktopString(L"WallpaperOriginY"), L"0") << c.style;
  }
}

}  // namespace
}  // namespace glimmer::test

#endif
