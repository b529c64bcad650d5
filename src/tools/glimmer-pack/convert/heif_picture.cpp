#include "tools/glimmer-pack/convert/heif_picture.h"

#include <libheif/heif.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

namespace glimmer::pack {
namespace {

struct ContextFree {
  void operator()(heif_context* context) const { heif_context_free(context); }
};
struct HandleRelease {
  void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct ImageRelease {
  void operator()(heif_image* image) const { heif_image_release(image); }
};

void check(const heif_error& error, const char* what) {
  if (error.code != heif_error_Ok)
    throw std::runtime_error(std::string(what) + ": " + (error.message ? error.message : ""));
}

int checkedLength(std::span<const std::uint8_t> bytes) {
  return static_cast<int>(std::min<std::size_t>(
      bytes.size(), static_cast<std::size_t>(std::numeric_limits<int>::max())));
}

}  // namespace

std::string_view heifFormatName(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12 ||
      heif_check_filetype(bytes.data(), checkedLength(bytes)) != heif_filetype_yes_supported) {
    return {};
  }
  const std::string_view mime = heif_get_file_mime_type(bytes.data(), checkedLength(bytes));
  if (mime == "image/avif" || mime == "image/avif-sequence") return "AVIF";
  if (mime.starts_with("image/hei")) return "HEIC";
  return {};
}

Bitmap32 decodeHeif(std::span<const std::uint8_t> bytes) {
  const std::unique_ptr<heif_context, ContextFree> context(heif_context_alloc());
  if (!context) throw std::runtime_error("no memory for the HEIF picture");
  check(heif_context_read_from_memory_without_copy(context.get(), bytes.data(), bytes.size(),
                                                   nullptr),
        "the HEIF picture cannot be read");
  heif_image_handle* rawHandle = nullptr;
  check(heif_context_get_primary_image_handle(context.get(), &rawHandle),
        "the HEIF file holds no picture");
  const std::unique_ptr<heif_image_handle, HandleRelease> handle(rawHandle);
  const int width = heif_image_handle_get_width(handle.get());
  const int height = heif_image_handle_get_height(handle.get());
  if (width <= 0 || height <= 0 || static_cast<std::int64_t>(width) * height > kMaxBitmapPixels)
    throw std::runtime_error("the HEIF picture is empty or too large");
  heif_image* rawImage = nullptr;
  check(heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB,
                          heif_chroma_interleaved_RGBA, nullptr),
        "the HEIF picture cannot be decoded");
  const std::unique_ptr<heif_image, ImageRelease> image(rawImage);
  int stride = 0;
  const std::uint8_t* rgba =
      heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
  // The decoded size is the turned picture's: the handle's already is.
  const int decodedWidth = heif_image_get_width(image.get(), heif_channel_interleaved);
  const int decodedHeight = heif_image_get_height(image.get(), heif_channel_interleaved);
  if (rgba == nullptr || decodedWidth != width || decodedHeight != height || stride < width * 4)
    throw std::runtime_error("the HEIF picture decodes to an unexpected layout");
  Bitmap32 picture(width, height);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* in = rgba + static_cast<std::ptrdiff_t>(y) * stride;
    Pixel32* out = picture.row(y);
    for (int x = 0; x < width; ++x, in += 4) {
      out[x] = Pixel32{in[3]} << 24 | Pixel32{in[0]} << 16 | Pixel32{in[1]} << 8 | in[2];
    }
  }
  return picture;
}

}  // namespace glimmer::pack
