#include "tools/glimmer-pack/lib/package_checks.h"

#include <algorithm>
#include <cstdlib>

#include "core/app/swf_frame_size.h"
#include "core/package/item_kind.h"
#include "core/package/media_extensions.h"
#include "core/package/stored_picture_formats.h"
#include "core/pictures/picture_format.h"
#include "core/pictures/picture_limits.h"
#include "tools/glimmer-pack/lib/content_sniffing.h"

namespace glimmer::pack {
namespace {

constexpr int FirstEffect = 1;
constexpr int LastEffect = 120;

class FindingList {
 public:
  void error(std::string message) { add(Severity::Error, std::move(message)); }
  void warning(std::string message) { add(Severity::Warning, std::move(message)); }
  std::vector<Finding> take() { return std::move(findings_); }

 private:
  void add(Severity severity, std::string message) {
    findings_.push_back({severity, std::move(message)});
  }
  std::vector<Finding> findings_;
};

// "Items[2] (beach.jpg)": the manifest's own way of naming a record, with its file.
std::string recordName(std::string_view list, std::size_t index, const CheckedFile& file) {
  std::string name = std::string(list) + "[" + std::to_string(index) + "]";
  if (!file.name.empty()) name += " (" + file.name + ")";
  return name;
}

const CheckedFile& fileAt(const std::vector<CheckedFile>& files, std::size_t index) {
  static const CheckedFile unknown;
  return index < files.size() ? files[index] : unknown;
}

void checkContentMatches(std::string_view expectedName, std::optional<ContentKind> expected,
                         const CheckedFile& file, const std::string& where, FindingList& out) {
  if (!expected || !file.head) return;
  const auto found = sniffContent(*file.head);
  if (found == expected) return;
  std::string message = where + ": the file is not " + std::string(contentKindName(*expected)) +
                        " as " + std::string(expectedName) + " says";
  if (found) message += " but " + std::string(contentKindName(*found));
  out.error(std::move(message));
}

void checkReadable(const CheckedFile& file, const std::string& where, FindingList& out) {
  if (!file.unreadable.empty()) out.error(where + ": the data cannot be read: " + file.unreadable);
}

void checkExtension(const std::string& extension, const CheckedFile& file, const std::string& where,
                    FindingList& out) {
  checkReadable(file, where, out);
  if (extension.empty()) {
    out.error(where + ": Extension is missing");
    return;
  }
  const auto expected = contentKindOfExtension(extension);
  if (!expected) {
    out.error(where + ": Extension " + extension + " is not a kind of file Glimmer plays");
    return;
  }
  checkContentMatches("its Extension " + extension, expected, file, where, out);
}

// What the slideshow shows as an item: a picture, a video or a Flash movie; a sound file would
// be passed over at every turn.
void checkItemRole(const std::string& extension, const std::string& where, FindingList& out) {
  if (mediaKindOfExtension(extension) != MediaKind::Sound) return;
  out.error(where + ": Extension " + extension +
            " is a sound; an item is a picture, a video or a Flash movie");
}

// Melodies and enter sounds play through the sound devices only.
void checkSoundRole(const std::string& extension, const std::string& where, FindingList& out) {
  if (!contentKindOfExtension(extension) || mediaKindOfExtension(extension) == MediaKind::Sound)
    return;
  out.error(where + ": Extension " + extension + " is not a sound file");
}

void checkEffectNumbers(const std::string& effectSet, const std::string& where, FindingList& out) {
  for (const char code : effectSet) {
    const int effect = static_cast<unsigned char>(code);
    if (effect < FirstEffect || effect > LastEffect) {
      out.error(where + " holds effect " + std::to_string(effect) + ", outside " +
                std::to_string(FirstEffect) + " to " + std::to_string(LastEffect));
    }
  }
}

void checkTableIndex(std::int32_t index, std::size_t count, std::string_view field,
                     std::string_view table, const std::string& where, FindingList& out) {
  if (index < 0 || static_cast<std::size_t>(index) < count) return;
  out.error(where + ": " + std::string(field) + " " + std::to_string(index) + " is beyond the " +
            std::to_string(count) + " " + std::string(table));
}

void checkTrailerSeconds(std::int32_t seconds, FindingList& out) {
  if (seconds >= 0 && seconds <= MaxDisplaySeconds) return;
  out.error("Trailer.Seconds " + std::to_string(seconds) + " is outside 0 to " +
            std::to_string(MaxDisplaySeconds));
}

// -1 and -2 are the Flash movies' "until it ends" and "one day, end not watched".
void checkItemSeconds(std::int32_t seconds, const std::string& where, FindingList& out) {
  if (seconds >= -2 && seconds <= MaxDisplaySeconds) return;
  out.error(where + ": ItemSeconds " + std::to_string(seconds) + " is outside -2 to " +
            std::to_string(MaxDisplaySeconds));
}

// A movie whose frame size cannot be read is refused when it is due, so it never plays.
void checkMovieHeader(const std::string& extension, const CheckedFile& file,
                      const std::string& where, FindingList& out) {
  if (contentKindOfExtension(extension) != MediaContent::Swf || !file.head) return;
  if (sniffContent(*file.head) != MediaContent::Swf) return;  // an error already
  const SwfHeaderCheck header = CheckSwfHeader(*file.head);
  if (!header.size) {
    out.warning(where + ": the movie's frame size cannot be read (" + header.problem +
                "), so it will not play");
  }
}

void checkCaptionVisible(const TItemRecord& item, const std::string& where, FindingList& out) {
  if (item.CaptionText.empty()) return;
  const auto points = std::llabs(static_cast<long long>(item.CaptionFontSize));
  if (points != 0 && points < MinReadableCaptionPoints) {
    out.error(where + ": CaptionFontSize " + std::to_string(item.CaptionFontSize) +
              " makes the caption too small to see");
  }
  if (item.CaptionTransparent == 0 && item.CaptionShadow == 0 &&
      item.CaptionColor == item.CaptionBackColor) {
    out.error(where + ": CaptionColor is the colour of the caption's box, the text cannot be seen");
  }
}

// A picture above what the runtime reads into memory is never shown, yet each round would write
// it out in full before finding that.
void checkInflatedSize(const TItemRecord& item, const std::string& where, FindingList& out) {
  const ItemKind kind = itemKindFromExtension(item.Extension);
  if (kind != ItemKind::StillPicture && kind != ItemKind::AnimatedGif) return;
  if (item.DataSize < 0 || static_cast<std::uint64_t>(item.DataSize) <= kMaxPictureFileBytes)
    return;
  constexpr std::uint64_t MiB = 1024 * 1024;
  out.warning(where + ": its inflated size of " +
              std::to_string(static_cast<std::uint64_t>(item.DataSize) / MiB) +
              " MB is beyond the " + std::to_string(kMaxPictureFileBytes / MiB) +
              " MB a picture may have; the item is never shown");
}

void checkItem(const CheckedPackage& package, std::size_t index, FindingList& out) {
  const TItemRecord& item = package.items[index];
  const CheckedFile& file = fileAt(package.itemFiles, index);
  const std::string where = recordName("Items", index, file);
  checkExtension(item.Extension, file, where, out);
  checkMovieHeader(item.Extension, file, where, out);
  checkInflatedSize(item, where, out);
  checkItemRole(item.Extension, where, out);
  checkCaptionVisible(item, where, out);
  checkItemSeconds(item.ItemSeconds, where, out);
  checkTableIndex(item.MaskIndex, package.masks.size(), "MaskIndex", "masks", where, out);
  checkTableIndex(item.EnterSoundIndex, package.enterSounds.size(), "EnterSoundIndex",
                  "enter sounds", where, out);
  checkEffectNumbers(item.ItemEffect, where + ": ItemEffect", out);
}

void checkMask(const CheckedPackage& package, std::size_t index, FindingList& out) {
  const TMaskRecord& mask = package.masks[index];
  const CheckedFile& file = fileAt(package.maskFiles, index);
  const ContentKind expected = pictureFormatForExtension(maskFileExtension(mask.Format));
  const std::string where = recordName("Masks", index, file);
  checkReadable(file, where, out);
  checkContentMatches("its Format " + std::to_string(mask.Format), expected, file, where, out);
}

template <class Record>
void checkSoundRecords(const std::vector<Record>& records, const std::vector<CheckedFile>& files,
                       std::string_view list, FindingList& out) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    const CheckedFile& file = fileAt(files, i);
    checkExtension(records[i].Extension, file, recordName(list, i, file), out);
    checkSoundRole(records[i].Extension, recordName(list, i, file), out);
  }
}

// The package keeps no format for its preview: the runtimes read it as a BMP, whatever it is.
void checkPreview(const CheckedPackage& package, FindingList& out) {
  if (!package.hasPreview) {
    out.warning("the saver has no preview picture (Blocks.Preview)");
    return;
  }
  std::string where = "Blocks.Preview";
  if (!package.previewFile.name.empty()) where += " (" + package.previewFile.name + ")";
  checkReadable(package.previewFile, where, out);
  if (!package.previewFile.head) return;
  const auto found = sniffContent(*package.previewFile.head);
  if (found == pictureFormatForExtension(PreviewFileExtension)) return;
  std::string message = where + ": the preview picture must be a BMP";
  if (found) message += ", not " + std::string(contentKindName(*found));
  out.error(std::move(message));
}

// The runtime shows no empty saver: it would play black. An item of a kind it does not show is
// an error of its own (checkItemRole), so a saver of nothing but such items is refused too.
void checkShowable(const CheckedPackage& package, FindingList& out) {
  if (package.items.empty()) out.error("the saver has no item to show (Items is empty)");
}

// The logo is drawn over LogoTransparentColor and made opaque, and only pixels of exactly that
// colour become transparent again: without one, the logo's own transparency turns white.
void checkLogoTransparency(const CheckedPackage& package, FindingList& out) {
  if (!package.logoHasOwnTransparency ||
      package.trailer.LogoTransparentColor != NoTransparentColor) {
    return;
  }
  std::string logo = "Blocks.Logo";
  if (!package.logoName.empty()) logo += " (" + package.logoName + ")";
  out.warning(logo +
              " has transparent pixels but the saver sets no Trailer.LogoTransparentColor: they "
              "show as white in an opaque box. Set LogoTransparentColor to a colour the logo does "
              "not use (16711935 is magenta) and its fully transparent pixels let the slide show "
              "through; half-transparent edges are blended with that colour");
}

}  // namespace

std::vector<Finding> checkPackage(const CheckedPackage& package) {
  FindingList out;
  checkTrailerSeconds(package.trailer.Seconds, out);
  checkEffectNumbers(package.strings.EffectSet, "Strings.EffectSet", out);
  checkPreview(package, out);
  checkShowable(package, out);
  checkLogoTransparency(package, out);
  for (std::size_t i = 0; i < package.items.size(); ++i) checkItem(package, i, out);
  for (std::size_t i = 0; i < package.masks.size(); ++i) checkMask(package, i, out);
  checkSoundRecords(package.enterSounds, package.enterSoundFiles, "EnterSounds", out);
  checkSoundRecords(package.melodies, package.melodyFiles, "Melodies", out);
  return out.take();
}

}  // namespace glimmer::pack
