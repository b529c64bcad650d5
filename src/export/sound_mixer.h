#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "export/decoded_sound.h"

namespace glimmer {

// The show's sound track: each player's current play, mixed sample by sample on the virtual
// clock. Plays are started and stopped at sample positions that only move forward.
class SoundMixer {
 public:
  // Player `player` plays `sound` from `fromMs` into it, starting at `atFrame` (a sample frame of
  // the track), its samples times `gain` (0 silent, 1 as decoded); a play the player had running
  // stops there. A silent play is no play: it leaves the track as it is.
  void start(std::uint64_t atFrame, int player, std::shared_ptr<const DecodedSound> sound,
             std::uint32_t fromMs, float gain = 1.0f);
  void stop(std::uint64_t atFrame, int player);
  bool playing() const;

  // The mixed samples from the last rendered frame up to `untilFrame` (interleaved stereo).
  std::vector<float> renderUntil(std::uint64_t untilFrame);
  std::uint64_t renderedFrames() const { return rendered_; }

 private:
  struct Voice {
    std::shared_ptr<const DecodedSound> sound;
    std::uint64_t position = 0;  // the next sample frame of the sound
    float gain = 1.0f;
  };

  std::map<int, Voice> voices_;
  std::vector<float> pending_;
  std::uint64_t rendered_ = 0;
  void mixInto(std::vector<float>& out, std::uint64_t frames);
};

std::uint64_t frameAtMs(std::uint64_t ms);

}  // namespace glimmer
