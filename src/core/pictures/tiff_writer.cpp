#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "core/pictures/picture_result.h"
#include "core/pictures/picture_writers.h"

namespace glimmer {

namespace {

struct MemoryFile {
  std::vector<std::uint8_t> bytes;
  toff_t position = 0;
};

MemoryFile& fileOf(thandle_t handle) {
  return *static_cast<MemoryFile*>(handle);
}

tmsize_t readMemory(thandle_t handle, void* buffer, tmsize_t size) {
  MemoryFile& file = fileOf(handle);
  if (size <= 0 || file.position >= file.bytes.size()) return 0;
  auto count = std::min<toff_t>(static_cast<toff_t>(size), file.bytes.size() - file.position);
  std::memcpy(buffer, file.bytes.data() + file.position, count);
  file.position += count;
  return static_cast<tmsize_t>(count);
}

tmsize_t writeMemory(thandle_t handle, void* buffer, tmsize_t size) {
  MemoryFile& file = fileOf(handle);
  if (size <= 0) return 0;
  auto end = file.position + static_cast<toff_t>(size);
  if (end > file.bytes.size()) file.bytes.resize(end);
  std::memcpy(file.bytes.data() + file.position, buffer, static_cast<std::size_t>(size));
  file.position = end;
  return size;
}

toff_t seekMemory(thandle_t handle, toff_t offset, int whence) {
  MemoryFile& file = fileOf(handle);
  toff_t base = whence == SEEK_CUR ? file.position : whence == SEEK_END ? file.bytes.size() : 0;
  file.position = base + offset;
  return file.position;
}

int closeMemory(thandle_t) {
  return 0;
}
toff_t sizeMemory(thandle_t handle) {
  return fileOf(handle).bytes.size();
}
int noMap(thandle_t, void**, toff_t*) {
  return 0;
}
void noUnmap(thandle_t, void*, toff_t) {}

struct TiffCloser {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

}  // namespace

std::vector<std::uint8_t> encodeTiff(const Bitmap32& bitmap, bool withAlpha) {
  MemoryFile file;
  std::unique_ptr<TIFF, TiffCloser> tiff(TIFFClientOpen("picture", "w", &file, readMemory,
                                                        writeMemory, seekMemory, closeMemory,
                                                        sizeMemory, noMap, noUnmap));
  if (!tiff) throw PictureError("TIFF: cannot start writing");
  const int samples = withAlpha ? 4 : 3;
  TIFFSetField(tiff.get(), TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(bitmap.width()));
  TIFFSetField(tiff.get(), TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(bitmap.height()));
  TIFFSetField(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, samples);
  TIFFSetField(tiff.get(), TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tiff.get(), TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tiff.get(), TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tiff.get(), TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
  TIFFSetField(tiff.get(), TIFFTAG_ROWSPERSTRIP, 1u);
  if (withAlpha) {
    std::uint16_t extra = EXTRASAMPLE_UNASSALPHA;
    TIFFSetField(tiff.get(), TIFFTAG_EXTRASAMPLES, 1, &extra);
  }
  std::vector<std::uint8_t> row(static_cast<std::size_t>(bitmap.width()) *
                                static_cast<std::size_t>(samples));
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      Pixel32 pixel = bitmap.pixel(x, y);
      std::uint8_t* out = row.data() + static_cast<std::size_t>(x * samples);
      out[0] = static_cast<std::uint8_t>(pixel >> 16);
      out[1] = static_cast<std::uint8_t>(pixel >> 8);
      out[2] = static_cast<std::uint8_t>(pixel);
      if (withAlpha) out[3] = static_cast<std::uint8_t>(pixel >> 24);
    }
    if (TIFFWriteScanline(tiff.get(), row.data(), static_cast<std::uint32_t>(y), 0) < 0) {
      throw PictureError("TIFF: cannot write a row");
    }
  }
  tiff.reset();  // closing flushes the directory
  return std::move(file.bytes);
}

}  // namespace glimmer
