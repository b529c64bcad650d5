#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace glimmer {

// The longest file name the store writes: the usual file-system limit of 255 bytes less the
// ".tmp" that the temporary file of an atomic write adds.
inline constexpr std::size_t MaxSettingsFileName = 255 - 4;

// The plain file name (no folder) that holds a settings key. Separators and every byte that could
// form a path are percent-escaped, so the name never leaves the store's folder. A name that fits
// MaxSettingsFileName is the escaped key path plus ".ini". A longer one keeps a prefix of the
// escaped key path, cut between escapes, and ends with "~", the key path's NameHash in 16 hex
// digits and ".ini"; "~" is always escaped in key paths, so the two forms never meet.
std::string settingsFileName(std::string_view keyPath);

// 64-bit FNV-1a of the bytes. Chosen for being stable across builds and platforms and small
// enough to write here; it tells apart the names of savers, which are not chosen to collide
// (it is no defence against a deliberately made collision, and needs none: a colliding name
// could only share settings with another saver of the same user).
std::uint64_t NameHash(std::string_view bytes);

}  // namespace glimmer
