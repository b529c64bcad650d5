#include "tools/glimmer-pack/lib/package_export.h"

#include <cstdio>
#include <sstream>
#include <system_error>

#include "core/package/damaged_package.h"
#include "core/package/extraction.h"
#include "core/package/stored_picture_formats.h"
#include "core/package/temp_names.h"
#include "core/system/atomic_file_write.h"
#include "tools/glimmer-pack/lib/manifest.h"

namespace glimmer::pack {
namespace {

using json = nlohmann::ordered_json;

std::string numbered(const char* stem, std::size_t index) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%s-%04zu", stem, index + 1);
  return buffer;
}

class Exporter {
 public:
  Exporter(const SaverPackage& package, const std::filesystem::path& folder)
      : package_(package), folder_(folder), manifest_(describePackage(package)) {}

  json run() {
    makeFolder();
    manifest_["Blocks"] = json::object();
    exportBlocks();
    exportRecords("Items", package_.items, "item", package_.packageStart(),
                  [](const TItemRecord& r) { return r.Extension; });
    exportRecords("Masks", package_.masks, "mask", package_.packageStart(),
                  [](const TMaskRecord& r) { return std::string(maskFileExtension(r.Format)); });
    exportRecords("EnterSounds", package_.enterSounds, "sound", package_.packageStart(),
                  [](const TEnterSoundRecord& r) { return r.Extension; });
    exportRecords("Melodies", package_.melodies, "melody", package_.melodyBlockStart(),
                  [](const TMelodyRecord& r) { return r.Extension; });
    const std::string text = manifest_.dump(2) + '\n';
    writeFileAtomically(folder_ / "manifest.json",
                        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    json result = manifest_;
    result["Failed"] = failed_;
    return result;
  }

 private:
  void makeFolder() {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (!error && !std::filesystem::is_directory(folder_, error)) {
      error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) throw std::system_error(error, "cannot create the folder " + folder_.string());
  }

  // Damaged data of one file leaves that file out; a target that cannot be written stops the
  // whole export, since every further file would fail the same way.
  bool extract(const std::string& name, bool packed, std::int64_t storedSize, std::int64_t dataSize,
               std::int64_t position) {
    try {
      extractEmbeddedFileOrThrow(
          {package_.path, folder_ / name, packed, storedSize, dataSize, position});
      return true;
    } catch (const DamagedPackage&) {
      return false;
    }
  }

  void exportBlock(const char* name, PackageBlock block, const std::string& fileName, bool packed,
                   std::int32_t storedSize, std::int32_t dataSize) {
    if (storedSize <= 0) return;
    if (extract(fileName, packed, storedSize, dataSize, package_.layout.start(block))) {
      manifest_["Blocks"][name] = fileName;
    } else {
      failed_.push_back(name);
    }
  }

  void exportBlocks() {
    const auto& t = package_.trailer;
    exportBlock("FlashControl", PackageBlock::FlashControl, "flash-control.bin", false,
                t.FlashControlSize, t.FlashControlSize);
    exportBlock("Preview", PackageBlock::Preview, "preview.bmp", false, t.PreviewSize,
                t.PreviewSize);
    exportBlock("WebBanner", PackageBlock::WebBanner, "web-banner.bmp", false, t.WebBannerSize,
                t.WebBannerSize);
    exportBlock("ExitBanner", PackageBlock::ExitBanner,
                safeTempFileName("exit-banner", t.ExitBannerExt), true, t.ExitBannerStoredSize,
                t.ExitBannerSize);
    exportBlock("Logo", PackageBlock::Logo, safeTempFileName("logo", t.LogoExt), true,
                t.LogoStoredSize, t.LogoSize);
    exportBlock("Background", PackageBlock::Background,
                safeTempFileName("background", t.BackgroundExt), true, t.BackgroundStoredSize,
                t.BackgroundSize);
  }

  template <class Record, class ExtensionOf>
  void exportRecords(const char* key, const std::vector<Record>& records, const char* stem,
                     std::int64_t base, ExtensionOf extensionOf) {
    for (std::size_t i = 0; i < records.size(); ++i) {
      const Record& r = records[i];
      const std::string name = safeTempFileName(numbered(stem, i), extensionOf(r));
      // A record's offset may be any value; an impossible one simply fails to extract.
      if (extract(name, r.isPacked(), r.PackedSize, r.DataSize, base + r.DataOffset)) {
        manifest_[key][i]["File"] = name;
        manifest_[key][i]["Packed"] = r.isPacked();
      } else {
        failed_.push_back(std::string(key) + "[" + std::to_string(i) + "]");
      }
    }
  }

  const SaverPackage& package_;
  std::filesystem::path folder_;
  json manifest_;
  json failed_ = json::array();
};

// Effect sets read as the manifest writes them by hand: [1, 5, 17, 33].
std::string describeList(const json& list) {
  std::string text = "[";
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) text += ", ";
    text += list[i].dump();
  }
  return text + "]";
}

void describeFields(std::ostringstream& out, const json& object, const std::string& indent) {
  for (const auto& [name, value] : object.items()) {
    out << indent << name << ": ";
    if (value.is_string()) {
      out << '"' << escapeNonPrintable(value.get<std::string>(), true) << '"';
    } else if (value.is_array()) {
      out << describeList(value);
    } else {
      out << value.dump();
    }
    out << '\n';
  }
}

}  // namespace

std::string escapeNonPrintable(std::string_view bytes, bool keepUtf8) {
  std::string out;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\\')
      out += "\\\\";
    else if (c == '"')
      out += "\\\"";
    else if (byte < 0x20 || byte == 0x7F || (byte > 0x7F && !keepUtf8)) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\x%02X", byte);
      out += buffer;
    } else {
      out += c;
    }
  }
  return out;
}

json exportPackage(const SaverPackage& package, const std::filesystem::path& folder) {
  return Exporter(package, folder).run();
}

std::string describePackageText(const SaverPackage& package) {
  const json raw = describePackage(package);
  std::ostringstream out;
  out << "Package: " << package.path.string() << "\n";
  out << "PackageStart: " << package.packageStart() << "\n";
  out << "Trailer:\n";
  describeFields(out, raw["Trailer"], "  ");
  out << "Strings:\n";
  describeFields(out, raw["Strings"], "  ");
  for (const char* table : {"Items", "Masks", "EnterSounds", "Melodies"}) {
    out << table << ": " << raw[table].size() << "\n";
    for (std::size_t i = 0; i < raw[table].size(); ++i) {
      out << "  [" << i << "]\n";
      describeFields(out, raw[table][i], "    ");
    }
  }
  return out.str();
}

}  // namespace glimmer::pack
