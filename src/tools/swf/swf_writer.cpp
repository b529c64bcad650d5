#include "tools/swf/swf_writer.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace glimmer {
namespace {

constexpr int TwipsPerPixel = 20;

enum TagCode : std::uint16_t {
  End = 0,
  ShowFrame = 1,
  DefineShape = 2,
  SetBackgroundColor = 9,
  PlaceObject2 = 26,
};

// Fields packed most significant bit first, as the format's bit-packed records are.
class BitWriter {
 public:
  void put(std::uint32_t value, unsigned count) {
    for (unsigned i = count; i-- > 0;) {
      current_ = static_cast<std::uint8_t>(current_ << 1 | ((value >> i) & 1u));
      if (++used_ == 8) flush();
    }
  }
  void putSigned(std::int32_t value, unsigned count) {
    put(static_cast<std::uint32_t>(value), count);
  }
  std::vector<std::uint8_t> finish() {
    if (used_ > 0) {
      current_ = static_cast<std::uint8_t>(current_ << (8 - used_));
      flush();
    }
    return std::move(bytes_);
  }

 private:
  void flush() {
    bytes_.push_back(current_);
    current_ = 0;
    used_ = 0;
  }
  std::vector<std::uint8_t> bytes_;
  std::uint8_t current_ = 0;
  unsigned used_ = 0;
};

// Bits for `value` as a two's-complement field.
unsigned signedBits(std::int32_t value) {
  unsigned bits = 1;
  while (value < -(1 << (bits - 1)) || value >= (1 << (bits - 1))) ++bits;
  return bits;
}

void append(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& more) {
  out.insert(out.end(), more.begin(), more.end());
}

void appendU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value >> 8 & 0xFF));
}

void appendU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  appendU16(out, value & 0xFFFF);
  appendU16(out, value >> 16);
}

void appendRgb(std::vector<std::uint8_t>& out, std::uint32_t rgb) {
  out.push_back(static_cast<std::uint8_t>(rgb >> 16 & 0xFF));
  out.push_back(static_cast<std::uint8_t>(rgb >> 8 & 0xFF));
  out.push_back(static_cast<std::uint8_t>(rgb & 0xFF));
}

// A rectangle record in twips: Xmin, Xmax, Ymin, Ymax with one shared field width.
std::vector<std::uint8_t> rectRecord(int xMin, int xMax, int yMin, int yMax) {
  unsigned bits = 1;
  for (int v : {xMin, xMax, yMin, yMax}) bits = std::max(bits, signedBits(v));
  BitWriter writer;
  writer.put(bits, 5);
  for (int v : {xMin, xMax, yMin, yMax}) writer.putSigned(v, bits);
  return writer.finish();
}

void appendTag(std::vector<std::uint8_t>& out, TagCode code,
               const std::vector<std::uint8_t>& body) {
  if (body.size() < 0x3F) {
    appendU16(out, static_cast<std::uint32_t>(code) << 6 | static_cast<std::uint32_t>(body.size()));
  } else {
    appendU16(out, static_cast<std::uint32_t>(code) << 6 | 0x3F);
    appendU32(out, static_cast<std::uint32_t>(body.size()));
  }
  append(out, body);
}

void appendEdge(BitWriter& writer, int dx, int dy) {
  const unsigned bits = std::max({2u, signedBits(dx), signedBits(dy)});
  writer.put(1, 1);  // edge record
  writer.put(1, 1);  // straight
  writer.put(bits - 2, 4);
  writer.put(1, 1);  // general line: both deltas
  writer.putSigned(dx, bits);
  writer.putSigned(dy, bits);
}

std::vector<std::uint8_t> shapeTag(std::uint16_t id, const SwfRectangle& rectangle) {
  const int x = rectangle.left * TwipsPerPixel;
  const int y = rectangle.top * TwipsPerPixel;
  const int w = rectangle.width * TwipsPerPixel;
  const int h = rectangle.height * TwipsPerPixel;
  std::vector<std::uint8_t> body;
  appendU16(body, id);
  append(body, rectRecord(x, x + w, y, y + h));
  body.push_back(1);     // one fill style
  body.push_back(0x00);  // solid
  appendRgb(body, rectangle.rgb);
  body.push_back(0);  // no line style
  BitWriter writer;
  writer.put(1, 4);  // fill style index bits
  writer.put(0, 4);  // line style index bits
  const unsigned moveBits = std::max(signedBits(x), signedBits(y));
  writer.put(0, 1);        // style change record
  writer.put(0b00101, 5);  // new fill style 1 and a move
  writer.put(moveBits, 5);
  writer.putSigned(x, moveBits);
  writer.putSigned(y, moveBits);
  writer.put(1, 1);  // fill style 1 := the first
  appendEdge(writer, w, 0);
  appendEdge(writer, 0, h);
  appendEdge(writer, -w, 0);
  appendEdge(writer, 0, -h);
  writer.put(0, 6);  // end of shape
  append(body, writer.finish());
  return body;
}

std::vector<std::uint8_t> placeTag(std::uint16_t id, std::uint16_t depth) {
  std::vector<std::uint8_t> body;
  body.push_back(0x06);  // has a character and a matrix
  appendU16(body, depth);
  appendU16(body, id);
  body.push_back(0x00);  // identity matrix: no scale, no rotation, no translation
  return body;
}

}  // namespace

std::vector<std::uint8_t> WriteSwf(const SwfStill& movie) {
  std::vector<std::uint8_t> out{'F', 'W', 'S', 8, 0, 0, 0, 0};
  append(out, rectRecord(0, movie.width * TwipsPerPixel, 0, movie.height * TwipsPerPixel));
  out.push_back(0);  // frame rate, 8.8 fixed point: the fraction first
  out.push_back(movie.frameRate);
  appendU16(out, movie.frameCount);
  std::vector<std::uint8_t> background;
  appendRgb(background, movie.backgroundRgb);
  appendTag(out, SetBackgroundColor, background);
  std::uint16_t id = 1;
  for (const SwfRectangle& rectangle : movie.rectangles) {
    appendTag(out, DefineShape, shapeTag(id, rectangle));
    appendTag(out, PlaceObject2, placeTag(id, id));
    ++id;
  }
  for (std::uint16_t frame = 0; frame < movie.frameCount; ++frame) appendTag(out, ShowFrame, {});
  appendTag(out, End, {});
  const auto length = static_cast<std::uint32_t>(out.size());
  for (int i = 0; i < 4; ++i)
    out[4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(length >> (8 * i));
  if (movie.encoding == SwfEncoding::Plain) return out;
  if (movie.encoding == SwfEncoding::Lzma) out[3] = 13;
  return RecodeSwf(out, movie.encoding);
}

void WriteSwfFile(const SwfStill& movie, const std::filesystem::path& file) {
  const auto bytes = WriteSwf(movie);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace glimmer
