#include "core/pictures/picture_loader.h"

#include <new>
#include <string>
#include <utility>

#include "core/pictures/picture_file.h"

namespace glimmer {

namespace {

LoadedPicture decode(std::span<const std::uint8_t> bytes, PictureFormat format,
                     const DecodeOptions& options, Bitmap32& recycled) {
  if (!format.known())
    throw PictureError("no decoder for " + std::string(format.name()) + " pictures");
  return format->decode(bytes, options, std::move(recycled));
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
    if (!format.known()) {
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
