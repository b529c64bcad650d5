#include "tools/glimmer-pack/convert/jxl_picture.h"

#include <jxl/decode_cxx.h>

#include <stdexcept>
#include <vector>

namespace glimmer::pack {

bool isJpegXl(std::span<const std::uint8_t> bytes) {
  const JxlSignature signature = JxlSignatureCheck(bytes.data(), bytes.size());
  return signature == JXL_SIG_CODESTREAM || signature == JXL_SIG_CONTAINER;
}

Bitmap32 decodeJpegXl(std::span<const std::uint8_t> bytes) {
  const JxlDecoderPtr decoder = JxlDecoderMake(nullptr);
  if (!decoder ||
      JxlDecoderSubscribeEvents(decoder.get(), JXL_DEC_BASIC_INFO | JXL_DEC_FULL_IMAGE) !=
          JXL_DEC_SUCCESS ||
      JxlDecoderSetInput(decoder.get(), bytes.data(), bytes.size()) != JXL_DEC_SUCCESS) {
    throw std::runtime_error("the JPEG XL picture cannot be read");
  }
  JxlDecoderCloseInput(decoder.get());
  const JxlPixelFormat format{4, JXL_TYPE_UINT8, JXL_LITTLE_ENDIAN, 0};
  JxlBasicInfo info{};
  std::vector<std::uint8_t> rgba;
  for (;;) {
    switch (JxlDecoderProcessInput(decoder.get())) {
      case JXL_DEC_BASIC_INFO:
        if (JxlDecoderGetBasicInfo(decoder.get(), &info) != JXL_DEC_SUCCESS || info.xsize == 0 ||
            info.ysize == 0 ||
            static_cast<std::int64_t>(info.xsize) * info.ysize > kMaxBitmapPixels) {
          throw std::runtime_error("the JPEG XL picture is empty or too large");
        }
        break;
      case JXL_DEC_NEED_IMAGE_OUT_BUFFER: {
        std::size_t size = 0;
        if (JxlDecoderImageOutBufferSize(decoder.get(), &format, &size) != JXL_DEC_SUCCESS ||
            size != static_cast<std::size_t>(info.xsize) * info.ysize * 4) {
          throw std::runtime_error("the JPEG XL picture has an unexpected layout");
        }
        rgba.resize(size);
        if (JxlDecoderSetImageOutBuffer(decoder.get(), &format, rgba.data(), rgba.size()) !=
            JXL_DEC_SUCCESS) {
          throw std::runtime_error("the JPEG XL picture cannot be decoded");
        }
        break;
      }
      case JXL_DEC_FULL_IMAGE:
      case JXL_DEC_SUCCESS: {
        if (rgba.empty()) throw std::runtime_error("the JPEG XL file holds no picture");
        // The size is the stored one; orientations 5 to 8 swap it on the way out.
        const bool swapped = info.orientation >= JXL_ORIENT_TRANSPOSE;
        Bitmap32 picture(static_cast<int>(swapped ? info.ysize : info.xsize),
                         static_cast<int>(swapped ? info.xsize : info.ysize));
        const std::uint8_t* in = rgba.data();
        for (Pixel32& pixel : picture.pixels()) {
          pixel = Pixel32{in[3]} << 24 | Pixel32{in[0]} << 16 | Pixel32{in[1]} << 8 | in[2];
          in += 4;
        }
        return picture;
      }
      default:
        throw std::runtime_error("the JPEG XL picture cannot be decoded");
    }
  }
}

}  // namespace glimmer::pack
