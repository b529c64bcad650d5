#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace glimmer {

// How long a headless play lasts when the file says nothing cheaper to read: MP3, WMA, OGG and
// every video kind.
inline constexpr std::uint32_t DefaultPlayMs = 5000;
// No play lasts longer than an hour, whatever a header claims.
inline constexpr std::uint32_t LongestPlayMs = 60 * 60 * 1000;

// The play time of a WAV file from its first bytes: its data size over the byte rate of its
// format chunk; data the file does not hold (`fileSize` bytes in all) does not play.
std::optional<std::uint32_t> wavDurationMs(std::span<const std::uint8_t> head,
                                           std::uint64_t fileSize);
// The play time of a standard MIDI file: the longest track's ticks, with the tempo changes of
// every track applied. The walk stops after a fixed number of events.
std::optional<std::uint32_t> midiDurationMs(std::span<const std::uint8_t> file);

// The play time of a file by its extension; nullopt when no device plays that kind. Reads at
// most the first few megabytes of the file.
std::optional<std::uint32_t> playDurationMs(const std::filesystem::path& file);

}  // namespace glimmer
