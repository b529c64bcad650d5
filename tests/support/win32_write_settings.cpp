// Writes a saver's sixteen settings into the registry as the settings dialog does when it closes,
// for the check that reads them back with the system's own registry tool. Usage:
// write_settings SAVER-NAME (seconds 42, effects 65 and 66, so "Effect" reads "AB").
#include <iostream>

#include "core/settings/saver_settings.h"
#include "platform/win32/registry_settings_store.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_settings SAVER-NAME\n";
    return 2;
  }
  glimmer::SettingsPanel panel;
  panel.setSeconds(42);
  panel.setEffect(64, true);
  panel.setEffect(65, true);
  try {
    glimmer::RegistrySettingsStore store;
    glimmer::WriteSettings(store, argv[1], panel);
  } catch (const std::exception& error) {
    std::cerr << "write_settings: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
