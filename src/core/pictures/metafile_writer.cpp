#include "core/pictures/metafile_writer.h"

#include <cmath>

#include "core/pictures/picture_result.h"

namespace glimmer {
namespace {

using Bytes = std::vector<std::uint8_t>;

void put16(Bytes& out, int value) {
  const auto word = static_cast<std::uint16_t>(value);
  out.push_back(static_cast<std::uint8_t>(word & 0xFF));
  out.push_back(static_cast<std::uint8_t>(word >> 8));
}

void put32(Bytes& out, std::uint32_t value) {
  put16(out, static_cast<int>(value & 0xFFFF));
  put16(out, static_cast<int>(value >> 16));
}

void putSigned32(Bytes& out, int value) {
  put32(out, static_cast<std::uint32_t>(value));
}

void checkSixteenBit(int width, int height, std::span<const MetafileRectangle> rectangles) {
  const auto fits = [](int value) { return value >= -32768 && value <= 32767; };
  bool ok = width > 0 && height > 0 && fits(width) && fits(height);
  for (const auto& rectangle : rectangles) {
    const Rect& r = rectangle.bounds;
    ok = ok && fits(r.left) && fits(r.top) && fits(r.right) && fits(r.bottom);
  }
  if (!ok) throw PictureError("metafile sample coordinates must fit 16 bits");
}

// Windows metafile records: size in 16-bit words, function number, parameters.
void wmfRecord(Bytes& out, int function, std::initializer_list<int> parameters) {
  put32(out, static_cast<std::uint32_t>(3 + parameters.size()));
  put16(out, function);
  for (int parameter : parameters) put16(out, parameter);
}

constexpr int kWmfSetWindowOrg = 0x020B;
constexpr int kWmfSetWindowExt = 0x020C;
constexpr int kWmfCreateBrushIndirect = 0x02FC;
constexpr int kWmfCreatePenIndirect = 0x02FA;
constexpr int kWmfSelectObject = 0x012D;
constexpr int kWmfDeleteObject = 0x01F0;
constexpr int kWmfRectangle = 0x041B;
constexpr int kWmfEof = 0x0000;
constexpr int kPenStyleNull = 5;

Bytes wmfRecords(int width, int height, std::span<const MetafileRectangle> rectangles) {
  Bytes records;
  wmfRecord(records, kWmfSetWindowOrg, {0, 0});
  wmfRecord(records, kWmfSetWindowExt, {height, width});
  wmfRecord(records, kWmfCreatePenIndirect, {kPenStyleNull, 0, 0, 0, 0});
  wmfRecord(records, kWmfSelectObject, {0});
  for (const auto& rectangle : rectangles) {
    const std::uint32_t color = rectangle.colorRef;
    // Object slot 1 is free again after every delete, so each brush lands there.
    wmfRecord(records, kWmfCreateBrushIndirect,
              {0, static_cast<int>(color & 0xFFFF), static_cast<int>(color >> 16), 0});
    wmfRecord(records, kWmfSelectObject, {1});
    const Rect& r = rectangle.bounds;
    wmfRecord(records, kWmfRectangle, {r.bottom, r.right, r.top, r.left});
    wmfRecord(records, kWmfDeleteObject, {1});
  }
  wmfRecord(records, kWmfEof, {});
  return records;
}

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr int kUnitsPerInch = 96;
constexpr int kLargestWmfRecordWords = 8;

}  // namespace

std::vector<std::uint8_t> encodeWmf(int width, int height,
                                    std::span<const MetafileRectangle> rectangles) {
  checkSixteenBit(width, height, rectangles);
  Bytes out;
  put32(out, kPlaceableKey);
  put16(out, 0);
  for (int value : {0, 0, width, height, kUnitsPerInch}) put16(out, value);
  put32(out, 0);
  std::uint16_t checksum = 0;
  for (std::size_t i = 0; i < out.size(); i += 2) {
    checksum ^= static_cast<std::uint16_t>(out[i] | out[i + 1] << 8);
  }
  put16(out, checksum);

  const Bytes records = wmfRecords(width, height, rectangles);
  constexpr int kHeaderWords = 9;
  put16(out, 1);  // in memory
  put16(out, kHeaderWords);
  put16(out, 0x0300);
  put32(out, static_cast<std::uint32_t>(kHeaderWords + records.size() / 2));
  put16(out, 2);  // objects: the pen and one brush at a time
  put32(out, kLargestWmfRecordWords);
  put16(out, 0);
  out.insert(out.end(), records.begin(), records.end());
  return out;
}

namespace {

constexpr std::uint32_t kEmrHeader = 1;
constexpr std::uint32_t kEmrEof = 14;
constexpr std::uint32_t kEmrSelectObject = 37;
constexpr std::uint32_t kEmrDeleteObject = 40;
constexpr std::uint32_t kEmrCreateBrushIndirect = 39;
constexpr std::uint32_t kEmrRectangle = 43;
constexpr std::uint32_t kStockNullPen = 0x80000008;
constexpr std::uint32_t kEmfSignature = 0x464D4520;
constexpr std::uint32_t kEmfHeaderBytes = 88;

void emfRecord(Bytes& out, std::uint32_t type, std::initializer_list<std::uint32_t> parameters) {
  put32(out, type);
  put32(out, static_cast<std::uint32_t>(8 + 4 * parameters.size()));
  for (std::uint32_t parameter : parameters) put32(out, parameter);
}

// Hundredths of a millimetre of a length in pixels at 96 dpi.
int hundredthsOfMillimetre(int pixels) {
  return static_cast<int>(std::lround(pixels * 2540.0 / kUnitsPerInch));
}

}  // namespace

std::vector<std::uint8_t> encodeEmf(int width, int height,
                                    std::span<const MetafileRectangle> rectangles) {
  checkSixteenBit(width, height, rectangles);
  Bytes records;
  std::uint32_t count = 2;  // header and end
  emfRecord(records, kEmrSelectObject, {kStockNullPen});
  ++count;
  for (const auto& rectangle : rectangles) {
    const Rect& r = rectangle.bounds;
    emfRecord(records, kEmrCreateBrushIndirect, {1, 0, rectangle.colorRef, 0});
    emfRecord(records, kEmrSelectObject, {1});
    emfRecord(records, kEmrRectangle,
              {static_cast<std::uint32_t>(r.left), static_cast<std::uint32_t>(r.top),
               static_cast<std::uint32_t>(r.right), static_cast<std::uint32_t>(r.bottom)});
    emfRecord(records, kEmrDeleteObject, {1});
    count += 4;
  }
  emfRecord(records, kEmrEof, {0, 16, 20});

  Bytes out;
  put32(out, kEmrHeader);
  put32(out, kEmfHeaderBytes);
  for (int value : {0, 0, width - 1, height - 1}) putSigned32(out, value);  // bounds, inclusive
  for (int value : {0, 0, hundredthsOfMillimetre(width) - 1, hundredthsOfMillimetre(height) - 1})
    putSigned32(out, value);  // frame, inclusive
  put32(out, kEmfSignature);
  put32(out, 0x10000);
  put32(out, static_cast<std::uint32_t>(kEmfHeaderBytes + records.size()));
  put32(out, count);
  put32(out, 2);  // handles (the 16-bit count and a reserved word)
  put32(out, 0);  // description length
  put32(out, 0);  // description offset
  put32(out, 0);  // palette entries
  for (int value : {1920, 1080, 508, 286}) putSigned32(out, value);  // device pixels and mm
  out.insert(out.end(), records.begin(), records.end());
  return out;
}

}  // namespace glimmer
