#pragma once

#include <cstdint>
#include <vector>

// A sound file the Win32 tests write and play through the waveform device.
namespace glimmer::test {

inline void appendLittleEndian(std::vector<unsigned char>& bytes, std::uint32_t value, int size) {
  for (int byte = 0; byte < size; ++byte) bytes.push_back((value >> (8 * byte)) & 0xFF);
}

// 300 ms of an 8-bit mono square wave at 8000 samples a second.
inline std::vector<unsigned char> shortWave() {
  constexpr std::uint32_t samples = 2400;
  std::vector<unsigned char> bytes{'R', 'I', 'F', 'F'};
  appendLittleEndian(bytes, 36 + samples, 4);
  bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  appendLittleEndian(bytes, 16, 4);
  appendLittleEndian(bytes, 1, 2);     // PCM
  appendLittleEndian(bytes, 1, 2);     // mono
  appendLittleEndian(bytes, 8000, 4);  // samples a second
  appendLittleEndian(bytes, 8000, 4);  // bytes a second
  appendLittleEndian(bytes, 1, 2);     // block size
  appendLittleEndian(bytes, 8, 2);     // bits a sample
  bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
  appendLittleEndian(bytes, samples, 4);
  for (std::uint32_t sample = 0; sample < samples; ++sample)
    bytes.push_back((sample / 10) % 2 != 0 ? 160 : 96);
  return bytes;
}

}  // namespace glimmer::test
