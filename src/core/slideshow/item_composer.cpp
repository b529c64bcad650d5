#include "core/slideshow/item_composer.h"

#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "core/graphics/bitmap_draw.h"
#include "core/package/record_extraction.h"
#include "core/package/temp_names.h"
#include "core/pictures/picture_format.h"
#include "core/pictures/picture_limits.h"
#include "core/pictures/picture_result.h"
#include "core/slideshow/item_caption.h"
#include "core/slideshow/item_placement.h"
#include "core/slideshow/item_preparation.h"
#include "core/slideshow/load_mask.h"
#include "core/slideshow/logo.h"
#include "core/slideshow/pixels/draw_scaled_masked.h"

namespace glimmer {
namespace {

// Formats whose decoders keep no state between pictures, so that one may run on the worker
// while the UI thread works on.
bool decodesOnWorker(std::string_view extension) {
  const PictureFormat format = pictureFormatForExtension(extension);
  return format.known() && format->decodesOnWorker;
}

bool beyondAnyPicture(const TItemRecord& item) {
  return beyondAnyPictureFile(item.DataSize);
}

bool isStill(ItemKind kind) {
  return kind != ItemKind::FlashMovie && kind != ItemKind::Video;
}

void drawLogoQuietly(Bitmap32& target, const SlideScene& scene, const TPackageTrailer& trailer) {
  if (scene.logo == nullptr) return;
  try {
    DrawLogo(target, *scene.logo, trailer);
  } catch (...) {
    // An optional part: the slide goes on without the logo.
  }
}

// Recycled memory comes with the drawing style of its last use; a new picture starts plain.
Bitmap32 plainStyled(Bitmap32 bitmap) {
  bitmap.resetDrawStyle();
  return bitmap;
}

}  // namespace

ItemComposer::ItemComposer(const SaverPackage& package, std::string tempFolder,
                           RandomFunction random)
    : package_(package), tempFolder_(std::move(tempFolder)), random_(std::move(random)) {}

ComposedItem ItemComposer::LoadImage(std::int32_t index, const SlideScene& scene) noexcept {
  try {
    return compose(index, scene);
  } catch (const std::exception& error) {
    return failedItem(error.what());
  } catch (...) {
    return failedItem("the item could not be read");
  }
}

ComposedItem ItemComposer::LoadImageNow(std::int32_t index, const SlideScene& scene) noexcept {
  const bool waits = std::exchange(waitsForMovies_, true);
  ComposedItem composed = LoadImage(index, scene);
  waitsForMovies_ = waits;
  return composed;
}

ComposedItem ItemComposer::failedItem(const char* reason) noexcept {
  ComposedItem failed;
  try {
    failed.failure = reason;
  } catch (...) {
    // Left out all the same, only without its reason.
  }
  return failed;
}

ComposedItem ItemComposer::compose(std::int32_t index, const SlideScene& scene) {
  if (index < 0 || static_cast<std::size_t>(index) >= package_.items.size()) return {};
  const TItemRecord& item = package_.items[static_cast<std::size_t>(index)];

  ComposedItem result;
  result.kind = itemKindFromExtension(item.Extension);
  // A file written ahead for an item that is not the one shown is of no use.
  if (!filesAhead_.holds(index)) filesAhead_.cancel();
  if (!isStill(result.kind)) {
    ahead_.cancel();
    maskAhead_.cancel();
    const auto file = tempFilePath(tempFolder_, "SSIMG", item.Extension);
    if (!prepareMediaFile(item, index, file)) {
      result.deferred = true;
      return result;
    }
    // Their players read the file; it stays until the player is done with it. The item becomes
    // the current one only once its player has started: a movie that fails leaves the previous
    // item's time to count.
    result.mediaFile = file;
  } else {
    const ItemDecodeKey key = decodeKeyFor(item, index, scene.width, scene.height);
    std::optional<DecodedItem> prepared;
    // The mask first: the picture a worker prepared is taken only once the item can be shown.
    if (!maskPrepared(item) || !stillPrepared(item, index, key, prepared)) {
      result.deferred = true;
      return result;
    }
    composeStill(item, index, scene, std::move(prepared), result);
  }
  result.composed = true;
  PaintNextDirectly = false;
  return result;
}

void ItemComposer::decodeAhead(std::int32_t index, int screenWidth, int screenHeight) noexcept {
  try {
    if (index < 0 || static_cast<std::size_t>(index) >= package_.items.size()) return;
    const TItemRecord& item = package_.items[static_cast<std::size_t>(index)];
    if (!isStill(itemKindFromExtension(item.Extension))) {
      // Its file is written while this item shows; where waiting is free it is written when shown.
      if (!waitsForMovies_ &&
          !mediaFileUnchanged(index, tempFilePath(tempFolder_, "SSIMG", item.Extension)))
        startMovieAhead(item, index);
      sparePicture_ = {};
      return;
    }
    if (!decodesOnWorker(item.Extension) || beyondAnyPicture(item)) {
      sparePicture_ = {};
      return;
    }
    const auto file = tempFilePath(tempFolder_, "SSNEXT", item.Extension);
    ahead_.start(decodeKeyFor(item, index, screenWidth, screenHeight),
                 extractionRequestFor(package_, item, file), std::move(sparePicture_));
  } catch (...) {
    // The item is decoded when it is shown.
  }
}

ItemDecodeKey ItemComposer::decodeKeyFor(const TItemRecord& item, std::int32_t index,
                                         int screenWidth, int screenHeight) const {
  const TPackageTrailer& trailer = package_.trailer;
  return {index,
          EffectiveStretch(item, trailer.Stretch),
          screenWidth,
          screenHeight,
          itemKindFromExtension(item.Extension) == ItemKind::AnimatedGif,
          trailer.BackColor,
          item.ImageFilter};
}

// The worker's picture when it prepared this item for this screen; otherwise the item's file,
// written by a worker or here, is decoded here, failures included.
DecodedItem ItemComposer::decodeStill(const TItemRecord& item, const ItemDecodeKey& key,
                                      std::optional<DecodedItem> prepared) {
  if (prepared) return std::move(*prepared);
  // No decoder reads a file that large: it is not written out only to be refused.
  if (beyondAnyPicture(item))
    throw PictureError("the picture's " + std::to_string(item.DataSize) +
                       " bytes are more than a picture may have");
  const auto file = tempFilePath(tempFolder_, "SSIMG", item.Extension);
  if (const auto written = filesAhead_.take(key.index))
    written->throwIfNoRoom();
  else
    ExtractItemFile(package_, item, file);
  // Drawn at once: scaled straight into the slide rather than into a picture of its own first.
  DecodedItem decoded = decodeItemFile(file, key, std::move(sparePicture_));
  preparePicture(decoded, key, false);
  return decoded;
}

void ItemComposer::composeStill(const TItemRecord& item, std::int32_t index,
                                const SlideScene& scene, std::optional<DecodedItem> prepared,
                                ComposedItem& result) {
  const TPackageTrailer& trailer = package_.trailer;
  const ItemDecodeKey key = decodeKeyFor(item, index, scene.width, scene.height);
  const bool isGif = key.isGif;
  const std::int32_t code = key.code;

  DecodedItem decoded = decodeStill(item, key, std::move(prepared));
  std::optional<Bitmap32> mask = loadItemMask(item);

  const ItemPlacement placement = PlaceItem(code, scene.width, scene.height, decoded.naturalWidth,
                                            decoded.naturalHeight, random_);
  if (!placement.placed) throw std::runtime_error("picture without area");

  Bitmap32 working = startPicture(scene);
  if (isGif) result.gifBackground = decorated(working, item, scene);
  Bitmap32* const maskPicture = mask ? &*mask : nullptr;
  if (decoded.opaque) {
    DrawOpaqueScaledMasked(decoded.bitmap, working, placement.rect, maskPicture);
  } else {
    DrawScaledMasked(decoded.bitmap, working, placement.rect, !isGif, maskPicture);
  }

  // Nothing reads the picture again once it is drawn: the screen keeps the composed slide, also
  // when a later item fails. Its memory goes to the worker with the next item.
  sparePicture_ = plainStyled(std::move(decoded.bitmap));
  ItemRect = placement.rect;
  CurrentImageIndex = index;
  CurrentItemIndex = index;

  result.picture = decorated(std::move(working), item, scene);
  result.gifAnimator = std::move(decoded.animator);
  if (item.EnterSoundIndex >= 0 && !trailer.Mute) result.enterSoundIndex = item.EnterSoundIndex;
  chooseTransition(result);
}

void ItemComposer::RecyclePicture(Bitmap32 picture) {
  spareWorking_ = plainStyled(std::move(picture));
}

Bitmap32 ItemComposer::startPicture(const SlideScene& scene) {
  // Fresh screen-sized memory costs a page fault per page on first touch; the picture the caller
  // handed back after the last item is reused instead.
  Bitmap32 working = std::move(spareWorking_);
  working.resize(scene.width, scene.height);
  if (scene.paintBackground) scene.paintBackground(working);
  return working;
}

Bitmap32 ItemComposer::decorated(Bitmap32 picture, const TItemRecord& item,
                                 const SlideScene& scene) const {
  drawLogoQuietly(picture, scene, package_.trailer);
  DrawItemCaption(picture, item);
  return picture;
}

void ItemComposer::chooseTransition(ComposedItem& result) const {
  result.transitionWanted = !PaintNextDirectly;
  result.effectSet = package_.strings.EffectSet;
  result.effectSpeed = package_.trailer.EffectSpeed;
  if (CurrentImageIndex < 0 || static_cast<std::size_t>(CurrentImageIndex) >= package_.items.size())
    return;
  const TItemRecord& shown = package_.items[static_cast<std::size_t>(CurrentImageIndex)];
  if (shown.ItemEffectSpeed != -1) {
    result.effectSet = shown.ItemEffect;
    result.effectSpeed = shown.ItemEffectSpeed;
  }
}

}  // namespace glimmer
