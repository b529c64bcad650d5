#include "core/slideshow/item_composer.h"

#include <stdexcept>
#include <utility>

#include "core/graphics/bitmap_draw.h"
#include "core/package/record_extraction.h"
#include "core/package/temp_names.h"
#include "core/pictures/picture_loader.h"
#include "core/slideshow/gif_transparency.h"
#include "core/slideshow/item_caption.h"
#include "core/slideshow/item_placement.h"
#include "core/slideshow/load_mask.h"
#include "core/slideshow/logo.h"
#include "core/slideshow/pixels/draw_scaled_masked.h"
#include "core/slideshow/pixels/image_filter.h"

namespace glimmer {
namespace {

// A decoded still picture: its pixels and the size placement is computed from (the bitmap may be
// smaller when the decoder scaled down on the way).
struct DecodedItem {
  Bitmap32 bitmap;
  int naturalWidth = 0;
  int naturalHeight = 0;
  std::shared_ptr<GifAnimator> animator;
};

DecodedItem decodeGif(const std::filesystem::path& file, ColorValue backColor) {
  GifResult loaded = loadGifFile(file);
  if (!loaded) throw std::runtime_error(loaded.error());
  auto image = std::make_shared<const GifImage>(std::move(loaded.value()));
  if (image->frameCount() == 0) throw std::runtime_error("GIF without frames");
  DecodedItem decoded;
  decoded.animator = std::make_shared<GifAnimator>(image);
  decoded.bitmap = decoded.animator->renderFrame(0);
  MakeGifFrameTransparent(decoded.bitmap, decoded.bitmap.bounds(),
                          image->frames.front().transparentColor(), backColor);
  decoded.naturalWidth = image->width;
  decoded.naturalHeight = image->height;
  return decoded;
}

DecodedItem decodePicture(const std::filesystem::path& file, const DecodeOptions& options,
                          Bitmap32 recycled) {
  PictureResult loaded = loadPictureFile(file, options, std::move(recycled));
  if (!loaded) throw std::runtime_error(loaded.error());
  DecodedItem decoded;
  decoded.bitmap = std::move(loaded.value().bitmap);
  decoded.naturalWidth = loaded.value().naturalWidth;
  decoded.naturalHeight = loaded.value().naturalHeight;
  return decoded;
}

// A decoder that scales on the way must still cover the rectangle the picture is drawn into;
// for the natural-size codes that is the natural size.
DecodeOptions decodeOptionsFor(std::int32_t code, const SlideScene& scene) {
  DecodeOptions options;
  options.drawnSize = [code, width = scene.width, height = scene.height](int w, int h) {
    // Only the size matters, not where a random placement would put the picture.
    const ItemPlacement placement = PlaceItem(code, width, height, w, h, [](int) { return 0; });
    return CoverSize{placement.rect.width(), placement.rect.height()};
  };
  return options;
}

// The temporary file goes as soon as the picture is read, whether that worked or not.
DecodedItem decodeItemFile(const std::filesystem::path& file, bool isGif, std::int32_t code,
                           const SlideScene& scene, ColorValue backColor, Bitmap32 recycled) {
  const DecodeOptions options = decodeOptionsFor(code, scene);
  try {
    DecodedItem decoded =
        isGif ? decodeGif(file, backColor) : decodePicture(file, options, std::move(recycled));
    deleteTempFile(file);
    return decoded;
  } catch (...) {
    deleteTempFile(file);
    throw;
  }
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
  } catch (...) {
    return {};
  }
}

ComposedItem ItemComposer::compose(std::int32_t index, const SlideScene& scene) {
  if (index < 0 || static_cast<std::size_t>(index) >= package_.items.size()) return {};
  const TItemRecord& item = package_.items[static_cast<std::size_t>(index)];

  ComposedItem result;
  result.kind = itemKindFromExtension(item.Extension);
  const auto file = tempFilePath(tempFolder_, "SSIMG", item.Extension);
  ExtractRecordFile(package_, item, file);

  if (result.kind == ItemKind::FlashMovie || result.kind == ItemKind::Video) {
    // Their players read the file; it stays until the player is done with it.
    result.mediaFile = file;
    CurrentImageIndex = -1;
    CurrentItemIndex = index;
  } else {
    composeStill(item, index, scene, file, result);
  }
  result.composed = true;
  PaintNextDirectly = false;
  return result;
}

void ItemComposer::composeStill(const TItemRecord& item, std::int32_t index,
                                const SlideScene& scene, const std::filesystem::path& file,
                                ComposedItem& result) {
  const TPackageTrailer& trailer = package_.trailer;
  const bool isGif = result.kind == ItemKind::AnimatedGif;
  const std::int32_t code = EffectiveStretch(item, trailer.Stretch);

  DecodedItem decoded =
      decodeItemFile(file, isGif, code, scene, trailer.BackColor, std::move(spareDecode_));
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
