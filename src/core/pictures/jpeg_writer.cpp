#include <csetjmp>
#include <cstdio>
#include <cstdlib>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include <string>

#include "core/pictures/picture_result.h"
#include "core/pictures/picture_writers.h"

namespace glimmer {

namespace {

struct JpegWriterErrors {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

struct JpegWriterSession {
  jpeg_compress_struct info{};
  JpegWriterErrors errors{};
  unsigned char* output = nullptr;
  unsigned long outputSize = 0;

  JpegWriterSession() = default;
  JpegWriterSession(const JpegWriterSession&) = delete;
  JpegWriterSession& operator=(const JpegWriterSession&) = delete;
  ~JpegWriterSession() {
    jpeg_destroy_compress(&info);
    std::free(output);
  }
};

[[noreturn]] void onWriterError(j_common_ptr info) {
  auto& errors = *reinterpret_cast<JpegWriterErrors*>(info->err);
  (*info->err->format_message)(info, errors.message);
  std::longjmp(errors.jump, 1);
}

// No local object with a destructor: libjpeg may leave this function by longjmp.
bool compressWithJump(JpegWriterSession& session, const Bitmap32& bitmap, int quality) {
  j_compress_ptr info = &session.info;
  if (setjmp(session.errors.jump) != 0) return false;
  jpeg_create_compress(info);
  jpeg_mem_dest(info, &session.output, &session.outputSize);
  info->image_width = static_cast<JDIMENSION>(bitmap.width());
  info->image_height = static_cast<JDIMENSION>(bitmap.height());
  info->input_components = 4;
  info->in_color_space = JCS_EXT_BGRX;
  jpeg_set_defaults(info);
  jpeg_set_quality(info, quality, TRUE);
  jpeg_start_compress(info, TRUE);
  while (info->next_scanline < info->image_height) {
    auto* row = reinterpret_cast<JSAMPROW>(
        const_cast<Pixel32*>(bitmap.row(static_cast<int>(info->next_scanline))));
    jpeg_write_scanlines(info, &row, 1);
  }
  jpeg_finish_compress(info);
  return true;
}

}  // namespace

std::vector<std::uint8_t> encodeJpeg(const Bitmap32& bitmap, int quality) {
  JpegWriterSession session;
  session.info.err = jpeg_std_error(&session.errors.base);
  session.errors.base.error_exit = onWriterError;
  if (!compressWithJump(session, bitmap, quality)) {
    throw PictureError(std::string("JPEG: ") + session.errors.message);
  }
  return {session.output, session.output + session.outputSize};
}

}  // namespace glimmer
