#include "core/pictures/jpeg_decoder.h"

#include <bit>
#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE and size_t declared first.
#include <jerror.h>
#include <jpeglib.h>

#include <string>

#include "core/pictures/picture_limits.h"

namespace glimmer {

static_assert(std::endian::native == std::endian::little,
              "JCS_EXT_BGRA rows are written straight into Pixel32 storage");

namespace {

// Progressive files can carry thousands of tiny scans that each cost a full pass; real encoders
// write a few dozen at most.
constexpr int kMaxJpegScans = 1000;

// libjpeg's own working memory (the whole-picture coefficient buffers of progressive and
// multi-scan files, two bytes per pixel) is sized by the header alone; beyond this it fails
// instead of allocating.
constexpr long kMaxJpegWorkingMemory = 1L << 30;

// In a sequential Huffman-coded scan every 8x8 block costs at least a DC and an end-of-block
// code, two bits, and the most subsampled component has a block for every 16 x 64 pixels at
// least; so one byte of file can stand for no more than 4096 pixels. Twice that is allowed.
constexpr std::int64_t kMaxSequentialPixelsPerByte = 8192;

bool dataCanHoldPicture(const jpeg_decompress_struct& info, std::size_t fileBytes) {
  if (info.progressive_mode || info.arith_code) return true;  // no such bound for these codings
  const std::int64_t pixels = std::int64_t{info.image_width} * info.image_height;
  return pixels / kMaxSequentialPixelsPerByte <= static_cast<std::int64_t>(fileBytes);
}

struct JpegErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  bool endedEarly;
};

struct JpegSession {
  jpeg_decompress_struct info{};
  JpegErrorManager errors{};
  jpeg_progress_mgr progress{};

  JpegSession() = default;
  JpegSession(const JpegSession&) = delete;
  JpegSession& operator=(const JpegSession&) = delete;
  ~JpegSession() { jpeg_destroy_decompress(&info); }
};

JpegErrorManager& errorsOf(j_common_ptr info) {
  return *reinterpret_cast<JpegErrorManager*>(info->err);
}

[[noreturn]] void onJpegError(j_common_ptr info) {
  JpegErrorManager& errors = errorsOf(info);
  (*info->err->format_message)(info, errors.message);
  std::longjmp(errors.jump, 1);
}

// Warnings are not printed; a premature end of data is remembered because libjpeg would
// otherwise pad the missing rows with grey and report success.
void onJpegMessage(j_common_ptr info, int level) {
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) errorsOf(info).endedEarly = true;
}

void onJpegProgress(j_common_ptr info) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number > kMaxJpegScans) {
    JpegErrorManager& errors = errorsOf(info);
    std::snprintf(errors.message, sizeof errors.message, "JPEG has too many scans");
    std::longjmp(errors.jump, 1);
  }
}

bool isCmyk(J_COLOR_SPACE space) {
  return space == JCS_CMYK || space == JCS_YCCK;
}

// Adobe writes CMYK inverted; others store ink amounts.
Pixel32 cmykToPixel(const JSAMPLE* ink, bool inverted) {
  auto channel = [&](int i) -> unsigned {
    unsigned colour = inverted ? ink[i] : 255u - ink[i];
    unsigned black = inverted ? ink[3] : 255u - ink[3];
    return (colour * black + 127u) / 255u;
  };
  return 0xFF000000u | channel(0) << 16 | channel(1) << 8 | channel(2);
}

void readCmykRows(JpegSession& session, Bitmap32& bitmap) {
  j_decompress_ptr info = &session.info;
  JSAMPARRAY buffer = (*info->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(info), JPOOL_IMAGE,
                                                 info->output_width * 4, 1);
  bool inverted = info->saw_Adobe_marker != 0;
  while (info->output_scanline < info->output_height) {
    int y = static_cast<int>(info->output_scanline);
    if (jpeg_read_scanlines(info, buffer, 1) != 1) break;
    Pixel32* row = bitmap.row(y);
    for (JDIMENSION x = 0; x < info->output_width; ++x)
      row[x] = cmykToPixel(buffer[0] + x * 4, inverted);
  }
}

void readBgraRows(JpegSession& session, Bitmap32& bitmap) {
  j_decompress_ptr info = &session.info;
  constexpr int kRowsPerCall = 16;
  JSAMPROW rows[kRowsPerCall];
  while (info->output_scanline < info->output_height) {
    int first = static_cast<int>(info->output_scanline);
    int count = std::min(kRowsPerCall, bitmap.height() - first);
    for (int i = 0; i < count; ++i) rows[i] = reinterpret_cast<JSAMPROW>(bitmap.row(first + i));
    if (jpeg_read_scanlines(info, rows, static_cast<JDIMENSION>(count)) == 0) break;
  }
}

// Everything that libjpeg may leave by longjmp lives here, with no local object that has a
// destructor; the session and the bitmap belong to the caller. Returns false with the message in
// the session's error manager.
bool decodeWithJump(JpegSession& session, std::span<const std::uint8_t> bytes,
                    const DecodeOptions& options, LoadedPicture& picture) {
  j_decompress_ptr info = &session.info;
  if (setjmp(session.errors.jump) != 0) return false;
  jpeg_create_decompress(info);
  info->progress = &session.progress;
  jpeg_mem_src(info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  info->mem->max_memory_to_use = kMaxJpegWorkingMemory;
  jpeg_read_header(info, TRUE);
  if (!dataCanHoldPicture(*info, bytes.size())) {
    std::snprintf(session.errors.message, sizeof session.errors.message,
                  "JPEG data too short for the picture's size");
    return false;
  }

  picture.naturalWidth = static_cast<int>(info->image_width);
  picture.naturalHeight = static_cast<int>(info->image_height);
  const CoverSize cover = options.coverFor(picture.naturalWidth, picture.naturalHeight);
  const int eighths = jpegScaleWithinLimit(
      picture.naturalWidth, picture.naturalHeight,
      jpegScaleEighths(picture.naturalWidth, picture.naturalHeight, cover.width, cover.height));
  checkPictureSize(jpegScaledSide(picture.naturalWidth, eighths),
                   jpegScaledSide(picture.naturalHeight, eighths));
  info->scale_num = static_cast<unsigned>(eighths);
  info->scale_denom = 8;
  info->out_color_space = isCmyk(info->jpeg_color_space) ? JCS_CMYK : JCS_EXT_BGRA;
  jpeg_start_decompress(info);

  picture.bitmap.resize(static_cast<int>(info->output_width),
                        static_cast<int>(info->output_height));
  if (info->out_color_space == JCS_CMYK) {
    readCmykRows(session, picture.bitmap);
  } else {
    readBgraRows(session, picture.bitmap);
  }
  if (session.errors.endedEarly || info->output_scanline < info->output_height) {
    std::snprintf(session.errors.message, sizeof session.errors.message, "JPEG data ends early");
    return false;
  }
  jpeg_finish_decompress(info);
  return true;
}

}  // namespace

std::int64_t jpegScaledSide(int side, int eighths) {
  // libjpeg rounds scaled sizes up.
  return (std::int64_t{side} * eighths + 7) / 8;
}

int jpegScaleEighths(int width, int height, int coverWidth, int coverHeight) {
  if (coverWidth <= 0 || coverHeight <= 0 || width <= 0 || height <= 0) return 8;
  // Only 1/8, 2/8 and 4/8 have SIMD inverse transforms in libjpeg-turbo; the other scales run
  // plain C and 6/8 is slower than a full-size decode, so they are never chosen.
  for (int eighths : {1, 2, 4}) {
    if (jpegScaledSide(width, eighths) >= coverWidth &&
        jpegScaledSide(height, eighths) >= coverHeight) {
      return eighths;
    }
  }
  return 8;
}

int jpegScaleWithinLimit(int width, int height, int eighths) {
  // A picture too large to hold is better shown a little soft than not at all.
  while (eighths > 1 &&
         jpegScaledSide(width, eighths) * jpegScaledSide(height, eighths) > kMaxDecodedPixels) {
    eighths /= 2;
  }
  return eighths;
}

LoadedPicture decodeJpeg(std::span<const std::uint8_t> bytes, const DecodeOptions& options,
                         Bitmap32 recycled) {
  JpegSession session;
  session.info.err = jpeg_std_error(&session.errors.base);
  session.errors.base.error_exit = onJpegError;
  session.errors.base.emit_message = onJpegMessage;
  session.progress.progress_monitor = onJpegProgress;
  LoadedPicture picture;
  picture.bitmap = std::move(recycled);
  if (!decodeWithJump(session, bytes, options, picture)) {
    throw PictureError(std::string("JPEG: ") + session.errors.message);
  }
  return picture;
}

}  // namespace glimmer
