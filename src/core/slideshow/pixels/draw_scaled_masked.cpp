#include "core/slideshow/pixels/draw_scaled_masked.h"

#include <algorithm>
#include <exception>

#include "core/graphics/bitmap_draw.h"

namespace glimmer {

namespace {

// Sets a bitmap's draw mode and filter for one draw and puts the caller's back afterwards.
class ScopedDrawStyle {
 public:
  ScopedDrawStyle(Bitmap32& bitmap, DrawMode mode, StretchFilter filter)
      : bitmap_(bitmap), mode_(bitmap.drawMode), filter_(bitmap.stretchFilter) {
    bitmap.drawMode = mode;
    bitmap.stretchFilter = filter;
  }
  ~ScopedDrawStyle() {
    bitmap_.drawMode = mode_;
    bitmap_.stretchFilter = filter_;
  }
  ScopedDrawStyle(const ScopedDrawStyle&) = delete;
  ScopedDrawStyle& operator=(const ScopedDrawStyle&) = delete;

 private:
  Bitmap32& bitmap_;
  DrawMode mode_;
  StretchFilter filter_;
};

Rect wholeOf(const Bitmap32& bitmap) {
  return {0, 0, bitmap.width(), bitmap.height()};
}

void drawScaled(Bitmap32& destination, const Rect& rect, Bitmap32& source, DrawMode mode,
                StretchFilter filter) {
  if (source.empty() || rect.isEmpty()) return;
  const ScopedDrawStyle style(source, mode, filter);
  drawBitmapStretched(destination, rect, source, wholeOf(source));
}

// The mask's opacity over `rect` of a layer-sized bitmap; black (hide) everywhere else.
Bitmap32 makeMaskLayer(const Bitmap32& layer, const Rect& rect, Bitmap32& mask) {
  Bitmap32 maskLayer(layer.width(), layer.height());
  clearBitmap(maskLayer, 0xFF000000u);
  try {
    drawScaled(maskLayer, rect, mask, DrawMode::Blend, StretchFilter::Linear);
  } catch (const std::exception&) {
    if (!mask.empty() && !rect.isEmpty()) surfaceCopy(maskLayer, rect, mask, wholeOf(mask));
  }
  return maskLayer;
}

// Scales the layer's alpha by the mask's blue byte. Scaling rather than replacing keeps the
// picture's own transparent pixels transparent under a white mask instead of turning them into
// black; where the picture is opaque the result is the mask's value exactly.
void scaleAlphaByMask(Bitmap32& layer, const Bitmap32& maskLayer) {
  auto layerPixels = layer.pixels();
  const auto maskPixels = maskLayer.pixels();
  for (std::size_t i = 0; i < layerPixels.size(); ++i) {
    const Pixel32 alpha = layerPixels[i] >> 24;
    const Pixel32 opacity = maskPixels[i] & 0xFFu;
    const Pixel32 scaled = (alpha * opacity + 127) / 255;
    layerPixels[i] = (layerPixels[i] & 0x00FFFFFFu) | (scaled << 24);
  }
}

// The layer only needs the part of the rectangle the target shows: outside the rectangle the
// full-size layer would stay transparent anyway. Keeping it that small spares a screen-sized
// allocation or two per item. The stretch is the same wherever the rectangle sits, so drawing
// into the rectangle moved to the layer's origin gives the pixels a full-size layer would hold.
void composeThroughLayer(Bitmap32& picture, Bitmap32& target, const Rect& rect, Bitmap32* mask) {
  const Rect visible{std::max(rect.left, 0), std::max(rect.top, 0),
                     std::min(rect.right, target.width()), std::min(rect.bottom, target.height())};
  if (visible.isEmpty()) return;
  const Rect local{rect.left - visible.left, rect.top - visible.top, rect.right - visible.left,
                   rect.bottom - visible.top};
  Bitmap32 layer(visible.width(), visible.height());
  if (mask != nullptr) {
    const Bitmap32 maskLayer = makeMaskLayer(layer, local, *mask);
    drawScaled(layer, local, picture, DrawMode::Blend, StretchFilter::Linear);
    scaleAlphaByMask(layer, maskLayer);
  } else {
    drawScaled(layer, local, picture, DrawMode::Blend, StretchFilter::Linear);
  }
  layer.drawMode = DrawMode::Blend;
  drawBitmap(target, {visible.left, visible.top}, layer);
}

}  // namespace

void DrawPictureScaledMasked(const Bitmap32& picture, Bitmap32& target, const Rect& rect,
                             bool resetAlpha, Bitmap32* mask) {
  Bitmap32 canvas;
  try {
    canvas.resize(picture.width(), picture.height());
    Bitmap32 source = picture;
    source.drawMode = DrawMode::Blend;
    drawBitmap(canvas, {0, 0}, source);
  } catch (const std::exception&) {
    return;  // no room for the copy: the picture is left out like any failed draw
  }
  DrawScaledMasked(canvas, target, rect, resetAlpha, mask);
}

namespace {

void drawMaybeOpaque(Bitmap32& picture, Bitmap32& target, const Rect& rect, bool opaque,
                     Bitmap32* mask) {
  try {
    if (opaque && mask == nullptr) {
      // An opaque picture without a mask covers its rectangle whole: blending it through a
      // transparent layer gives exactly its scaled pixels, so they go straight onto the target
      // without a layer to allocate, fill and blend.
      drawScaled(target, rect, picture, DrawMode::Opaque, StretchFilter::Linear);
      return;
    }
    composeThroughLayer(picture, target, rect, mask);
  } catch (const std::exception&) {
    try {
      drawScaled(target, rect, picture, DrawMode::Blend, StretchFilter::Linear);
    } catch (const std::exception&) {
      // The picture is left out; the target keeps what it had.
    }
  }
}

}  // namespace

void DrawScaledMasked(Bitmap32& picture, Bitmap32& target, const Rect& rect, bool resetAlpha,
                      Bitmap32* mask) {
  if (resetAlpha) setAllAlphaOpaque(picture);
  drawMaybeOpaque(picture, target, rect, resetAlpha, mask);
}

void DrawOpaqueScaledMasked(Bitmap32& picture, Bitmap32& target, const Rect& rect, Bitmap32* mask) {
  drawMaybeOpaque(picture, target, rect, true, mask);
}

}  // namespace glimmer
