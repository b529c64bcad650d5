#include "support/test_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "support/sound_files.h"

namespace glimmer::test {

// A fresh folder of this user alone, made exclusively under a random name (as mkdtemp does, on
// every system).
ScratchDir::ScratchDir() {
  const auto base = std::filesystem::temp_directory_path();
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char name[32];
    std::snprintf(name, sizeof(name), "glimmer-test-%08x", random());
    std::error_code error;
    if (!std::filesystem::create_directory(base / name, error)) continue;
    path_ = base / name;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, error);
    return;
  }
  throw std::runtime_error("cannot create scratch folder");
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::vector<unsigned char> readFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFileBytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace glimmer::test

namespace glimmer::test {
namespace {

void appendLe(std::vector<unsigned char>& bytes, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void appendBe(std::vector<unsigned char>& bytes, std::uint32_t value, int count) {
  for (int i = count - 1; i >= 0; --i)
    bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void appendTag(std::vector<unsigned char>& bytes, const char* tag) {
  // By element: GCC 12 at -O2 takes a range insert from a literal for a write past the vector's
  // end (a false -Wstringop-overflow inside the library).
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(tag[i]));
}

}  // namespace

std::vector<unsigned char> silentWav(int milliseconds) {
  constexpr std::uint32_t rate = 8000;
  const auto samples = static_cast<std::uint32_t>(milliseconds) * rate / 1000;
  std::vector<unsigned char> bytes;
  appendTag(bytes, "RIFF");
  appendLe(bytes, 36 + samples, 4);
  appendTag(bytes, "WAVE");
  appendTag(bytes, "fmt ");
  appendLe(bytes, 16, 4);
  appendLe(bytes, 1, 2);     // PCM
  appendLe(bytes, 1, 2);     // mono
  appendLe(bytes, rate, 4);  // samples per second
  appendLe(bytes, rate, 4);  // bytes per second
  appendLe(bytes, 1, 2);     // block align
  appendLe(bytes, 8, 2);     // bits per sample
  appendTag(bytes, "data");
  appendLe(bytes, samples, 4);
  bytes.insert(bytes.end(), samples, 0x80);
  return bytes;
}

std::vector<unsigned char> midiNotes(int beats, int tempoUs) {
  std::vector<unsigned char> track = {0x00, 0xFF, 0x51, 0x03};
  appendBe(track, static_cast<std::uint32_t>(tempoUs), 3);
  for (int beat = 0; beat < beats; ++beat) {
    track.insert(track.end(), {0x00, 0x90, 0x3C, 0x60});        // note on, middle C
    track.insert(track.end(), {0x83, 0x60, 0x80, 0x3C, 0x40});  // 480 ticks later: note off
  }
  track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
  std::vector<unsigned char> bytes;
  appendTag(bytes, "MThd");
  appendBe(bytes, 6, 4);
  appendBe(bytes, 0, 2);    // format 0
  appendBe(bytes, 1, 2);    // one track
  appendBe(bytes, 480, 2);  // ticks per quarter note
  appendTag(bytes, "MTrk");
  appendBe(bytes, static_cast<std::uint32_t>(track.size()), 4);
  bytes.insert(bytes.end(), track.begin(), track.end());
  return bytes;
}

}  // namespace glimmer::test
