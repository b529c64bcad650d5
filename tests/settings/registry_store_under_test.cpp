/*
 * Gives each instance a registry key of its own under HKEY_CURRENT_USER, named from the process id
 * and a counter kept for the whole process, and removes that key on construction and again on
 * destruction.
 */
#ifdef _WIN32

#include <windows.h>

#include <atomic>

#include "core/settings/saver_settings.h"
#include "settings/settings_stores.h"

namespace glimmer::test {
namespace {

std::wstring wideKeyOf(const std::string& saverName) {
  // Test saver names are ASCII, so the key path needs no code page.
  const std::string path = settingsKeyPath(saverName).substr(1);
  return std::wstring(path.begin(), path.end());
}

}  // namespace

RegistryStoreUnderTest::RegistryStoreUnderTest() {
  static std::atomic<int> next{0};
  saverName =
      "Glimmer test " + std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(next++);
  // Process ids are reused, so an interrupted earlier run may have left this key behind.
  clear();
}

RegistryStoreUnderTest::~RegistryStoreUnderTest() {
  clear();
}

void RegistryStoreUnderTest::clear() {
  ::RegDeleteTreeW(HKEY_CURRENT_USER, wideKeyOf(saverName).c_str());
  ::RegDeleteKeyW(HKEY_CURRENT_USER, wideKeyOf(saverName).c_str());
}

}  // namespace glimmer::test

#endif
