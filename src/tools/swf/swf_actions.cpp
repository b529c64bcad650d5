#include "tools/swf/swf_actions.h"

#include <bit>
#include <stdexcept>

namespace glimmer {
namespace {

constexpr std::uint16_t ShowFrameTag = 1;
constexpr std::uint16_t DoActionTag = 12;

enum ActionCode : std::uint8_t {
  End = 0x00,
  Play = 0x06,
  Stop = 0x07,
  Not = 0x12,
  StringEquals = 0x13,
  GetVariable = 0x1C,
  SetVariable = 0x1D,
  SetProperty = 0x23,
  GotoFrame = 0x81,
  GetUrl = 0x83,
  Push = 0x96,
  GetUrl2 = 0x9A,
  If = 0x9D,
};

void putU16(std::vector<std::uint8_t>& out, std::size_t value) {
  if (value > 0xFFFF) throw std::length_error("an action or tag field beyond 16 bits");
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value >> 8 & 0xFF));
}

void putU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void putText(std::vector<std::uint8_t>& out, std::string_view text) {
  out.insert(out.end(), text.begin(), text.end());
  out.push_back(0);
}

std::uint32_t readU16(const std::vector<std::uint8_t>& in, std::size_t at) {
  if (at + 2 > in.size()) throw std::invalid_argument("the movie ends inside a tag header");
  return static_cast<std::uint32_t>(in[at] | in[at + 1] << 8);
}

std::uint32_t readU32(const std::vector<std::uint8_t>& in, std::size_t at) {
  return readU16(in, at) | readU16(in, at + 2) << 16;
}

std::vector<std::uint8_t> doActionTag(const SwfActions& actions) {
  std::vector<std::uint8_t> body = actions.bytes();
  body.push_back(End);
  std::vector<std::uint8_t> tag;
  putU16(tag, DoActionTag << 6 | 0x3F);  // the long form, whatever the length
  putU32(tag, static_cast<std::uint32_t>(body.size()));
  tag.insert(tag.end(), body.begin(), body.end());
  return tag;
}

// Where the first tag starts: after the signature, length, frame rectangle, rate and count.
std::size_t firstTag(const std::vector<std::uint8_t>& movie) {
  if (movie.size() < 9 || movie[0] != 'F' || movie[1] != 'W' || movie[2] != 'S')
    throw std::invalid_argument("not an uncompressed movie");
  const unsigned bits = movie[8] >> 3;
  return 8 + (5 + 4 * bits + 7) / 8 + 4;
}

}  // namespace

SwfActions& SwfActions::action(std::uint8_t code, const std::vector<std::uint8_t>& payload) {
  bytes_.push_back(code);
  if (code >= 0x80) {
    putU16(bytes_, payload.size());
    bytes_.insert(bytes_.end(), payload.begin(), payload.end());
  }
  return *this;
}

SwfActions& SwfActions::push(std::string_view text) {
  std::vector<std::uint8_t> payload{0};  // a string
  putText(payload, text);
  return action(Push, payload);
}

SwfActions& SwfActions::push(float number) {
  std::vector<std::uint8_t> payload{1};  // a 32-bit float
  putU32(payload, std::bit_cast<std::uint32_t>(number));
  return action(Push, payload);
}

SwfActions& SwfActions::getVariable() {
  return action(GetVariable);
}
SwfActions& SwfActions::setVariable() {
  return action(SetVariable);
}
SwfActions& SwfActions::stringEquals() {
  return action(StringEquals);
}
SwfActions& SwfActions::setProperty() {
  return action(SetProperty);
}
SwfActions& SwfActions::play() {
  return action(Play);
}
SwfActions& SwfActions::stop() {
  return action(Stop);
}

SwfActions& SwfActions::whenTrue(const SwfActions& then) {
  // The branch skips `then` when the condition does not hold; its offset counts from its end.
  action(Not);
  std::vector<std::uint8_t> offset;
  putU16(offset, then.bytes_.size());
  action(If, offset);
  return append(then);
}

SwfActions& SwfActions::gotoFrame(std::uint16_t zeroBasedFrame) {
  std::vector<std::uint8_t> frame;
  putU16(frame, zeroBasedFrame);
  return action(GotoFrame, frame);
}

SwfActions& SwfActions::getUrl(std::string_view url, std::string_view target) {
  std::vector<std::uint8_t> payload;
  putText(payload, url);
  putText(payload, target);
  return action(GetUrl, payload);
}

SwfActions& SwfActions::loadVariablesNum(std::string_view url, int level) {
  push(url);
  push("_level" + std::to_string(level));
  // Players read the flags from the low bit up (the method in bits 0-1, loading variables in bit
  // 7), not in the order the format's own record gives them.
  return action(GetUrl2, {0x80});  // no variables sent, a level as the target, load variables
}

SwfActions& SwfActions::fsCommand(std::string_view command, std::string_view arguments) {
  return getUrl("FSCommand:" + std::string(command), arguments);
}

SwfActions& SwfActions::append(const SwfActions& more) {
  bytes_.insert(bytes_.end(), more.bytes_.begin(), more.bytes_.end());
  return *this;
}

std::vector<std::uint8_t> WithFrameActions(const std::vector<std::uint8_t>& movie,
                                           const std::vector<SwfActions>& frames) {
  std::size_t at = firstTag(movie);
  std::vector<std::uint8_t> out(movie.begin(), movie.begin() + static_cast<std::ptrdiff_t>(at));
  std::size_t frame = 0;
  while (at < movie.size()) {
    const std::uint32_t header = readU16(movie, at);
    std::size_t length = header & 0x3F;
    std::size_t headerSize = 2;
    if (length == 0x3F) {
      length = readU32(movie, at + 2);
      headerSize = 6;
    }
    const std::size_t end = at + headerSize + length;
    if (end > movie.size()) throw std::invalid_argument("a tag runs past the movie's end");
    if (header >> 6 == ShowFrameTag && frame < frames.size()) {
      const auto tag = doActionTag(frames[frame++]);
      out.insert(out.end(), tag.begin(), tag.end());
    }
    out.insert(out.end(), movie.begin() + static_cast<std::ptrdiff_t>(at),
               movie.begin() + static_cast<std::ptrdiff_t>(end));
    at = end;
  }
  const auto size = static_cast<std::uint32_t>(out.size());
  for (int i = 0; i < 4; ++i)
    out[4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(size >> (8 * i));
  return out;
}

}  // namespace glimmer
