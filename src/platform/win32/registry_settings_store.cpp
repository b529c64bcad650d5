#include "platform/win32/registry_settings_store.h"

#include <windows.h>

#include <cstring>
#include <limits>
#include <vector>

#include "core/system/package_text.h"
#include "platform/win32/wide_text.h"

namespace glimmer {
namespace {

[[noreturn]] void fail(const std::string& what, LSTATUS status) {
  throw SettingsStoreError(what + ": " + systemErrorText(static_cast<unsigned long>(status)));
}

// The registry takes key paths relative to the root, without the leading separator.
std::wstring subkeyOf(std::string_view keyPath) {
  std::wstring subkey = wideFromUtf8(decodePackageText(keyPath));
  if (subkey.find(L'\0') != std::wstring::npos)
    throw SettingsStoreError("a settings key name cannot hold a NUL character");
  if (subkey.starts_with(L'\\')) subkey.erase(0, 1);
  return subkey;
}

std::wstring valueNameOf(std::string_view name) {
  std::wstring wide = wideFromUtf8(name);
  if (wide.find(L'\0') != std::wstring::npos)
    throw SettingsStoreError("a settings value name cannot hold a NUL character");
  return wide;
}

std::string textOf(const std::vector<BYTE>& data) {
  std::wstring text(data.size() / sizeof(wchar_t), L'\0');
  std::memcpy(text.data(), data.data(), text.size() * sizeof(wchar_t));
  // The stored string ends with its terminator, which is not part of the text; one stored without
  // it is kept whole. NULs before it are the text's own, as written.
  if (!text.empty() && text.back() == L'\0') text.pop_back();
  return utf8FromWide(text);
}

class RegistrySettingsKey final : public SettingsKey {
 public:
  RegistrySettingsKey(HKEY key, std::string keyPath) : key_(key), keyPath_(std::move(keyPath)) {}
  RegistrySettingsKey(const RegistrySettingsKey&) = delete;
  RegistrySettingsKey& operator=(const RegistrySettingsKey&) = delete;
  ~RegistrySettingsKey() override { ::RegCloseKey(key_); }

  std::optional<SettingsValue> readValue(std::string_view name) const override {
    const std::wstring wideName = valueNameOf(name);
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
    if (!query(wideName, type, data)) return std::nullopt;
    if (type == REG_DWORD && data.size() == sizeof(DWORD)) {
      DWORD number = 0;
      std::memcpy(&number, data.data(), sizeof number);
      return static_cast<std::int32_t>(number);
    }
    if (type == REG_SZ || type == REG_EXPAND_SZ) return textOf(data);
    throw SettingsStoreError(where(name) + ": not an integer (REG_DWORD) or a string (REG_SZ)");
  }

  void writeInteger(std::string_view name, std::int32_t value) override {
    const auto number = static_cast<DWORD>(value);
    set(name, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
  }

  void writeString(std::string_view name, std::string_view value) override {
    const std::wstring text = wideFromUtf8(value);
    if (text.size() >= std::numeric_limits<DWORD>::max() / sizeof(wchar_t))
      throw SettingsStoreError(where(name) + ": text too long for the registry");
    // The stored size counts the terminating NUL, which c_str() provides.
    set(name, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
        static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  }

  void deleteValue(std::string_view name) override {
    const LSTATUS status = ::RegDeleteValueW(key_, valueNameOf(name).c_str());
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
      fail("cannot delete " + where(name), status);
  }

  // Each write is already in the registry; see the class comment of RegistrySettingsStore.
  void flush() override {}

 private:
  std::string where(std::string_view name) const {
    return "settings value " + keyPath_ + "\\" + std::string(name);
  }

  // False when the value does not exist. Another writer may grow the value between the size
  // query and the read; the read is then tried again with the new size.
  bool query(const std::wstring& name, DWORD& type, std::vector<BYTE>& data) const {
    for (;;) {
      DWORD size = 0;
      LSTATUS status = ::RegQueryValueExW(key_, name.c_str(), nullptr, &type, nullptr, &size);
      if (status == ERROR_FILE_NOT_FOUND) return false;
      if (status != ERROR_SUCCESS) fail("cannot read " + where(utf8FromWide(name)), status);
      data.resize(size);
      status = ::RegQueryValueExW(key_, name.c_str(), nullptr, &type, data.data(), &size);
      if (status == ERROR_MORE_DATA) continue;
      if (status == ERROR_FILE_NOT_FOUND) return false;
      if (status != ERROR_SUCCESS) fail("cannot read " + where(utf8FromWide(name)), status);
      data.resize(size);
      return true;
    }
  }

  void set(std::string_view name, DWORD type, const BYTE* data, DWORD size) {
    const LSTATUS status = ::RegSetValueExW(key_, valueNameOf(name).c_str(), 0, type, data, size);
    if (status != ERROR_SUCCESS) fail("cannot write " + where(name), status);
  }

  HKEY key_;
  std::string keyPath_;
};

}  // namespace

std::unique_ptr<SettingsKey> RegistrySettingsStore::openKey(std::string_view keyPath, bool create) {
  const std::wstring subkey = subkeyOf(keyPath);
  const std::string readablePath = decodePackageText(keyPath);
  const std::string where = "settings key HKEY_CURRENT_USER" + readablePath;
  HKEY key = nullptr;
  LSTATUS status;
  if (create) {
    status =
        ::RegCreateKeyExW(HKEY_CURRENT_USER, subkey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                          KEY_READ | KEY_WRITE, nullptr, &key, nullptr);
  } else {
    status = ::RegOpenKeyExW(HKEY_CURRENT_USER, subkey.c_str(), 0, KEY_READ, &key);
    // A name the registry cannot hold (a part above 255 characters, an empty part) names no key.
    if (status == ERROR_FILE_NOT_FOUND || status == ERROR_INVALID_PARAMETER ||
        status == ERROR_BAD_PATHNAME || status == ERROR_FILENAME_EXCED_RANGE ||
        status == ERROR_INVALID_NAME)
      return nullptr;
  }
  if (status != ERROR_SUCCESS)
    fail(std::string(create ? "cannot create " : "cannot open ") + where, status);
  return std::make_unique<RegistrySettingsKey>(key, readablePath);
}

}  // namespace glimmer
