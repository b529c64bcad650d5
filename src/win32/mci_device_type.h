#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace glimmer {

// The media control interface's device type for a file, from its extension (any letter case):
// "waveaudio" for WAV, "sequencer" for MIDI, "avivideo" for AVI, and "mpegvideo" (the system's
// stream player) for the compressed sound and video formats a saver may carry. Nothing for any
// other extension: no device is asked to guess.
std::optional<std::wstring> mciDeviceTypeFor(const std::filesystem::path& file);

}  // namespace glimmer
