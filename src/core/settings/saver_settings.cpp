#include "core/settings/saver_settings.h"

#include <stdexcept>

#include "core/package/damaged_package.h"

namespace glimmer {
namespace {

std::int32_t integerValue(const SettingsValue& value, std::string_view name) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
  throw DamagedPackage("setting " + std::string(name) + " is not an integer");
}

std::string stringValue(const SettingsValue& value, std::string_view name) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  throw DamagedPackage("setting " + std::string(name) + " is not a string");
}

void readInteger(const SettingsKey& key, std::string_view name, std::int32_t& slot) {
  if (const auto value = key.readValue(name)) slot = integerValue(*value, name);
}

void readBool(const SettingsKey& key, std::string_view name, bool& slot) {
  if (const auto value = key.readValue(name)) slot = integerValue(*value, name) != 0;
}

void readStoredValues(const SettingsKey& key, TPackageTrailer& t, TSCVarSizeInfo& strings,
                      EffectiveExtras& extras) {
  readInteger(key, "Seconds", t.Seconds);
  readInteger(key, "Stretch", t.Stretch);
  readInteger(key, "DisplayOrder", t.DisplayOrder);
  readBool(key, "DesktopStart", t.DesktopStart);
  readBool(key, "Loop", t.Loop);
  readBool(key, "Mute", t.Mute);
  readBool(key, "ShuffleMelody", t.ShuffleMelody);
  if (const auto value = key.readValue("Effect")) strings.EffectSet = stringValue(*value, "Effect");
  readInteger(key, "EffectSpeed", t.EffectSpeed);
  readBool(key, "PlayOneRandom", t.PlayOneRandom);
  readBool(key, "ExitMouseMove", t.ExitMouseMove);
  readBool(key, "ExitMouseButton", t.ExitMouseButton);
  readBool(key, "ExitKeyboard", t.ExitKeyboard);
  readBool(key, "ExitESC", t.ExitESC);
  readBool(key, "UseCustomPlaylist", extras.UseCustomPlaylist);
  readBool(key, "DisableTwoMonitors", t.DisableTwoMonitors);
}

PanelSettings panelSettings(const TPackageTrailer& t, const TSCVarSizeInfo& strings,
                            bool useCustomPlaylist) {
  PanelSettings settings{.seconds = t.Seconds,
                         .stretch = t.Stretch,
                         .displayOrder = t.DisplayOrder,
                         .desktopStart = t.DesktopStart,
                         .effectSpeed = t.EffectSpeed,
                         .loop = t.Loop,
                         .shuffleMelody = t.ShuffleMelody,
                         .mute = t.Mute,
                         .playOneRandom = t.PlayOneRandom,
                         .exitMouseMove = t.ExitMouseMove,
                         .exitMouseButton = t.ExitMouseButton,
                         .exitKeyboard = t.ExitKeyboard,
                         .exitEscape = t.ExitESC,
                         .disableTwoMonitors = t.DisableTwoMonitors,
                         .useCustomPlaylist = useCustomPlaylist};
  // The setting's rule: the effective set, stored or the package's own default, holds list
  // positions only; a byte of 0 or above 120 is damage. Items' own sets follow the transition
  // rule instead (show_item.cpp).
  try {
    DecodeEffectSet(strings.EffectSet, settings.effects);
  } catch (const std::invalid_argument& error) {
    throw DamagedPackage(error.what());
  }
  return settings;
}

}  // namespace

std::string settingsKeyPath(std::string_view saverName) {
  return "\\Software\\Glimmerbox\\" + std::string(saverName);
}

EffectiveExtras ReadSettings(SettingsStore& store, TPackageTrailer& trailer,
                             TSCVarSizeInfo& strings, SettingsPanel& panel) {
  EffectiveExtras extras;
  std::unique_ptr<SettingsKey> key;
  const std::string keyPath = settingsKeyPath(strings.SaverName);
  try {
    key = store.openKey(keyPath, false);
  } catch (const SettingsStoreError& error) {
    throw DamagedPackage(error.what());
  }
  // A stored value of the wrong type, or one the store cannot read, is told with the key that
  // holds it.
  try {
    if (key) readStoredValues(*key, trailer, strings, extras);
  } catch (const DamagedPackage& damage) {
    throw DamagedPackage(keyPath + ": " + damage.what());
  } catch (const SettingsStoreError& error) {
    throw DamagedPackage(keyPath + ": " + error.what());
  }
  panel.load(panelSettings(trailer, strings, extras.UseCustomPlaylist));
  // The saver uses the stored seconds as they are; only the spin box is limited to 1..60.
  extras.timerIntervalMs = static_cast<std::int64_t>(trailer.Seconds) * 1000;
  return extras;
}

void WriteSettings(SettingsStore& store, std::string_view saverName, const SettingsPanel& panel) {
  const auto key = store.openKey(settingsKeyPath(saverName), true);
  key->writeInteger("Seconds", panel.edSeconds());
  key->writeInteger("Stretch", panel.stretchCode());
  key->writeInteger("DisplayOrder", panel.gbOrderTag());
  key->writeInteger("DesktopStart", panel.cbDesktop());
  key->writeInteger("Loop", panel.cbLoop());
  key->writeInteger("Mute", panel.cbMute());
  key->writeInteger("ShuffleMelody", panel.cbShuffle());
  key->writeString("Effect", EncodeEffectSet(panel.lbEffects()));
  key->writeInteger("EffectSpeed", panel.tbEffectSpeed());
  key->writeInteger("PlayOneRandom", panel.cbPlayOneRandom());
  key->writeInteger("ExitMouseMove", panel.cbExitMouseMove());
  key->writeInteger("ExitMouseButton", panel.cbExitMouseButton());
  key->writeInteger("ExitKeyboard", panel.cbExitKeyboard());
  key->writeInteger("ExitESC", panel.cbExitEscape());
  key->writeInteger("UseCustomPlaylist", panel.rbPlayMyOwn());
  key->writeInteger("DisableTwoMonitors", panel.cbDisableDualMonitor());
  key->flush();
}

}  // namespace glimmer
