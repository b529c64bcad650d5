#include "core/slideshow/item_composer.h"

#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "core/graphics/bitmap_draw.h"
#include "core/package/record_extraction.h"
#include "core/package/temp_names.h"
#include "core/pictures/picture_format.h"
#include "core/slideshow/item_caption.h"
#include "core/slideshow/item_placement.h"
#include "core/slideshow/load_mask.h"
#include "core/slideshow/logo.h"
#include "core/slideshow/pixels/draw_scaled_masked.h"
#include "core/slideshow/pixels/image_filter.h"

namespace glimmer {
namespace {

// Formats whose decoders keep no state between pictures, so that one may run on the worker
// while the UI thread works on. The metafile players are left to the UI thread.
bool decodesOnWorker(std::string_view extension) {
  switch (pictureFormatForExtension(extension)) {
    case PictureFormat::Jpeg:
    case PictureFormat::Png:
    case PictureFormat::Tiff:
    case PictureFormat::Gif:
    case PictureFormat::Bmp:
    case PictureFormat::Icon:
      return true;
    default:
      return false;
  }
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
  ComposedItem failed;
  try {
    return compose(index, scene);
  } catch (const std::exception& error) {
    failed.failure = error.what();
  } catch (...) {
    failed.failure = "the item could not be read";
  }
  return failed;
}

ComposedItem ItemComposer::compose(std::int32_t index, const SlideScene& scene) {
  if (index < 0 || static_cast<std::size_t>(index) >= package_.items.size()) return {};
  const TItemRecord& item = package_.items[static_cast<std::size_t>(index)];

  ComposedItem result;
  result.kind = itemKindFromExtension(item.Extension);
  if (!isStill(result.kind)) {
    ahead_.cancel();
    const auto file = tempFilePath(tempFolder_, "SSIMG", item.Extension);
    ExtractRecordFile(package_, item, file);
    // Their players read the file; it stays until the player is done with it.
    result.mediaFile = file;
    CurrentImageIndex = -1;
    CurrentItemIndex = index;
  } else {
    composeStill(item, index, scene, result);
  }
  result.composed = true;
  PaintNextDirectly = false;
  return result;
}

void ItemComposer::decodeAhead(std::int32_t index, int screenWidth, int screenHeight) noexcept {
  try {
    if (index < 0 || static_cast<std::size_t>(index) >= package_.items.size()) return;
    const TItemRecord& item = package_.items[static_cast<std::size_t>(index)];
    if (!isStill(itemKindFromExtension(item.Extension)) || !decodesOnWorker(item.Extension)) return;
    const auto file = tempFilePath(tempFolder_, "SSNEXT", item.Extension);
    ahead_.start(decodeKeyFor(item, index, screenWidth, screenHeight),
                 extractionRequestFor(package_, item, file), std::move(spareDecode_));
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
          trailer.BackColor};
}

// The worker's picture when it prepared this item for this screen; otherwise the item is
// extracted and decoded here, failures included.
DecodedItem ItemComposer::decodeStill(const TItemRecord& item, const ItemDecodeKey& key) {
  if (std::optional<DecodedItem> prepared = ahead_.take(key)) return std::move(*prepared);
  const auto file = tempFilePath(tempFolder_, "SSIMG", item.Extension);
  ExtractRecordFile(package_, item, file);
  return decodeItemFile(file, key, std::move(spareDecode_));
}

void ItemComposer::composeStill(const TItemRecord& item, std::int32_t index,
                                const SlideScene& scene, ComposedItem& result) {
  const TPackageTrailer& trailer = package_.trailer;
  const ItemDecodeKey key = decodeKeyFor(item, index, scene.width, scene.height);
  const bool isGif = key.isGif;
  const std::int32_t code = key.code;

  DecodedItem decoded = decodeStill(item, key);
  ApplyImageFilter(decoded.bitmap, item.ImageFilter);
  std::optional<Bitmap32> mask;
  if (item.MaskIndex >= 0) LoadMask(package_, item.MaskIndex, tempFolder_, mask.emplace());

  const ItemPlacement placement = PlaceItem(code, scene.width, scene.height, decoded.naturalWidth,
                                            decoded.naturalHeight, random_);
  if (!placement.placed) throw std::runtime_error("picture without area");

  Bitmap32 working = startPicture(scene);
  if (isGif) result.gifBackground = decorated(working, item, scene);
  DrawScaledMasked(decoded.bitmap, working, placement.rect, !isGif, mask ? &*mask : nullptr);

  spareDecode_ = plainStyled(std::move(ItemPicture));
  ItemPicture = std::move(decoded.bitmap);
  ItemMask = std::move(mask);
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
