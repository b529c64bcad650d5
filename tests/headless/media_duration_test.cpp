/*
 * Checks how long sound and video files are taken to play, first on WAV and MIDI bytes built in
 * memory, then on files chosen by extension. Most tests start from a valid sample, overwrite
 * header bytes or cut the end, and expect a time based on the data present or no value.
 */
#include "headless/media_duration.h"

#include <gtest/gtest.h>

#include "support/sound_files.h"
#include "support/test_support.h"

namespace glimmer {
namespace {

using test::midiNotes;
using test::silentWav;

TEST(MediaDuration, WavLastsItsDataOverItsByteRate) {
  const auto wav = silentWav(1250);
  EXPECT_EQ(wavDurationMs(wav, wav.size()), 1250u);
}

TEST(MediaDuration, DamagedWavHeaders) {
  struct Case {
    const char* name;
    std::function<void(std::vector<unsigned char>&)> damage;
    std::optional<std::uint32_t> expected;
  };
  // The sample plays 8000 bytes a second behind a 44-byte header, so 400 remaining bytes give 50
  // ms. Bytes 28 to 31 hold the byte rate and 16 to 19 the size of the format chunk.
  const std::vector<Case> cases = {
      {"data promised beyond the file plays what is there", [](auto& wav) { wav.resize(44 + 400); },
       50u},
      {"no byte rate", [](auto& wav) { std::fill(wav.begin() + 28, wav.begin() + 32, 0); },
       std::nullopt},
      {"cut inside the header", [](auto& wav) { wav.resize(30); }, std::nullopt},
      {"a chunk size past the end",
       [](auto& wav) { wav[16] = 0xFF, wav[17] = 0xFF, wav[19] = 0x7F; }, std::nullopt},
      {"not a RIFF file", [](auto& wav) { wav[0] = 'X'; }, std::nullopt},
  };
  for (const auto& c : cases) {
    auto wav = silentWav(1000);
    c.damage(wav);
    EXPECT_EQ(wavDurationMs(wav, wav.size()), c.expected) << c.name;
  }
}

TEST(MediaDuration, HugeWavClaimsAreCapped) {
  auto wav = silentWav(10);
  wav[28] = 1, wav[29] = 0, wav[30] = 0, wav[31] = 0;  // one byte per second
  EXPECT_EQ(wavDurationMs(wav, wav.size()), 80000u) << "the 80 bytes the file holds";
  // Bytes 40 to 43 are the data size. With a file size of 2^40 the claim of about 4.29 billion
  // seconds is not cut by the file, so the cap must act.
  wav[40] = wav[41] = wav[42] = wav[43] = 0xFF;
  EXPECT_EQ(wavDurationMs(wav, std::uint64_t{1} << 40), LongestPlayMs);
}

// Four beats at MIDI's default of 500000 microseconds last 2000 ms; at 250000 they last 1000 ms.
TEST(MediaDuration, MidiFollowsItsTempo) {
  EXPECT_EQ(midiDurationMs(midiNotes(4)), 2000u);
  EXPECT_EQ(midiDurationMs(midiNotes(4, 250000)), 1000u);
}

TEST(MediaDuration, MidiTempoChangeMidwayCounts) {
  auto midi = midiNotes(2);
  // Before the end of track: a tempo of 0.25 s per beat from tick 960, then two more beats.
  const std::vector<unsigned char> tail = {0x00, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90, 0x00,
                                           0x90, 0x3C, 0x60, 0x87, 0x40, 0x80, 0x3C, 0x40};
  // The end-of-track event takes the last four bytes and has to stay last.
  midi.insert(midi.end() - 4, tail.begin(), tail.end());
  // A 14-byte file header and an 8-byte track header precede the track data; its length is stored
  // big-endian at bytes 18 to 21.
  const std::size_t trackLength = midi.size() - 22;
  midi[18] = static_cast<unsigned char>(trackLength >> 24);
  midi[19] = static_cast<unsigned char>(trackLength >> 16);
  midi[20] = static_cast<unsigned char>(trackLength >> 8);
  midi[21] = static_cast<unsigned char>(trackLength);
  // Two beats at 0.5 s, then 960 ticks, again two beats, at 0.25 s.
  EXPECT_EQ(midiDurationMs(midi), 1000u + 500u);
}

TEST(MediaDuration, DamagedMidiNeverReadsOutside) {
  const auto whole = midiNotes(3);
  // Tries each possible cut; no value is fine, but a result may not exceed the 1500 ms of the
  // whole tune.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    const std::vector<unsigned char> cut(whole.begin(), whole.begin() + length);
    const auto duration = midiDurationMs(cut);
    if (duration) {
      EXPECT_LE(*duration, 1500u) << length;
    }
  }
  auto lying = whole;
  lying[18] = 0x7F;  // a track that claims two gigabytes
  EXPECT_EQ(midiDurationMs(lying), 1500u);
  // Claims 65535 tracks where one exists; the missing ones must not change the result.
  auto manyTracks = whole;
  manyTracks[10] = 0xFF, manyTracks[11] = 0xFF;
  EXPECT_EQ(midiDurationMs(manyTracks), 1500u);
}

TEST(MediaDuration, KindsByExtension) {
  test::ScratchDir dir;
  const std::vector<std::pair<std::string, std::optional<std::uint32_t>>> cases = {
      {"tune.wav", 1000u},
      {"TUNE.MID", 1500u},
      {"song.mp3", DefaultPlayMs},
      {"clip.AVI", DefaultPlayMs},
      {"notes.txt", std::nullopt}};
  for (const auto& [name, expected] : cases) {
    // All other names get MIDI bytes, so notes.txt shows that the extension decides, not the
    // content.
    const bool wav = name.ends_with(".wav");
    test::writeFileBytes(dir / name, wav ? silentWav(1000) : midiNotes(3));
    EXPECT_EQ(playDurationMs(dir / name), expected) << name;
  }
  EXPECT_EQ(playDurationMs(dir / "missing.wav"), std::nullopt);
}

}  // namespace
}  // namespace glimmer
