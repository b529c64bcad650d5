#pragma once

// The settings stores the reading and writing of settings is checked against, each with a key of
// its own that goes when the test ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/settings/file_settings_store.h"
#include "support/test_support.h"

#ifdef _WIN32
#include "platform/win32/registry_settings_store.h"
#endif

namespace glimmer::test {

// Linux: one file per key in a scratch folder.
struct FileStoreUnderTest {
  ScratchDir dir;
  FileSettingsStore store{dir / "config"};
  std::string saverName = "Sea Views";

  void clear() { std::filesystem::remove_all(dir / "config"); }
};

#ifdef _WIN32
// Windows: the user's registry, under a saver name no real saver has; its key is removed.
class RegistryStoreUnderTest {
 public:
  RegistryStoreUnderTest();
  ~RegistryStoreUnderTest();
  RegistryStoreUnderTest(const RegistryStoreUnderTest&) = delete;
  RegistryStoreUnderTest& operator=(const RegistryStoreUnderTest&) = delete;

  void clear();

  RegistrySettingsStore store;
  std::string saverName;
};

using SettingsStoreKinds = ::testing::Types<FileStoreUnderTest, RegistryStoreUnderTest>;
#else
using SettingsStoreKinds = ::testing::Types<FileStoreUnderTest>;
#endif

}  // namespace glimmer::test
