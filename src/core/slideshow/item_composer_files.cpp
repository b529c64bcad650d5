#include <filesystem>
#include <optional>

#include "core/package/record_extraction.h"
#include "core/package/temp_names.h"
#include "core/pictures/picture_limits.h"
#include "core/slideshow/item_composer.h"
#include "core/slideshow/load_mask.h"

// The files an item needs before it can be shown (its picture, its mask, a movie), written on a
// worker where input must go on, or here where waiting is free.
namespace glimmer {

// True once the still item's picture is decoded by a worker (in `prepared`) or its file is in
// place (or cannot be had: the decoder or the skip of the item meets that); false while a worker
// still works on it. Where waiting is free, the work is done when the item is composed.
bool ItemComposer::stillPrepared(const TItemRecord& item, std::int32_t index,
                                 const ItemDecodeKey& key, std::optional<DecodedItem>& prepared) {
  if (ahead_.holds(key)) {
    if (!waitsForMovies_ && !ahead_.ready()) return false;
    prepared = ahead_.take(key);
    if (prepared) return true;
  } else {
    // Prepared for another item or screen: of no use, and its writing stops at once.
    ahead_.cancel();
  }
  if (waitsForMovies_ || beyondAnyPictureFile(item.DataSize)) return true;
  if (!filesAhead_.holds(index)) {
    filesAhead_.start(
        index,
        extractionRequestFor(package_, item, tempFilePath(tempFolder_, "SSIMG", item.Extension)));
    // Without a thread the file is written where it is decoded.
    return !filesAhead_.holds(index);
  }
  return filesAhead_.ready();
}

bool ItemComposer::maskPrepared(const TItemRecord& item) {
  // Another item's mask, written for an item that was not shown after all, goes.
  if (!maskAhead_.holds(item.MaskIndex)) maskAhead_.cancel();
  if (waitsForMovies_ || item.MaskIndex < 0) return true;
  const auto file = maskFilePath(package_, item.MaskIndex, tempFolder_);
  if (!file) return true;
  if (!maskAhead_.holds(item.MaskIndex)) {
    maskAhead_.start(
        item.MaskIndex,
        extractionRequestFor(package_, package_.masks[static_cast<std::size_t>(item.MaskIndex)],
                             *file));
    return !maskAhead_.holds(item.MaskIndex);
  }
  return maskAhead_.ready();
}

std::optional<Bitmap32> ItemComposer::loadItemMask(const TItemRecord& item) {
  if (item.MaskIndex < 0) return std::nullopt;
  std::optional<Bitmap32> mask;
  if (const auto written = maskAhead_.take(item.MaskIndex)) {
    // A mask that could not be written leaves the mask empty, as LoadMask does.
    if (written->written())
      LoadMaskFile(written->file, mask.emplace());
    else
      mask.emplace();
  } else {
    LoadMask(package_, item.MaskIndex, tempFolder_, mask.emplace());
  }
  return mask;
}

bool ItemComposer::mediaFileUnchanged(std::int32_t index, const std::filesystem::path& file) const {
  return stillAsWritten(writtenMedia_, index, file);
}

void ItemComposer::startMovieAhead(const TItemRecord& item, std::int32_t index) {
  filesAhead_.start(
      index,
      extractionRequestFor(package_, item, tempFilePath(tempFolder_, "SSNEXT", item.Extension)));
}

// True once the movie's file is in place, or could not be had (its player, or the skip of the
// item, meets that); false while a worker still writes it.
bool ItemComposer::prepareMediaFile(const TItemRecord& item, std::int32_t index,
                                    const std::filesystem::path& file) {
  if (mediaFileUnchanged(index, file)) return true;
  if (!filesAhead_.holds(index)) {
    if (waitsForMovies_) {
      extractMediaFile(item, index, file);
      return true;
    }
    startMovieAhead(item, index);
    // Without a thread the file is written here.
    if (!filesAhead_.holds(index)) {
      extractMediaFile(item, index, file);
      return true;
    }
    return false;
  }
  if (!filesAhead_.ready()) return false;
  const ExtractedFile written = *filesAhead_.take(index);
  writtenMedia_.reset();
  if (written.written()) {
    std::error_code error;
    std::filesystem::rename(written.file, file, error);
    if (!error) {
      writtenMedia_ = WrittenFile::of(index, file);
      return true;
    }
    deleteTempFile(written.file);
  }
  // An older movie of the same name must not play in its place.
  deleteTempFile(file);
  // No room: the item is skipped with its reason; otherwise its player fails to start.
  written.throwIfNoRoom();
  return true;
}

void ItemComposer::extractMediaFile(const TItemRecord& item, std::int32_t index,
                                    const std::filesystem::path& file) {
  if (mediaFileUnchanged(index, file)) return;
  writtenMedia_.reset();
  if (ExtractItemFile(package_, item, file)) writtenMedia_ = WrittenFile::of(index, file);
}

}  // namespace glimmer
