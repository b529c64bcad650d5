#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace glimmer {

inline constexpr int MixRate = 48000;
inline constexpr int MixChannels = 2;

// The sound of a file as interleaved stereo float samples at MixRate; a movie gives its first
// sound track. Empty when the file holds no sound GStreamer can decode.
struct DecodedSound {
  std::vector<float> samples;
  std::uint64_t frames() const { return samples.size() / MixChannels; }
  std::uint32_t durationMs() const { return static_cast<std::uint32_t>(frames() * 1000 / MixRate); }
};

// Decodes at most `maxMs` of the file's sound. Nothing but the file itself is read: elements that
// would fetch what a playlist names are never used.
std::shared_ptr<const DecodedSound> decodeSound(const std::filesystem::path& file,
                                                std::uint32_t maxMs);

}  // namespace glimmer
