#include "tools/glimmer-pack/lib/checked_package.h"

#include <zlib.h>

#include <algorithm>

#include "core/package/damaged_package.h"
#include "core/package/extraction.h"
#include "core/pictures/picture_loader.h"
#include "core/system/read_only_file.h"
#include "tools/glimmer-pack/lib/content_sniffing.h"

namespace glimmer::pack {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A packed head needs only the first few hundred bytes of a sane stream; a stream that yields
// nothing after this much input is judged by what it gave.
constexpr std::int64_t MaxHeadInput = 1 << 20;
constexpr std::size_t HeadInputChunk = 4096;
// Items keep more than the sniffing needs: a compressed movie's frame rectangle comes out of its
// stream after the code tables of the first block, a few hundred bytes in.
constexpr std::size_t ItemHeadSize = std::max<std::size_t>(SniffedHeadSize, 4096);

std::string fileNameAt(const nlohmann::json& manifest, const char* list, std::size_t index) {
  if (!manifest.is_object() || !manifest.contains(list) || !manifest[list].is_array()) return {};
  const nlohmann::json& records = manifest[list];
  if (index >= records.size() || !records[index].is_object()) return {};
  const auto file = records[index].find("File");
  if (file == records[index].end() || !file->is_string()) return {};
  return file->get<std::string>();
}

template <class Record>
std::vector<CheckedFile> filesOfEntries(const std::vector<EmbeddedEntry<Record>>& entries,
                                        const nlohmann::json& manifest, const char* list,
                                        std::size_t headSize = SniffedHeadSize) {
  std::vector<CheckedFile> files;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    CheckedFile file;
    if (entries[i].data) {
      const auto& data = *entries[i].data;
      file.head =
          Bytes(data.begin(),
                data.begin() + static_cast<std::ptrdiff_t>(std::min(data.size(), headSize)));
    }
    file.name = fileNameAt(manifest, list, i);
    files.push_back(std::move(file));
  }
  return files;
}

template <class Record>
std::vector<Record> recordsOf(const std::vector<EmbeddedEntry<Record>>& entries) {
  std::vector<Record> records;
  for (const auto& entry : entries) records.push_back(entry.record);
  return records;
}

Bytes storedHead(const ReadOnlyFile& file, const EmbeddedData& record, std::int64_t position,
                 std::size_t limit) {
  if (position < 0 || position > file.size()) throw DamagedPackage("data lies outside the file");
  // A size of zero means "to the end of the file", as extraction reads it.
  const std::int64_t size = record.DataSize == 0 ? file.size() - position : record.DataSize;
  if (size < 0 || size > file.size() - position) {
    throw DamagedPackage("data runs past the end of the file");
  }
  return file.readAt(position, std::min<std::int64_t>(size, static_cast<std::int64_t>(limit)));
}

Bytes packedHead(const ReadOnlyFile& file, const EmbeddedData& record, std::int64_t position,
                 std::size_t limit) {
  if (record.DataSize < 0 || position < 0 || position > file.size() ||
      record.PackedSize > file.size() - position) {
    throw DamagedPackage("packed data lies outside the file");
  }
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) throw std::runtime_error("inflateInit failed");
  const std::size_t wanted =
      std::min<std::size_t>(limit, static_cast<std::size_t>(record.DataSize));
  Bytes head(wanted);
  Bytes input;
  stream.next_out = head.data();
  stream.avail_out = static_cast<uInt>(head.size());
  const std::int64_t inputLimit = std::min<std::int64_t>(record.PackedSize, MaxHeadInput);
  std::int64_t consumed = 0;
  int status = Z_OK;
  while (stream.avail_out > 0 && status != Z_STREAM_END && consumed < inputLimit) {
    const auto chunk = static_cast<std::size_t>(
        std::min<std::int64_t>(inputLimit - consumed, static_cast<std::int64_t>(HeadInputChunk)));
    input = file.readAt(position + consumed, static_cast<std::int64_t>(chunk));
    consumed += static_cast<std::int64_t>(chunk);
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
    while (stream.avail_in > 0 && stream.avail_out > 0 && status != Z_STREAM_END) {
      status = inflate(&stream, Z_NO_FLUSH);
      if (status != Z_OK && status != Z_STREAM_END) {
        inflateEnd(&stream);
        throw DamagedPackage("packed stream is damaged");
      }
    }
  }
  head.resize(head.size() - stream.avail_out);
  inflateEnd(&stream);
  return head;
}

// A packed stream may be damaged past the head that was sniffed: it is read to the end, as the
// runtime reads it when it shows the record, and the data is dropped as it comes.
void readWholeStream(const std::filesystem::path& saver, const EmbeddedData& record,
                     std::int64_t position) {
  if (!record.isPacked()) return;
  ExtractionRequest request;
  request.source = saver;
  request.packed = true;
  request.storedSize = record.PackedSize;
  request.dataSize = record.DataSize;
  request.position = position;
  readEmbeddedData(request, [](std::span<const std::uint8_t>) {});
}

template <class Record>
std::vector<CheckedFile> filesOfRecords(const std::filesystem::path& saver,
                                        const ReadOnlyFile& file,
                                        const std::vector<Record>& records, std::int64_t base,
                                        std::size_t headSize = SniffedHeadSize) {
  std::vector<CheckedFile> files;
  for (const auto& record : records) {
    CheckedFile checked;
    try {
      const std::int64_t position = base + record.DataOffset;
      checked.head = embeddedFileHead(file, record, position, headSize);
      readWholeStream(saver, record, position);
    } catch (const DamagedPackage& damage) {
      checked.unreadable = damage.what();
    }
    files.push_back(std::move(checked));
  }
  return files;
}

std::string blockFileName(const nlohmann::json& manifest, const char* block) {
  if (!manifest.is_object() || !manifest.contains("Blocks") || !manifest["Blocks"].is_object())
    return {};
  const auto file = manifest["Blocks"].find(block);
  return file != manifest["Blocks"].end() && file->is_string() ? file->get<std::string>() : "";
}

// Decoded as the runtime decodes it; a logo that does not decode has no transparency to tell of.
bool hasOwnTransparency(const Bytes& picture, const std::string& extension) {
  if (picture.empty()) return false;
  const PictureResult loaded = loadPicture(picture, pictureFormatForExtension(extension));
  if (!loaded) return false;
  return std::ranges::any_of(loaded.value().bitmap.pixels(),
                             [](Pixel32 pixel) { return (pixel >> 24) != 0xFF; });
}

}  // namespace

Bytes embeddedFileHead(const ReadOnlyFile& file, const EmbeddedData& record, std::int64_t position,
                       std::size_t limit) {
  return record.isPacked() ? packedHead(file, record, position, limit)
                           : storedHead(file, record, position, limit);
}

CheckedPackage checkedFromContents(const PackageContents& contents,
                                   const nlohmann::json& manifest) {
  CheckedPackage checked;
  checked.trailer = contents.trailer;
  checked.strings = contents.strings;
  checked.items = recordsOf(contents.items);
  checked.masks = recordsOf(contents.masks);
  checked.enterSounds = recordsOf(contents.enterSounds);
  checked.melodies = recordsOf(contents.melodies);
  checked.itemFiles = filesOfEntries(contents.items, manifest, "Items", ItemHeadSize);
  checked.maskFiles = filesOfEntries(contents.masks, manifest, "Masks");
  checked.enterSoundFiles = filesOfEntries(contents.enterSounds, manifest, "EnterSounds");
  checked.melodyFiles = filesOfEntries(contents.melodies, manifest, "Melodies");
  checked.hasPreview = !contents.preview.empty();
  checked.logoHasOwnTransparency = hasOwnTransparency(contents.logo, contents.trailer.LogoExt);
  checked.logoName = blockFileName(manifest, "Logo");
  if (checked.hasPreview) {
    checked.previewFile.head =
        Bytes(contents.preview.begin(),
              contents.preview.begin() +
                  static_cast<std::ptrdiff_t>(std::min(contents.preview.size(), SniffedHeadSize)));
    if (manifest.is_object() && manifest.contains("Blocks") && manifest["Blocks"].is_object() &&
        manifest["Blocks"].contains("Preview") && manifest["Blocks"]["Preview"].is_string())
      checked.previewFile.name = manifest["Blocks"]["Preview"].get<std::string>();
  }
  return checked;
}

CheckedPackage checkedFromSaver(const SaverPackage& package) {
  CheckedPackage checked;
  checked.trailer = package.trailer;
  checked.strings = package.strings;
  checked.items = package.items;
  checked.masks = package.masks;
  checked.enterSounds = package.enterSounds;
  checked.melodies = package.melodies;
  const ReadOnlyFile file(package.path);
  checked.itemFiles =
      filesOfRecords(package.path, file, package.items, package.packageStart(), ItemHeadSize);
  checked.maskFiles = filesOfRecords(package.path, file, package.masks, package.packageStart());
  checked.enterSoundFiles =
      filesOfRecords(package.path, file, package.enterSounds, package.packageStart());
  checked.melodyFiles =
      filesOfRecords(package.path, file, package.melodies, package.melodyBlockStart());
  checked.hasPreview = package.trailer.PreviewSize > 0;
  if (checked.hasPreview) {
    EmbeddedData preview;
    preview.DataSize = package.trailer.PreviewSize;
    try {
      checked.previewFile.head =
          storedHead(file, preview, package.layout.start(PackageBlock::Preview), SniffedHeadSize);
    } catch (const DamagedPackage& damage) {
      checked.previewFile.unreadable = damage.what();
    }
  }
  return checked;
}

}  // namespace glimmer::pack
