#include "headless/media_duration.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/package/media_extensions.h"

namespace glimmer {
namespace {

constexpr std::size_t HeaderReadLimit = 4 * 1024 * 1024;
constexpr std::size_t MidiEventLimit = 1 << 20;
constexpr std::uint32_t DefaultTempoUs = 500000;

std::uint32_t readLe32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
         (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

std::uint32_t readBe32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return (static_cast<std::uint32_t>(bytes[at]) << 24) | (bytes[at + 1] << 16) |
         (bytes[at + 2] << 8) | bytes[at + 3];
}

std::uint16_t readBe16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>((bytes[at] << 8) | bytes[at + 1]);
}

bool tagAt(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
  return at + tag.size() <= bytes.size() && std::equal(tag.begin(), tag.end(), bytes.begin() + at);
}

std::uint32_t cappedMs(double ms) {
  return static_cast<std::uint32_t>(std::clamp(ms, 0.0, static_cast<double>(LongestPlayMs)));
}

// One track's events, read with a cursor that never leaves the track.
class TrackReader {
 public:
  explicit TrackReader(std::span<const std::uint8_t> track) : track_(track) {}
  bool atEnd() const { return at_ >= track_.size(); }
  std::optional<std::uint32_t> variableLength() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      if (atEnd()) return std::nullopt;
      const std::uint8_t byte = track_[at_++];
      value = (value << 7) | (byte & 0x7F);
      if ((byte & 0x80) == 0) return value;
    }
    return std::nullopt;
  }
  std::optional<std::uint8_t> byte() {
    if (atEnd()) return std::nullopt;
    return track_[at_++];
  }
  bool skip(std::size_t count) {
    if (count > track_.size() - at_) return false;
    at_ += count;
    return true;
  }
  std::span<const std::uint8_t> peek(std::size_t count) const {
    return track_.subspan(at_, std::min(count, track_.size() - at_));
  }

 private:
  std::span<const std::uint8_t> track_;
  std::size_t at_ = 0;
};

struct MidiTiming {
  std::map<std::uint64_t, std::uint32_t> tempoAt;  // tick -> microseconds per quarter note
  std::uint64_t lastTick = 0;
  std::size_t events = 0;
};

std::size_t channelDataBytes(std::uint8_t status) {
  const std::uint8_t kind = status & 0xF0;
  return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// Walks one track; false when the track is malformed (what was read still counts).
bool walkTrack(std::span<const std::uint8_t> track, MidiTiming& timing) {
  TrackReader reader(track);
  std::uint64_t tick = 0;
  std::uint8_t running = 0;
  while (!reader.atEnd()) {
    if (++timing.events > MidiEventLimit) return false;
    const auto delta = reader.variableLength();
    if (!delta) return false;
    tick += *delta;
    timing.lastTick = std::max(timing.lastTick, tick);
    auto status = reader.byte();
    if (!status) return false;
    if (*status == 0xFF) {
      const auto type = reader.byte();
      const auto length = reader.variableLength();
      if (!type || !length) return false;
      if (*type == 0x51 && *length == 3) {
        const auto data = reader.peek(3);
        if (data.size() == 3) timing.tempoAt[tick] = (data[0] << 16) | (data[1] << 8) | data[2];
      }
      if (*type == 0x2F) return true;
      if (!reader.skip(*length)) return false;
    } else if (*status == 0xF0 || *status == 0xF7) {
      const auto length = reader.variableLength();
      if (!length || !reader.skip(*length)) return false;
    } else {
      std::size_t data = 0;
      if (*status & 0x80) {
        running = *status;
        data = channelDataBytes(running);
      } else {
        if (running == 0) return false;
        data = channelDataBytes(running) - 1;
      }
      if (!reader.skip(data)) return false;
    }
  }
  return true;
}

double ticksToMs(const MidiTiming& timing, std::uint16_t division) {
  if (division & 0x8000) {
    const int framesPerSecond = -static_cast<std::int8_t>(division >> 8);
    const int ticksPerFrame = division & 0xFF;
    if (framesPerSecond <= 0 || ticksPerFrame == 0) return 0;
    return static_cast<double>(timing.lastTick) * 1000.0 / (framesPerSecond * ticksPerFrame);
  }
  if (division == 0) return 0;
  double us = 0;
  std::uint64_t tick = 0;
  std::uint32_t tempo = DefaultTempoUs;
  for (const auto& [changeTick, newTempo] : timing.tempoAt) {
    if (changeTick >= timing.lastTick) break;
    us += static_cast<double>(changeTick - tick) * tempo / division;
    tick = changeTick;
    tempo = newTempo;
  }
  us += static_cast<double>(timing.lastTick - tick) * tempo / division;
  return us / 1000.0;
}

std::vector<std::uint8_t> readHead(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::vector<std::uint8_t> bytes(HeaderReadLimit);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

std::string upperExtension(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return extension;
}

}  // namespace

std::optional<std::uint32_t> wavDurationMs(std::span<const std::uint8_t> file,
                                           std::uint64_t fileSize) {
  if (!tagAt(file, 0, "RIFF") || !tagAt(file, 8, "WAVE")) return std::nullopt;
  std::uint32_t byteRate = 0;
  std::size_t at = 12;
  while (at + 8 <= file.size()) {
    const std::uint32_t size = readLe32(file, at + 4);
    const std::size_t body = at + 8;
    if (tagAt(file, at, "fmt ") && size >= 12 && body + 12 <= file.size())
      byteRate = readLe32(file, body + 8);
    if (tagAt(file, at, "data")) {
      if (byteRate == 0) return std::nullopt;
      // A header may promise more than the file holds; only what is there plays.
      const std::uint64_t present =
          std::min<std::uint64_t>(size, fileSize - std::min<std::uint64_t>(fileSize, body));
      return cappedMs(static_cast<double>(present) * 1000.0 / byteRate);
    }
    if (size > file.size() - body) return std::nullopt;
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

std::optional<std::uint32_t> midiDurationMs(std::span<const std::uint8_t> file) {
  if (!tagAt(file, 0, "MThd") || file.size() < 14 || readBe32(file, 4) < 6) return std::nullopt;
  const std::uint16_t tracks = readBe16(file, 10);
  const std::uint16_t division = readBe16(file, 12);
  MidiTiming timing;
  std::size_t at = 8 + static_cast<std::size_t>(readBe32(file, 4));
  for (std::uint16_t track = 0; track < tracks && at + 8 <= file.size(); ++track) {
    const std::size_t length = std::min<std::size_t>(readBe32(file, at + 4), file.size() - at - 8);
    if (tagAt(file, at, "MTrk") && !walkTrack(file.subspan(at + 8, length), timing) &&
        timing.events > MidiEventLimit)
      break;
    at += 8 + length;
  }
  return cappedMs(ticksToMs(timing, division));
}

std::optional<std::uint32_t> playDurationMs(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  const std::string extension = upperExtension(file);
  if (extension == ".WAV")
    return wavDurationMs(readHead(file), std::filesystem::file_size(file, error))
        .value_or(DefaultPlayMs);
  if (extension == ".MID" || extension == ".MIDI")
    return midiDurationMs(readHead(file)).value_or(DefaultPlayMs);
  if (mediaKindOfExtension(extension)) return DefaultPlayMs;
  return std::nullopt;
}

}  // namespace glimmer
