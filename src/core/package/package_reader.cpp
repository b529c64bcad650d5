/*
 * Reads a saver file starting from its tail. The fixed-size trailer and the magic at the end give
 * the block sizes, the layout turns those into positions, and the positions lead to the string
 * list and the record tables. The order matters: readTrailerAndStrings fills the trailer and
 * layout of a SaverPackage, and readRecordTables then relies on both. Lengths and counts taken
 * from the file are compared with the room available before the bytes behind them are read, and a
 * mismatch ends in DamagedPackage.
 */
#include "core/package/package_reader.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/package/damaged_package.h"

namespace glimmer {
namespace {

// An entry is a 16-bit little-endian length followed by that many bytes. The position moves past
// both, so repeated calls walk the list: the bytes 03 00 61 62 63 at position 100 give "abc" and
// leave the position at 105.
std::string readStringListEntry(const ReadOnlyFile& file, std::int64_t& position,
                                std::int64_t end) {
  if (end - position < 2) throw DamagedPackage("string list runs past its end");
  const auto lengthBytes = file.readAt(position, 2);
  const std::int64_t length = readUInt16LE(lengthBytes, 0);
  position += 2;
  // A length equal to the remaining room still passes, so the last string may end right at the
  // trailer.
  if (length > end - position) throw DamagedPackage("string runs past the string list");
  const auto text = file.readAt(position, length);
  position += length;
  return {text.begin(), text.end()};
}

// The strings carry no offsets or names, so each is found only by reading those before it, in the
// order the writer used. The list has no stored size either, which is why the trailer position
// serves as its end.
TSCVarSizeInfo readStrings(const ReadOnlyFile& file, const PackageLayout& layout) {
  TSCVarSizeInfo strings;
  std::int64_t position = layout.start(PackageBlock::StringList);
  for (const auto& field : saverStringsInFileOrder()) {
    strings.*field.member = readStringListEntry(file, position, layout.trailerPosition);
  }
  return strings;
}

// Counts come from the file: a negative count, or records that do not fit inside their block,
// make the package damaged before anything is allocated for them.
template <class Record, class Decode>
std::vector<Record> readTable(const ReadOnlyFile& file, const PackageLayout& layout,
                              PackageBlock block, std::int32_t blockSize, std::int32_t count,
                              std::size_t recordSize, const char* tableName, Decode decode) {
  if (count < 0) throw DamagedPackage(std::string(tableName) + " count is negative");
  // Multiplied in 64 bits because a count from the file can overflow 32: 3,000,000 items of 840
  // bytes make 2,520,000,000.
  const auto tableBytes = static_cast<std::int64_t>(count) * static_cast<std::int64_t>(recordSize);
  // A negative block size counts as 0, so only an empty table fits it. A block larger than its
  // records is accepted, which melodies need because their data follows the records in the same
  // block.
  if (tableBytes > std::max<std::int32_t>(blockSize, 0)) {
    throw DamagedPackage(std::string(tableName) + " records do not fit their block");
  }
  const auto bytes = file.readAt(layout.start(block), tableBytes);
  std::vector<Record> records;
  records.reserve(static_cast<std::size_t>(count));
  for (std::size_t offset = 0; offset < bytes.size(); offset += recordSize) {
    records.push_back(decode(std::span(bytes).subspan(offset, recordSize)));
  }
  return records;
}

}  // namespace

// Needs the trailer and layout already in the package. The tables are assigned one after another,
// so those read before an exception stay filled.
void readRecordTables(const ReadOnlyFile& file, SaverPackage& package) {
  const auto& t = package.trailer;
  const auto& layout = package.layout;
  package.items = readTable<TItemRecord>(file, layout, PackageBlock::ItemTable, t.ItemTableSize,
                                         t.ItemCount, ItemRecordSize, "item", decodeItemRecord);
  package.masks = readTable<TMaskRecord>(file, layout, PackageBlock::MaskTable, t.MaskTableSize,
                                         t.MaskCount, MaskRecordSize, "mask", decodeMaskRecord);
  package.enterSounds = readTable<TEnterSoundRecord>(
      file, layout, PackageBlock::EnterSoundTable, t.EnterSoundTableSize, t.EnterSoundCount,
      EnterSoundRecordSize, "enter-sound", decodeEnterSoundRecord);
  package.melodies =
      readTable<TMelodyRecord>(file, layout, PackageBlock::MelodyBlock, t.MelodyBlockSize,
                               t.MelodyCount, MelodyRecordSize, "melody", decodeMelodyRecord);
}

TrailerAndLayout readTrailerThrough(const ReadOnlyFile& file, PackageBlock last) {
  const std::int64_t size = file.size();
  if (size < static_cast<std::int64_t>(TrailerAndMagicSize)) {
    throw DamagedPackage("file is shorter than a trailer");
  }
  // The length check above keeps this position from going negative. In a 1000-byte file the
  // 230-byte tail starts at 770 and the magic at 990.
  const auto tail = file.readAt(size - static_cast<std::int64_t>(TrailerAndMagicSize),
                                static_cast<std::int64_t>(TrailerAndMagicSize));
  const std::string_view magic(reinterpret_cast<const char*>(tail.data()) + TrailerSize,
                               PackageMagic.size());
  // Checked before decoding, so the bytes of an unrelated file are not taken for block sizes.
  if (magic != PackageMagic) throw DamagedPackage("the magic is missing");
  TrailerAndLayout result;
  result.trailer = decodeTrailer(tail);
  // The stored value means nothing; the slot carries the real size from here on.
  result.trailer.ExeSize = static_cast<std::int32_t>(
      std::min<std::int64_t>(size, std::numeric_limits<std::int32_t>::max()));
  // Takes the full 64-bit file size, not the value capped for ExeSize.
  result.layout = computePackageLayoutThrough(result.trailer, size, last);
  return result;
}

TrailerAndLayout readTrailer(const ReadOnlyFile& file) {
  return readTrailerThrough(file, PackageBlock::StringList);
}

TrailerAndLayout readTrailerThrough(const std::filesystem::path& path, PackageBlock last) {
  const ReadOnlyFile file(path);
  return readTrailerThrough(file, last);
}

SaverPackage readTrailerAndStrings(const ReadOnlyFile& file, const std::filesystem::path& path) {
  auto [trailer, layout] = readTrailer(file);
  SaverPackage package;
  package.path = path;
  package.trailer = trailer;
  package.layout = layout;
  package.strings = readStrings(file, layout);
  return package;
}

SaverPackage readSaverPackage(const std::filesystem::path& path, PackageReadForm form) {
  const ReadOnlyFile file(path);
  SaverPackage package = readTrailerAndStrings(file, path);
  // In the Configuration form the four record tables stay empty.
  if (form == PackageReadForm::Slideshow) readRecordTables(file, package);
  return package;
}

}  // namespace glimmer
