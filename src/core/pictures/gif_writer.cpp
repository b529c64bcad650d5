#include <gif_lib.h>

#include <memory>
#include <string>

#include "core/pictures/picture_result.h"
#include "core/pictures/picture_writers.h"

namespace glimmer {

namespace {

int writeToVector(GifFileType* file, const GifByteType* data, int size) {
  auto& out = *static_cast<std::vector<std::uint8_t>*>(file->UserData);
  out.insert(out.end(), data, data + size);
  return size;
}

struct GifWriterCloser {
  void operator()(GifFileType* file) const { EGifCloseFile(file, nullptr); }
};
struct MapFreer {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

void check(GifFileType* file, int result) {
  if (result == GIF_ERROR) throw PictureError(std::string("GIF: ") + GifErrorString(file->Error));
}

std::unique_ptr<ColorMapObject, MapFreer> makeMap(const std::vector<Pixel32>& colors) {
  GifColorType table[256] = {};
  for (std::size_t i = 0; i < 256 && i < colors.size(); ++i) {
    table[i] = {static_cast<GifByteType>(colors[i] >> 16), static_cast<GifByteType>(colors[i] >> 8),
                static_cast<GifByteType>(colors[i])};
  }
  return std::unique_ptr<ColorMapObject, MapFreer>(GifMakeMapObject(256, table));
}

void putLoopBlock(GifFileType* file) {
  const GifByteType name[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  const GifByteType loop[] = {1, 0, 0};
  check(file, EGifPutExtensionLeader(file, APPLICATION_EXT_FUNC_CODE));
  check(file, EGifPutExtensionBlock(file, sizeof name, name));
  check(file, EGifPutExtensionBlock(file, sizeof loop, loop));
  check(file, EGifPutExtensionTrailer(file));
}

void putFrame(GifFileType* file, const GifFrame& frame) {
  GraphicsControlBlock control{};
  control.DisposalMode = static_cast<int>(frame.disposal);
  control.DelayTime = frame.delayMs / 10;
  control.TransparentColor =
      frame.transparentIndex ? *frame.transparentIndex : NO_TRANSPARENT_COLOR;
  GifByteType block[4];
  EGifGCBToExtension(&control, block);
  check(file, EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, sizeof block, block));
  auto map = makeMap(frame.colors);
  const Rect& r = frame.bounds;
  check(file, EGifPutImageDesc(file, r.left, r.top, r.width(), r.height(), false, map.get()));
  for (int y = 0; y < r.height(); ++y) {
    auto* line =
        const_cast<GifPixelType*>(frame.indices.data() + static_cast<std::size_t>(y * r.width()));
    check(file, EGifPutLine(file, line, r.width()));
  }
}

}  // namespace

std::vector<std::uint8_t> encodeGif(const GifImage& image) {
  std::vector<std::uint8_t> out;
  int error = 0;
  std::unique_ptr<GifFileType, GifWriterCloser> file(EGifOpen(&out, writeToVector, &error));
  if (!file) throw PictureError(std::string("GIF: ") + GifErrorString(error));
  EGifSetGifVersion(file.get(), true);
  check(file.get(), EGifPutScreenDesc(file.get(), image.width, image.height, 8, 0, nullptr));
  if (image.loops) putLoopBlock(file.get());
  for (const GifFrame& frame : image.frames) putFrame(file.get(), frame);
  GifFileType* raw = file.release();
  if (EGifCloseFile(raw, &error) == GIF_ERROR)
    throw PictureError(std::string("GIF: ") + GifErrorString(error));
  return out;
}

}  // namespace glimmer
