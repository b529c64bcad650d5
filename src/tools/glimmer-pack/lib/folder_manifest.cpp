#include "tools/glimmer-pack/lib/folder_manifest.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "core/package/item_kind.h"
#include "core/pictures/picture_format.h"
#include "core/text/codepage1252.h"
#include "core/transitions/effect_registry.h"
#include "tools/glimmer-pack/lib/content_sniffing.h"
#include "tools/glimmer-pack/lib/picture_conversion.h"

namespace glimmer::pack {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// A caption at the bottom centre in white with a shadow, on no box.
constexpr int BottomCentre = 5;
constexpr int White = 0xFFFFFF;
constexpr int CaptionPoints = 20;
constexpr int CaptionMargin = 24;
constexpr std::size_t CaptionCapacity = 251;

enum class MediaRole { Item, Melody, None };

MediaRole roleOf(const std::string& extension) {
  if (extension.empty()) return MediaRole::None;
  if (itemKindFromExtension(extension) == ItemKind::Video) return MediaRole::Item;
  if (pictureFormatForExtension(extension).known() || isConvertedPictureExtension(extension)) {
    return MediaRole::Item;
  }
  const std::optional<ContentKind> kind = contentKindOfExtension(extension);
  switch (kind ? kind->media().value_or(MediaContent::Swf) : MediaContent::Swf) {
    case MediaContent::Wav:
    case MediaContent::Midi:
    case MediaContent::Mp3:
    case MediaContent::Asf:  // .wma here: .asf and .wmv are videos
    case MediaContent::Ogg:
      return MediaRole::Melody;
    default:
      return MediaRole::None;
  }
}

std::vector<fs::path> filesByName(const fs::path& folder) {
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  if (error)
    throw std::runtime_error(folder.string() + ": cannot read the folder: " + error.message());
  std::vector<fs::path> files;
  for (const auto& entry : entries) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with('.') || !entry.is_regular_file(error)) continue;
    files.push_back(entry.path());
  }
  std::ranges::sort(files, {}, [](const fs::path& file) { return file.filename().string(); });
  return files;
}

// "beach_at-dawn.jpg" reads "beach at dawn"; a name the package's code page cannot hold, or too
// long for a caption, gets none.
std::optional<std::string> captionOf(const fs::path& file) {
  std::string text = file.stem().string();
  std::ranges::replace(text, '_', ' ');
  std::ranges::replace(text, '-', ' ');
  const auto stored = encodeWindows1252(text);
  if (!stored || stored->empty() || stored->size() > CaptionCapacity) return std::nullopt;
  return text;
}

ordered_json itemFor(const fs::path& file, const std::string& relative,
                     const FolderManifestOptions& options) {
  ordered_json item = {{"File", relative}, {"Extension", file.extension().string()}};
  if (!options.captions) return item;
  if (const auto caption = captionOf(file)) {
    item["CaptionText"] = *caption;
    item["CaptionPosition"] = BottomCentre;
    item["CaptionY"] = CaptionMargin;
    item["CaptionColor"] = White;
    item["CaptionFontSize"] = CaptionPoints;
    item["CaptionTransparent"] = 1;
    item["CaptionShadow"] = 1;
    item["CaptionAntialias"] = 1;
  }
  return item;
}

// The folder's own name ("Trip" for "~/Pictures/Trip/").
std::string saverNameOf(const fs::path& folder) {
  fs::path normal = fs::absolute(folder).lexically_normal();
  if (normal.filename().empty()) normal = normal.parent_path();
  const std::string name = normal.filename().string();
  const auto stored = encodeWindows1252(name);
  return stored && !stored->empty() ? name : "Slideshow";
}

ordered_json defaultTrailer() {
  return {{"Seconds", 8},
          {"DisplayOrder", 0},
          {"Stretch", 0},
          {"EffectSpeed", 4},
          {"Loop", true},
          {"ExitMouseMove", true},
          {"ExitMouseButton", true},
          {"ExitKeyboard", true},
          {"ExitESC", true},
          {"AllowPresentation", true}};
}

ordered_json everyEffect() {
  ordered_json effects = ordered_json::array();
  for (int effect = 1; effect <= kEffectCount; ++effect) effects.push_back(effect);
  return effects;
}

}  // namespace

ordered_json manifestForFolder(const fs::path& folder, const fs::path& manifestFolder,
                               const FolderManifestOptions& options) {
  ordered_json items = ordered_json::array();
  ordered_json melodies = ordered_json::array();
  const fs::path base = fs::absolute(manifestFolder);
  for (const auto& file : filesByName(folder)) {
    const std::string extension = file.extension().string();
    const std::string relative = fs::absolute(file).lexically_relative(base).generic_string();
    switch (roleOf(extension)) {
      case MediaRole::Item:
        items.push_back(itemFor(file, relative, options));
        break;
      case MediaRole::Melody:
        melodies.push_back({{"File", relative}, {"Extension", extension}});
        break;
      case MediaRole::None:
        break;
    }
  }
  if (items.empty())
    throw std::runtime_error(folder.string() + ": the folder holds no picture or video to show");
  ordered_json manifest;
  manifest["Trailer"] = defaultTrailer();
  manifest["Strings"] = {{"SaverName", saverNameOf(folder)}, {"EffectSet", everyEffect()}};
  manifest["Items"] = items;
  if (!melodies.empty()) manifest["Melodies"] = melodies;
  return manifest;
}

}  // namespace glimmer::pack
