#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/graphics/bitmap32.h"

struct libdeflate_compressor;

namespace glimmer {

// PNG of an opaque screen, made for speed: RGB without alpha, the Up filter on every row and
// libdeflate's fastest level in one pass over the whole image, into buffers kept for the next
// screen (a fresh screen-sized buffer costs a page fault per page). Reads back as the same pixels
// as core's general PNG writer. One encoder per thread.
class ScreenPngEncoder {
 public:
  ScreenPngEncoder();
  ~ScreenPngEncoder();
  ScreenPngEncoder(const ScreenPngEncoder&) = delete;
  ScreenPngEncoder& operator=(const ScreenPngEncoder&) = delete;

  // The file's bytes, valid until the next call. Throws PictureError for an empty screen.
  std::span<const std::uint8_t> encode(const Bitmap32& screen);

 private:
  struct CompressorDeleter {
    void operator()(libdeflate_compressor* compressor) const;
  };

  void filterRows(const Bitmap32& screen);
  void appendIdat();

  std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor_;
  std::vector<std::uint8_t> rows_;
  std::vector<std::uint8_t> png_;
};

// A one-off screen, such as the contact sheet.
std::vector<std::uint8_t> encodeScreenPng(const Bitmap32& screen);

}  // namespace glimmer
