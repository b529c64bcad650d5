#include "core/package/package_writer.h"

#include <zlib.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

#include "core/package/package_layout.h"
#include "core/system/atomic_file_write.h"

namespace glimmer {
namespace {

std::int32_t checkedSize(std::size_t size, std::string_view what) {
  if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::invalid_argument(std::string(what) + " is larger than 2 GiB");
  }
  return static_cast<std::int32_t>(size);
}

void append(Bytes& out, std::span<const std::uint8_t> bytes) {
  out.insert(out.end(), bytes.begin(), bytes.end());
}

// A placed embedded file: its record with the head filled in and the bytes as stored.
template <class Record>
struct Placed {
  Record record;
  Bytes stored;
  bool hasData = false;
};

template <class Record>
Placed<Record> prepare(const EmbeddedEntry<Record>& entry, std::string_view what) {
  Placed<Record> placed{entry.record, {}, entry.data.has_value()};
  if (!entry.data) return placed;
  placed.record.DataSize = checkedSize(entry.data->size(), what);
  if (entry.pack) {
    placed.stored = zlibPack(*entry.data);
    placed.record.PackedSize = checkedSize(placed.stored.size(), what);
  } else {
    placed.stored = *entry.data;
    placed.record.PackedSize = 0;
  }
  return placed;
}

template <class Record, class Encode>
Bytes encodeTable(const std::vector<Placed<Record>>& placed, std::size_t recordSize, Encode encode,
                  std::string_view what) {
  Bytes table(placed.size() * recordSize);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    try {
      encode(placed[i].record, std::span(table).subspan(i * recordSize, recordSize));
    } catch (const std::length_error&) {
      throw std::invalid_argument(std::string(what) + " " + std::to_string(i) +
                                  ": a text is longer than its field");
    }
  }
  return table;
}

Bytes encodeStrings(const TSCVarSizeInfo& strings) {
  Bytes out;
  for (const auto& field : saverStringsInFileOrder()) {
    const std::string& text = strings.*field.member;
    if (text.size() > 0xFFFF) {
      throw std::invalid_argument(std::string(field.name) + " is longer than 65535 bytes");
    }
    out.push_back(static_cast<std::uint8_t>(text.size()));
    out.push_back(static_cast<std::uint8_t>(text.size() >> 8));
    out.insert(out.end(), text.begin(), text.end());
  }
  return out;
}

class PackageBuilder {
 public:
  PackageBuilder(const PackageContents& contents, const WriteProgress& progress)
      : contents_(contents), progress_(progress) {
    total_ = contents.items.size() + contents.masks.size() + contents.enterSounds.size() +
             contents.melodies.size();
  }

  Bytes build() {
    TPackageTrailer trailer = contents_.trailer;
    auto items = prepareAll(contents_.items, "item");
    auto masks = prepareAll(contents_.masks, "mask");
    auto sounds = prepareAll(contents_.enterSounds, "enter sound");
    auto melodies = prepareAll(contents_.melodies, "melody");

    Bytes out = contents_.executable;
    const std::size_t packageStart = out.size();
    appendBlock(out, contents_.flashControl, trailer.FlashControlSize, "flash control");
    appendBlock(out, contents_.preview, trailer.PreviewSize, "preview picture");
    appendBlock(out, contents_.webBanner, trailer.WebBannerSize, "web banner");
    appendPackedBlock(out, contents_.exitBanner, trailer.ExitBannerStoredSize,
                      trailer.ExitBannerSize, "exit banner");
    appendPackedBlock(out, contents_.logo, trailer.LogoStoredSize, trailer.LogoSize, "logo");

    // The data of items, masks and sounds follows the string list; its offsets are known once
    // the tables, the background, the melody block and the strings have their sizes.
    const Bytes strings = encodeStrings(contents_.strings);
    const Bytes packedBackground =
        contents_.background.empty() ? Bytes{} : zlibPack(contents_.background);
    const Bytes melodyBlock = buildMelodyBlock(melodies);
    const std::size_t tablesSize = items.size() * ItemRecordSize + masks.size() * MaskRecordSize +
                                   sounds.size() * EnterSoundRecordSize;
    std::size_t dataOffset = out.size() - packageStart + tablesSize + packedBackground.size() +
                             melodyBlock.size() + strings.size();
    placeAll(items, dataOffset, "item");
    placeAll(masks, dataOffset, "mask");
    placeAll(sounds, dataOffset, "enter sound");

    trailer.ItemCount = checkedSize(items.size(), "item count");
    trailer.MaskCount = checkedSize(masks.size(), "mask count");
    trailer.EnterSoundCount = checkedSize(sounds.size(), "enter-sound count");
    trailer.MelodyCount = checkedSize(melodies.size(), "melody count");
    appendTable(out, items, ItemRecordSize, encodeItemRecord, trailer.ItemTableSize, "item");
    appendTable(out, masks, MaskRecordSize, encodeMaskRecord, trailer.MaskTableSize, "mask");
    appendTable(out, sounds, EnterSoundRecordSize, encodeEnterSoundRecord,
                trailer.EnterSoundTableSize, "enter sound");
    trailer.BackgroundStoredSize = checkedSize(packedBackground.size(), "background");
    trailer.BackgroundSize = checkedSize(contents_.background.size(), "background");
    append(out, packedBackground);
    trailer.MelodyBlockSize = checkedSize(melodyBlock.size(), "melody block");
    append(out, melodyBlock);
    append(out, strings);
    for (const auto& p : items) append(out, p.stored);
    for (const auto& p : masks) append(out, p.stored);
    for (const auto& p : sounds) append(out, p.stored);

    trailer.PackageSize = checkedSize(out.size() - packageStart + TrailerAndMagicSize, "package");
    trailer.ExeSize = 0;
    Bytes tail(TrailerAndMagicSize);
    encodeTrailer(trailer, tail);
    std::copy(PackageMagic.begin(), PackageMagic.end(), tail.begin() + TrailerSize);
    append(out, tail);
    return out;
  }

 private:
  template <class Record>
  std::vector<Placed<Record>> prepareAll(const std::vector<EmbeddedEntry<Record>>& entries,
                                         std::string_view what) {
    std::vector<Placed<Record>> placed;
    placed.reserve(entries.size());
    for (const auto& entry : entries) {
      placed.push_back(prepare(entry, what));
      if (progress_) progress_(++done_, total_);
    }
    return placed;
  }

  template <class Record>
  void placeAll(std::vector<Placed<Record>>& placed, std::size_t& dataOffset,
                std::string_view what) {
    for (std::size_t i = 0; i < placed.size(); ++i) {
      if (!placed[i].hasData) continue;
      placed[i].record.DataOffset = checkedSize(dataOffset, what);
      dataOffset += placed[i].stored.size();
    }
  }

  Bytes buildMelodyBlock(std::vector<Placed<TMelodyRecord>>& melodies) {
    std::size_t offset = melodies.size() * MelodyRecordSize;
    placeAll(melodies, offset, "melody");
    Bytes block = encodeTable(melodies, MelodyRecordSize, encodeMelodyRecord, "melody");
    for (const auto& p : melodies) append(block, p.stored);
    return block;
  }

  template <class Record, class Encode>
  void appendTable(Bytes& out, const std::vector<Placed<Record>>& placed, std::size_t recordSize,
                   Encode encode, std::int32_t& sizeField, std::string_view what) {
    const Bytes table = encodeTable(placed, recordSize, encode, what);
    sizeField = checkedSize(table.size(), what);
    append(out, table);
  }

  static void appendBlock(Bytes& out, const Bytes& data, std::int32_t& sizeField,
                          std::string_view what) {
    sizeField = checkedSize(data.size(), what);
    append(out, data);
  }

  static void appendPackedBlock(Bytes& out, const Bytes& data, std::int32_t& storedField,
                                std::int32_t& sizeField, std::string_view what) {
    const Bytes packed = data.empty() ? Bytes{} : zlibPack(data);
    storedField = checkedSize(packed.size(), what);
    sizeField = checkedSize(data.size(), what);
    append(out, packed);
  }

  const PackageContents& contents_;
  const WriteProgress& progress_;
  std::size_t done_ = 0;
  std::size_t total_ = 0;
};

}  // namespace

Bytes zlibPack(std::span<const std::uint8_t> bytes) {
  uLongf capacity = compressBound(static_cast<uLong>(bytes.size()));
  Bytes packed(capacity);
  if (compress2(packed.data(), &capacity, bytes.data(), static_cast<uLong>(bytes.size()),
                Z_DEFAULT_COMPRESSION) != Z_OK) {
    throw std::runtime_error("zlib could not pack the data");
  }
  packed.resize(capacity);
  return packed;
}

Bytes buildSaverPackage(const PackageContents& contents, const WriteProgress& progress) {
  return PackageBuilder(contents, progress).build();
}

void writeSaverPackage(const PackageContents& contents, const std::filesystem::path& output,
                       const WriteProgress& progress) {
  const Bytes bytes = buildSaverPackage(contents, progress);
  writeFileAtomically(output, bytes);
  std::error_code error;
  std::filesystem::permissions(output,
                               std::filesystem::perms::owner_exec |
                                   std::filesystem::perms::group_exec |
                                   std::filesystem::perms::others_exec,
                               std::filesystem::perm_options::add, error);
  if (error) throw std::system_error(error, "cannot make " + output.string() + " runnable");
}

}  // namespace glimmer
