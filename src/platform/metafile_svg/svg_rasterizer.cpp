#include "platform/metafile_svg/svg_rasterizer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <memory>
#include <string>

#include "core/pictures/picture_result.h"

namespace glimmer {
namespace {

struct GObjectUnref {
  void operator()(gpointer object) const { g_object_unref(object); }
};
struct SurfaceDestroy {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDestroy {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using StreamPtr = std::unique_ptr<GInputStream, GObjectUnref>;
using HandlePtr = std::unique_ptr<RsvgHandle, GObjectUnref>;
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDestroy>;
using ContextPtr = std::unique_ptr<cairo_t, ContextDestroy>;

[[noreturn]] void fail(const char* what, GError* error) {
  std::string message = what;
  if (error != nullptr) {
    message += ": ";
    message += error->message;
    g_error_free(error);
  }
  throw PictureError(message);
}

// Without a base file the renderer resolves no relative or file reference at all; only images
// embedded as `data:` addresses are drawn. The default flags keep its XML size limits.
HandlePtr openDocument(std::string_view document) {
  StreamPtr stream(g_memory_input_stream_new_from_data(
      document.data(), static_cast<gssize>(document.size()), nullptr));
  GError* error = nullptr;
  HandlePtr handle(rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAGS_NONE,
                                                    nullptr, &error));
  if (!handle) fail("unreadable drawing", error);
  return handle;
}

// Cairo keeps premultiplied alpha; the bitmap keeps it straight.
void unpremultiply(Bitmap32& bitmap) {
  for (Pixel32& pixel : bitmap.pixels()) {
    const Pixel32 alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) continue;
    const auto channel = [&](int shift) {
      const Pixel32 value = (pixel >> shift) & 0xFF;
      return std::min<Pixel32>(255, (value * 255 + alpha / 2) / alpha) << shift;
    };
    pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
  }
}

}  // namespace

std::optional<SvgSize> svgNaturalSize(std::string_view document) {
  HandlePtr handle = openDocument(document);
  SvgSize size;
  rsvg_handle_set_dpi(handle.get(), 96);
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &size.width, &size.height))
    return size;
  gboolean hasViewBox = FALSE;
  RsvgRectangle viewBox{};
  rsvg_handle_get_intrinsic_dimensions(handle.get(), nullptr, nullptr, nullptr, nullptr,
                                       &hasViewBox, &viewBox);
  if (!hasViewBox) return std::nullopt;
  return SvgSize{viewBox.width, viewBox.height};
}

Bitmap32 rasterizeSvg(std::string_view document, int width, int height, Bitmap32 recycled) {
  if (width <= 0 || height <= 0) throw PictureError("drawing without area");
  HandlePtr handle = openDocument(document);

  Bitmap32 bitmap = std::move(recycled);
  bitmap.resize(width, height);
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
  if (stride != width * 4) throw PictureError("drawing too wide");
  SurfacePtr surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels().data()),
                                          CAIRO_FORMAT_ARGB32, width, height, stride));
  ContextPtr context(cairo_create(surface.get()));
  if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS) throw PictureError("no drawing memory");

  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  GError* error = nullptr;
  if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error))
    fail("drawing failed", error);
  cairo_surface_flush(surface.get());
  context.reset();
  surface.reset();
  unpremultiply(bitmap);
  return bitmap;
}

}  // namespace glimmer
