#include "core/pictures/wmf_decoder.h"

extern "C" {
#include <libwmf/api.h>
#include <libwmf/font.h>
#include <libwmf/svg.h>
}

#include <memory>
#include <string>

#include "core/pictures/metafile_records.h"
#include "core/pictures/metafile_render_size.h"
#include "platform/metafile_svg/svg_rasterizer.h"

namespace glimmer {
namespace {

struct ApiDestroy {
  void operator()(wmfAPI* api) const { wmf_api_destroy(api); }
};
using ApiPtr = std::unique_ptr<wmfAPI, ApiDestroy>;

// The library's own font lookup opens Type 1 files from its font map and fails the whole picture
// when none is installed. The drawing is only written out as SVG here, and the SVG renderer finds
// faces by family name through fontconfig, so no font file is opened on the metafile's behalf:
// every face gets a generic family that fontconfig always resolves.
void mapFontToFamily(wmfAPI* api, wmfFont* font) {
  if (font == nullptr) return;
  if (font->user_data == nullptr) {
    font->user_data = wmf_malloc(api, sizeof(wmfIPAFont));
    if (font->user_data == nullptr) return;
  }
  auto* mapped = static_cast<wmfIPAFont*>(font->user_data);
  static char family[] = "sans-serif";
  mapped->ps_name = family;
  mapped->ft_face = nullptr;
}

// Called after every record of both passes; a non-zero answer stops the player.
int stopAfterRecordLimit(void* context, float /*fraction*/) {
  auto* records = static_cast<std::size_t*>(context);
  return ++*records > 2 * kMaxMetafileRecords ? 1 : 0;
}

void check(wmf_error_t status, const char* step) {
  if (status != wmf_E_None) {
    throw PictureError(std::string("Windows metafile ") + step + " failed (" +
                       std::to_string(static_cast<int>(status)) + ")");
  }
}

ApiPtr createPlayer() {
  wmfAPI_Options options{};
  options.function = wmf_svg_function;
  // No error or debug text on the terminal, no command-line options read, no fontmap files.
  const unsigned long flags =
      WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  wmfAPI* api = nullptr;
  const wmf_error_t status = wmf_api_create(&api, flags, &options);
  ApiPtr owned(api);
  check(status, "start");
  wmf_ipa_font_map_set(api, mapFontToFamily);
  return owned;
}

// libwmf places the drawing in points (1/72 inch) from the window origin.
wmfD_Rect frameInPoints(const CheckedWmf& checked, const wmfD_Rect& drawn) {
  if (checked.frame.width <= 0 || checked.frame.height <= 0) return drawn;
  wmfD_Rect frame;
  frame.TL.x = 0;
  frame.TL.y = 0;
  frame.BR.x = static_cast<float>(checked.frame.width * 72.0 / 96.0);
  frame.BR.y = static_cast<float>(checked.frame.height * 72.0 / 96.0);
  return frame;
}

std::string playToSvg(wmfAPI* api, const wmfD_Rect& frame, MetafileSize size) {
  auto* device = WMF_SVG_GetData(api);
  device->out = wmf_stream_create(api, nullptr);
  if (device->out == nullptr) throw PictureError("no memory for the metafile drawing");
  static char description[] = "";
  device->Description = description;
  device->bbox = frame;
  device->width = static_cast<unsigned int>(size.width);
  device->height = static_cast<unsigned int>(size.height);
  // Embedded bitmaps go into the document as data addresses, never into files beside it.
  device->flags |= WMF_SVG_INLINE_IMAGES;

  wmfD_Rect played = frame;
  const wmf_error_t status = wmf_play(api, 0, &played);
  char* text = nullptr;
  unsigned long length = 0;
  wmf_stream_destroy(api, device->out, &text, &length);
  device->out = nullptr;
  std::string document(text != nullptr ? text : "", text != nullptr ? length : 0);
  // The buffer belongs to the library's memory manager.
  if (text != nullptr) wmf_free(api, text);
  check(status, "drawing");
  return document;
}

}  // namespace

LoadedPicture decodeWmf(std::span<const std::uint8_t> bytes, const DecodeOptions& options,
                        Bitmap32 recycled) {
  CheckedWmf checked = checkWmfRecords(bytes);
  ApiPtr api = createPlayer();
  std::size_t records = 0;
  wmf_status_function(api.get(), &records, stopAfterRecordLimit);
  check(wmf_mem_open(api.get(), checked.bytes.data(), static_cast<long>(checked.bytes.size())),
        "reading");

  wmfD_Rect drawn;
  check(wmf_scan(api.get(), 0, &drawn), "scan");
  const wmfD_Rect frame = frameInPoints(checked, drawn);
  const MetafileSize natural = metafileNaturalSize((frame.BR.x - frame.TL.x) * 96.0 / 72.0,
                                                   (frame.BR.y - frame.TL.y) * 96.0 / 72.0);
  const MetafileSize size = metafileRenderSize(natural, options, metafilePixelLimit(bytes.size()));
  const std::string document = playToSvg(api.get(), frame, size);
  api.reset();

  LoadedPicture picture;
  picture.bitmap = rasterizeSvg(document, size.width, size.height, std::move(recycled));
  picture.naturalWidth = natural.width;
  picture.naturalHeight = natural.height;
  return picture;
}

}  // namespace glimmer
