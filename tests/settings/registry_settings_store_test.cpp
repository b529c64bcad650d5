// The settings store on Windows as other programs see it: the registry's own value types, the
// values it holds in forms the program never writes, and key names in the system's code page.
#include <gtest/gtest.h>

#ifndef _WIN32

TEST(RegistrySettingsStore, OnlyOnWindows) {
  GTEST_SKIP() << "the registry exists on Windows only; the file store is tested here";
}

#else

#include <windows.h>

#include <cstring>
#include <vector>

#include "core/package/damaged_package.h"
#include "core/settings/saver_settings.h"
#include "settings/settings_stores.h"

namespace glimmer::test {
namespace {

struct RawValue {
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
};

std::wstring wide(const std::string& ascii) {
  return std::wstring(ascii.begin(), ascii.end());
}

class RegistrySettingsStoreTest : public ::testing::Test {
 protected:
  std::wstring subkey() const { return wide(settingsKeyPath(stores_.saverName).substr(1)); }

  RawValue readRaw(const wchar_t* name) const {
    RawValue value;
    DWORD size = 0;
    EXPECT_EQ(::RegGetValueW(HKEY_CURRENT_USER, subkey().c_str(), name, RRF_RT_ANY, &value.type,
                             nullptr, &size),
              ERROR_SUCCESS);
    value.data.resize(size);
    ::RegGetValueW(HKEY_CURRENT_USER, subkey().c_str(), name, RRF_RT_ANY, &value.type,
                   value.data.data(), &size);
    value.data.resize(size);
    return value;
  }

  void writeRaw(const wchar_t* name, DWORD type, const void* data, DWORD size) {
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, subkey().c_str(), 0, nullptr, 0, KEY_WRITE,
                                nullptr, &key, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(::RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), size),
              ERROR_SUCCESS);
    ::RegCloseKey(key);
  }

  RegistryStoreUnderTest stores_;
};

TEST_F(RegistrySettingsStoreTest, IntegersAreDwordsAndStringsAreUtf16Sz) {
  {
    auto key = stores_.store.openKey(settingsKeyPath(stores_.saverName), true);
    key->writeInteger("Seconds", -2);
    key->writeString("Effect", "\x01\x78 caf\u00E9");
    key->flush();
  }
  const RawValue seconds = readRaw(L"Seconds");
  EXPECT_EQ(seconds.type, static_cast<DWORD>(REG_DWORD));
  ASSERT_EQ(seconds.data.size(), sizeof(DWORD));
  DWORD number = 0;
  std::memcpy(&number, seconds.data.data(), sizeof number);
  EXPECT_EQ(number, 0xFFFFFFFEu);

  const RawValue effect = readRaw(L"Effect");
  EXPECT_EQ(effect.type, static_cast<DWORD>(REG_SZ));
  const std::wstring expected = L"\x01\x78 caf\u00E9";
  ASSERT_EQ(effect.data.size(), (expected.size() + 1) * sizeof(wchar_t));  // with its NUL
  EXPECT_EQ(std::memcmp(effect.data.data(), expected.c_str(), effect.data.size()), 0);
}

// Values other programs (or the user) may leave in the key: the types the program never writes
// cannot be read and make the saver report its package as damaged, as a string in an integer's
// place does; an expandable string is a string.
TEST_F(RegistrySettingsStoreTest, ValuesOfOtherTypesAreErrorsThatReadAsDamage) {
  const DWORD dword = 5;
  const unsigned long long qword = 5;
  const wchar_t multi[] = L"5\0\0";
  const BYTE bytes[] = {5, 0, 0, 0};
  const struct {
    const char* what;
    DWORD type;
    const void* data;
    DWORD size;
  } cases[] = {
      {"binary", REG_BINARY, bytes, sizeof bytes},
      {"qword", REG_QWORD, &qword, sizeof qword},
      {"multi-string", REG_MULTI_SZ, multi, sizeof multi},
      {"short dword", REG_DWORD, &dword, 2},
      {"big-endian dword", REG_DWORD_BIG_ENDIAN, &dword, sizeof dword},
      {"no type", REG_NONE, nullptr, 0},
  };
  for (const auto& c : cases) {
    stores_.clear();
    writeRaw(L"Seconds", c.type, c.data, c.size);
    const auto key = stores_.store.openKey(settingsKeyPath(stores_.saverName), false);
    ASSERT_TRUE(key) << c.what;
    EXPECT_THROW(key->readValue("Seconds"), SettingsStoreError) << c.what;
    TPackageTrailer trailer;
    TSCVarSizeInfo strings;
    strings.SaverName = stores_.saverName;
    SettingsPanel panel;
    EXPECT_THROW(ReadSettings(stores_.store, trailer, strings, panel), DamagedPackage) << c.what;
  }
  stores_.clear();
  const wchar_t expandable[] = L"\x01%TEMP%";
  writeRaw(L"Effect", REG_EXPAND_SZ, expandable, sizeof expandable);
  writeRaw(L"Title", REG_SZ, L"ab", 2 * sizeof(wchar_t));  // stored without its terminator
  writeRaw(L"Loop", REG_SZ, L"a\0b", 4 * sizeof(wchar_t));
  const auto key = stores_.store.openKey(settingsKeyPath(stores_.saverName), false);
  EXPECT_EQ(std::get<std::string>(*key->readValue("Effect")), "\x01%TEMP%");
  EXPECT_EQ(std::get<std::string>(*key->readValue("Title")), "ab");
  EXPECT_EQ(std::get<std::string>(*key->readValue("Loop")), std::string("a\0b", 3));
}

// The saver's name comes from the package in the system's code page, so a name of the Western
// code page gets the key other programs of this system see under the same name.
TEST_F(RegistrySettingsStoreTest, KeyNamesAreReadInTheSystemCodePage) {
  if (::GetACP() != 1252) GTEST_SKIP() << "the system's code page is " << ::GetACP();
  const std::string name = stores_.saverName + " caf\xE9 \x80";
  const std::wstring wideSubkey =
      wide(settingsKeyPath(stores_.saverName).substr(1)) + L" caf\u00E9 \u20AC";
  {
    auto key = stores_.store.openKey(settingsKeyPath(name), true);
    key->writeInteger("Seconds", 7);
  }
  HKEY key = nullptr;
  EXPECT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, wideSubkey.c_str(), 0, KEY_READ, &key),
            ERROR_SUCCESS);
  ::RegCloseKey(key);
  ::RegDeleteTreeW(HKEY_CURRENT_USER, wideSubkey.c_str());
  ::RegDeleteKeyW(HKEY_CURRENT_USER, wideSubkey.c_str());
}

TEST_F(RegistrySettingsStoreTest, KeysOpenedForReadingRefuseWritesAndNamesRefuseNul) {
  stores_.store.openKey(settingsKeyPath(stores_.saverName), true)->writeInteger("Seconds", 1);
  const auto key = stores_.store.openKey(settingsKeyPath(stores_.saverName), false);
  EXPECT_THROW(key->writeInteger("Seconds", 2), SettingsStoreError);
  EXPECT_EQ(std::get<std::int32_t>(*key->readValue("Seconds")), 1);
  EXPECT_THROW(stores_.store.openKey(settingsKeyPath(std::string("a\0b", 3)), true),
               SettingsStoreError);
  EXPECT_THROW(key->readValue(std::string("Seconds\0x", 9)), SettingsStoreError);
}

// The registry holds key names of up to 255 characters. A saver whose name is longer has no key
// to read, so it keeps its package's settings; the key cannot be made, so writing them fails.
TEST_F(RegistrySettingsStoreTest, ANameTooLongForTheRegistryHasNoKey) {
  const std::string name = stores_.saverName + std::string(300, 'x');
  EXPECT_FALSE(stores_.store.openKey(settingsKeyPath(name), false));
  EXPECT_THROW(stores_.store.openKey(settingsKeyPath(name), true), SettingsStoreError);
  TPackageTrailer trailer;
  trailer.Seconds = 9;
  TSCVarSizeInfo strings;
  strings.SaverName = name;
  SettingsPanel panel;
  ReadSettings(stores_.store, trailer, strings, panel);
  EXPECT_EQ(panel.edSeconds(), 9);
}

}  // namespace
}  // namespace glimmer::test

#endif
