#include "export/sound_mixer.h"

#include <algorithm>
#include <utility>

namespace glimmer {

std::uint64_t frameAtMs(std::uint64_t ms) {
  return ms * MixRate / 1000;
}

void SoundMixer::start(std::uint64_t atFrame, int player, std::shared_ptr<const DecodedSound> sound,
                       std::uint32_t fromMs, float gain) {
  pending_ = renderUntil(atFrame);
  if (!sound || sound->frames() == 0 || gain <= 0.0f) {
    voices_.erase(player);
    return;
  }
  voices_[player] = Voice{std::move(sound), frameAtMs(fromMs), std::min(gain, 1.0f)};
}

void SoundMixer::stop(std::uint64_t atFrame, int player) {
  pending_ = renderUntil(atFrame);
  voices_.erase(player);
}

bool SoundMixer::playing() const {
  return std::ranges::any_of(voices_, [](const auto& entry) {
    return entry.second.position < entry.second.sound->frames();
  });
}

std::vector<float> SoundMixer::renderUntil(std::uint64_t untilFrame) {
  std::vector<float> out = std::exchange(pending_, {});
  if (untilFrame <= rendered_) return out;
  mixInto(out, untilFrame - rendered_);
  rendered_ = untilFrame;
  return out;
}

void SoundMixer::mixInto(std::vector<float>& out, std::uint64_t frames) {
  const std::size_t first = out.size();
  out.resize(first + frames * MixChannels, 0.0f);
  for (auto& [player, voice] : voices_) {
    const auto& samples = voice.sound->samples;
    const std::uint64_t available =
        voice.sound->frames() - std::min(voice.position, voice.sound->frames());
    const std::uint64_t count = std::min(available, frames);
    const auto from = samples.begin() + static_cast<std::ptrdiff_t>(voice.position * MixChannels);
    const float gain = voice.gain;
    std::transform(from, from + static_cast<std::ptrdiff_t>(count * MixChannels),
                   out.begin() + static_cast<std::ptrdiff_t>(first),
                   out.begin() + static_cast<std::ptrdiff_t>(first),
                   [gain](float sample, float mixed) { return mixed + sample * gain; });
    voice.position += count;
  }
  for (std::size_t i = first; i < out.size(); ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace glimmer
