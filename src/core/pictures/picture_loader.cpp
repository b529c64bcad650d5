#include "core/pictures/picture_loader.h"

#include <new>
#include <string>

#include "core/pictures/bmp_decoder.h"
#include "core/pictures/emf_decoder.h"
#include "core/pictures/gif_animator.h"
#include "core/pictures/ico_decoder.h"
#include "core/pictures/jpeg_decoder.h"
#include "core/pictures/picture_file.h"
#include "core/pictures/png_decoder.h"
#include "core/pictures/tiff_decoder.h"
#include "core/pictures/wmf_decoder.h"

namespace glimmer {

namespace {

LoadedPicture decodeGifFirstFrame(std::span<const std::uint8_t> bytes) {
  auto image = std::make_shared<const GifImage>(decodeGif(bytes));
  GifAnimator animator(image);
  LoadedPicture picture;
  picture.bitmap = animator.renderFrame(0);
  picture.naturalWidth = image->width;
  picture.naturalHeight = image->height;
  return picture;
}

LoadedPicture decode(std::span<const std::uint8_t> bytes, PictureFormat format,
                     const DecodeOptions& options, Bitmap32& recycled) {
  switch (format) {
    case PictureFormat::Jpeg:
      return decodeJpeg(bytes, options, std::move(recycled));
    case PictureFormat::Png:
      return decodePng(bytes, std::move(recycled));
    case PictureFormat::Tiff:
      return decodeTiff(bytes);
    case PictureFormat::Gif:
      return decodeGifFirstFrame(bytes);
    case PictureFormat::Bmp:
      return decodeBmp(bytes);
    case PictureFormat::Icon:
      return decodeIco(bytes);
    case PictureFormat::Wmf:
      return decodeWmf(bytes, options, std::move(recycled));
    case PictureFormat::Emf:
      return decodeEmf(bytes, options, std::move(recycled));
    case PictureFormat::Unknown:
      break;
  }
  throw PictureError("no decoder for " + std::string(pictureFormatName(format)) + " pictures");
}

// The one place where decoder exceptions become results.
template <typename T, typename Work>
LoadResult<T> guarded(Work&& work) {
  try {
    return LoadResult<T>::success(work());
  } catch (const PictureError& error) {
    return LoadResult<T>::failure(error.what());
  } catch (const std::bad_alloc&) {
    return LoadResult<T>::failure("out of memory while decoding the picture");
  } catch (const std::length_error&) {
    return LoadResult<T>::failure("out of memory while decoding the picture");
  }
}

}  // namespace

PictureResult loadPicture(std::span<const std::uint8_t> bytes, PictureFormat format,
                          const DecodeOptions& options, Bitmap32 recycled) {
  return guarded<LoadedPicture>([&] { return decode(bytes, format, options, recycled); });
}

PictureResult loadPictureFile(const std::filesystem::path& path, const DecodeOptions& options,
                              Bitmap32 recycled) {
  return guarded<LoadedPicture>([&] {
    PictureFormat format = pictureFormatForExtension(path.extension().string());
    if (format == PictureFormat::Unknown) {
      return decode({}, format, options,
                    recycled);  // fails with the format's name, without reading
    }
    auto bytes = readPictureFile(path);
    return decode(bytes, format, options, recycled);
  });
}

GifResult loadGif(std::span<const std::uint8_t> bytes) {
  return guarded<GifImage>([&] { return decodeGif(bytes); });
}

GifResult loadGifFile(const std::filesystem::path& path) {
  return guarded<GifImage>([&] { return decodeGif(readPictureFile(path)); });
}

}  // namespace glimmer
