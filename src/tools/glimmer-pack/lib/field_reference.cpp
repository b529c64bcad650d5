#include "tools/glimmer-pack/lib/field_reference.h"

#include <set>
#include <sstream>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "core/package/package_records.h"
#include "core/package/package_trailer.h"
#include "core/package/saver_strings.h"
#include "core/pictures/picture_format.h"
#include "tools/glimmer-pack/lib/field_descriptions.h"
#include "tools/glimmer-pack/lib/manifest.h"

namespace glimmer::pack {
namespace {

// Hands out each description once, and tells of the ones no field took.
class DescriptionBook {
 public:
  const std::string& take(const std::string& section, std::string_view field,
                          bool recordHead = false) {
    std::string key = section + "." + std::string(field);
    if (field.starts_with("Reserved") && section == "Strings") key = "Strings.Reserved";
    if (recordHead) key = "Record." + std::string(field);
    const auto found = all_.find(key);
    if (found == all_.end()) {
      throw std::logic_error("the field reference has no description of " + section + "." +
                             std::string(field));
    }
    used_.insert(key);
    return found->second;
  }
  void requireAllTaken() const {
    for (const auto& [key, text] : all_) {
      if (!used_.contains(key))
        throw std::logic_error("the field reference describes " + key + ", which is no field");
    }
  }

 private:
  const std::map<std::string, std::string, std::less<>>& all_ = manifestFieldDescriptions();
  std::set<std::string, std::less<>> used_;
};

bool isEffectSet(std::string_view name) {
  return name == "EffectSet" || name == "ItemEffect";
}

std::string typeOf(FieldEncoding encoding, std::size_t width, std::string_view name) {
  if (isEffectSet(name)) return "list of numbers";
  switch (encoding) {
    case FieldEncoding::Int32:
      return "integer";
    case FieldEncoding::Bool:
      return "true/false";
    case FieldEncoding::Byte:
      return "integer 0 to 255";
    case FieldEncoding::Chars:
    case FieldEncoding::LengthPrefixed:
      return "text, at most " + std::to_string(width) + " bytes";
  }
  return "";
}

// "`value`". Appended piece by piece: GCC 12 warns falsely (-Wrestrict) of `"`" + text` when
// optimising.
std::string inBackticks(std::string_view text) {
  std::string out(1, '`');
  out.append(text);
  out.push_back('`');
  return out;
}

// A record as made without any field given. Kept in a function's static: GCC 12 optimising for
// Windows takes a local one's fields for uninitialised.
template <class Record>
const Record& defaultRecord() {
  static const Record record{};
  return record;
}

// The value a record made without this field holds, as a manifest would write it.
template <class Record>
std::string defaultOf(const FieldSpec<Record>& field) {
  const Record& record = defaultRecord<Record>();
  return std::visit(
      [&](auto member) -> std::string {
        const auto& value = record.*member;
        using Value = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, bool>) {
          return value ? "`true`" : "`false`";
        } else if constexpr (std::is_same_v<Value, std::string>) {
          if (value.empty()) return isEffectSet(field.name) ? "`[]`" : "empty";
          return inBackticks("\"" + value + "\"");
        } else {
          return inBackticks(std::to_string(value));
        }
      },
      field.member);
}

void tableHead(std::ostringstream& out) {
  out << "| Field | Type | Default | Meaning |\n|---|---|---|---|\n";
}

template <class Record>
void recordTable(std::ostringstream& out, const std::string& section,
                 std::span<const FieldSpec<Record>> layout, DescriptionBook& book) {
  out << "\n## " << section << "\n\n";
  tableHead(out);
  constexpr std::string_view recordHead[] = {"DataOffset", "DataSize", "PackedSize"};
  for (const auto& field : layout) {
    const bool head = std::ranges::find(recordHead, field.name) != std::end(recordHead);
    out << "| `" << field.name << "` | " << typeOf(field.encoding, field.width, field.name) << " | "
        << (head ? "derived" : defaultOf(field)) << " | " << book.take(section, field.name, head)
        << " |\n";
  }
  out << "| `File` | path | none | " << book.take(section, "File", true) << " |\n";
  out << "| `Packed` | true/false | `true` | " << book.take(section, "Packed", true) << " |\n";
}

void trailerTable(std::ostringstream& out, DescriptionBook& book) {
  out << "\n## Trailer\n\n";
  tableHead(out);
  for (const auto& field : trailerLayout()) {
    const bool derived = isDerivedTrailerField(field.name);
    out << "| `" << field.name << "` | " << typeOf(field.encoding, field.width, field.name) << " | "
        << (derived ? "derived" : defaultOf(field)) << " | " << book.take("Trailer", field.name)
        << " |\n";
  }
}

void stringsTable(std::ostringstream& out, DescriptionBook& book) {
  out << "\n## Strings\n\nIn the order the package stores them. Texts are stored as "
         "Windows-1252.\n\n";
  tableHead(out);
  for (const auto& field : saverStringsInFileOrder()) {
    const std::string type = isEffectSet(field.name) ? "list of numbers" : "text";
    const std::string empty = isEffectSet(field.name) ? "`[]`" : "empty";
    out << "| `" << field.name << "` | " << type << " | " << empty << " | "
        << book.take("Strings", field.name) << " |\n";
  }
}

void namedTable(std::ostringstream& out, const std::string& section, const char* column,
                std::span<const std::string_view> names, DescriptionBook& book) {
  out << "\n## " << section << "\n\n| " << column << " | Content |\n|---|---|\n";
  for (const auto name : names) {
    out << "| `" << name << "` | " << book.take(section, name) << " |\n";
  }
}

// "JPEG (`.jpg`, `.jpeg`), PNG (`.png`), ...", in the loader's own order.
std::string pictureFormatList() {
  std::string text;
  for (const PictureFormatEntry& format : glimmer::pictureFormats()) {
    if (!text.empty()) text += ", ";
    text += std::string(format.name) + " (";
    for (std::size_t i = 0; i < format.extensions.size(); ++i) {
      if (i > 0) text += ", ";
      text += "`." + std::string(format.extensions[i]) + "`";
    }
    text += ")";
  }
  return text;
}

}  // namespace

std::string manifestFieldReference() {
  DescriptionBook book;
  std::ostringstream out;
  out << "# Manifest field reference\n\n"
         "Every field `glimmer-pack build` reads, made by `scripts/manifest-fields.sh` from the "
         "package's own field tables (CI checks that it matches them); [manifest.md](manifest.md) "
         "describes the manifest as a whole. *Default* is what the builder writes when the "
         "manifest leaves a field out; *derived* fields are computed from the contents. Colours "
         "are numbers 0x00BBGGRR written in decimal; flags are `true` or `false`.\n\n"
         "Pictures the runtime decodes, by their extension (items, `Blocks.Logo`, "
         "`Blocks.Background`, `Blocks.ExitBanner`): "
      << pictureFormatList()
      << ". `glimmer-pack build` converts WebP, HEIC, AVIF, JPEG XL and SVG items to PNG.\n";
  namedTable(out, "Sections", "Section", manifestSections(), book);
  trailerTable(out, book);
  stringsTable(out, book);
  namedTable(out, "Blocks", "Block", manifestBlockNames(), book);
  recordTable(out, "Items", itemRecordLayout(), book);
  recordTable(out, "Masks", maskRecordLayout(), book);
  recordTable(out, "EnterSounds", enterSoundRecordLayout(), book);
  recordTable(out, "Melodies", melodyRecordLayout(), book);
  book.requireAllTaken();
  return out.str();
}

}  // namespace glimmer::pack
