// Writes small valid pictures of every kind the picture decoders read, as fuzzing seeds.
#include <tiffio.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "core/pictures/picture_writers.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

glimmer::Bitmap32 gradient(int width, int height, bool withAlpha) {
  glimmer::Bitmap32 bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      auto alpha = static_cast<std::uint32_t>(withAlpha ? (x * 40 + y * 8) % 256 : 255);
      bitmap.setPixel(x, y,
                      alpha << 24 | static_cast<std::uint32_t>(x * 255 / width) << 16 |
                          static_cast<std::uint32_t>(y * 255 / height) << 8 | 0x40);
    }
  }
  return bitmap;
}

void put32(Bytes& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A 4 x 2 RLE8 bitmap with runs, a literal, a delta and the end code.
Bytes rle8Bitmap() {
  Bytes info;
  put32(info, 40);
  put32(info, 4);
  put32(info, 2);
  info.insert(info.end(), {1, 0, 8, 0});
  put32(info, 1);  // RLE8
  for (int i = 0; i < 3; ++i) put32(info, 0);
  put32(info, 2);  // colours used
  put32(info, 0);
  Bytes palette{0, 0, 0, 0, 0, 0, 255, 0};
  Bytes data{2, 1, 0, 3, 0, 1, 0, 0, 0, 0, 0, 2, 1, 0, 1, 1, 0, 1};
  Bytes out{'B', 'M'};
  put32(out, static_cast<std::uint32_t>(14 + info.size() + palette.size() + data.size()));
  put32(out, 0);
  put32(out, static_cast<std::uint32_t>(14 + info.size() + palette.size()));
  out.insert(out.end(), info.begin(), info.end());
  out.insert(out.end(), palette.begin(), palette.end());
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

// An icon file holding the given entry data as one entry.
Bytes icon(const Bytes& entry, int width, int height, int bitCount) {
  Bytes out{0,
            0,
            1,
            0,
            1,
            0,
            static_cast<std::uint8_t>(width),
            static_cast<std::uint8_t>(height),
            0,
            0,
            1,
            0,
            static_cast<std::uint8_t>(bitCount),
            0};
  put32(out, static_cast<std::uint32_t>(entry.size()));
  put32(out, 22);
  out.insert(out.end(), entry.begin(), entry.end());
  return out;
}

// A 32-bit 4 x 4 icon bitmap with its AND mask.
Bytes iconDib() {
  Bytes out;
  put32(out, 40);
  put32(out, 4);
  put32(out, 8);  // colour rows plus mask rows
  out.insert(out.end(), {1, 0, 32, 0});
  for (int i = 0; i < 6; ++i) put32(out, 0);
  for (int i = 0; i < 16; ++i) put32(out, 0x80000000u | static_cast<std::uint32_t>(i * 0x0F0F0F));
  for (int row = 0; row < 4; ++row) put32(out, row % 2 == 0 ? 0x50u : 0u);
  return out;
}

glimmer::GifImage animation() {
  glimmer::GifImage image;
  image.width = 6;
  image.height = 4;
  image.loops = true;
  const glimmer::GifDisposal disposals[] = {glimmer::GifDisposal::Leave,
                                            glimmer::GifDisposal::Background,
                                            glimmer::GifDisposal::Previous};
  for (int k = 0; k < 3; ++k) {
    glimmer::GifFrame frame;
    frame.bounds = {k, k % 2, 6, 4};
    frame.indices.resize(static_cast<std::size_t>(frame.bounds.width() * frame.bounds.height()));
    for (std::size_t i = 0; i < frame.indices.size(); ++i)
      frame.indices[i] = static_cast<std::uint8_t>((i + static_cast<std::size_t>(k)) % 4);
    frame.colors = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    frame.colors.resize(256, 0xFF000000);
    frame.transparentIndex = 3;
    frame.delayMs = 10 * (k + 1);
    frame.disposal = disposals[k];
    image.frames.push_back(std::move(frame));
  }
  return image;
}

// A 5 x 3 RGB TIFF of 64-bit floating-point samples in two-row strips, written straight to `file`.
void writeFloatTiff(const fs::path& file) {
  fs::create_directories(file.parent_path());
  TIFF* tiff = TIFFOpen(file.c_str(), "w");
  if (tiff == nullptr) throw std::runtime_error("cannot write " + file.string());
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, 5u);
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, 3u);
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 64);
  TIFFSetField(tiff, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_IEEEFP);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 2u);
  for (std::uint32_t y = 0; y < 3; ++y) {
    double row[15];
    for (int i = 0; i < 15; ++i) row[i] = (i + static_cast<int>(y)) / 16.0;
    TIFFWriteScanline(tiff, row, y, 0);
  }
  TIFFClose(tiff);
}

void write(const fs::path& folder, const std::string& target, const std::string& name,
           const Bytes& bytes) {
  fs::create_directories(folder / target);
  std::ofstream out(folder / target / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + (folder / target / name).string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: seeds_pictures FOLDER\n";
    return 2;
  }
  try {
    fs::path folder = argv[1];
    glimmer::Bitmap32 opaque = gradient(9, 7, false);
    glimmer::Bitmap32 translucent = gradient(9, 7, true);
    write(folder, "fuzz_picture_jpeg", "gradient.jpg", glimmer::encodeJpeg(opaque, 80));
    write(folder, "fuzz_picture_png", "alpha.png", glimmer::encodePng(translucent));
    write(folder, "fuzz_picture_tiff", "rgb.tif", glimmer::encodeTiff(opaque, false));
    write(folder, "fuzz_picture_tiff", "rgba.tif", glimmer::encodeTiff(translucent, true));
    writeFloatTiff(folder / "fuzz_picture_tiff" / "float64.tif");
    write(folder, "fuzz_picture_gif", "animation.gif", glimmer::encodeGif(animation()));
    write(folder, "fuzz_picture_bitmap", "rgb24.bmp", glimmer::encodeBmp(opaque));
    write(folder, "fuzz_picture_bitmap", "rle8.bmp", rle8Bitmap());
    write(folder, "fuzz_picture_bitmap", "dib.ico", icon(iconDib(), 4, 4, 32));
    write(folder, "fuzz_picture_bitmap", "png.ico",
          icon(glimmer::encodePng(translucent), 9, 7, 32));
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  return 0;
}
