#include "core/pictures/emf_decoder.h"

#include "core/pictures/metafile_records.h"
#include "core/pictures/metafile_render_size.h"
#include "platform/win32/gdi_metafile_player.h"

namespace glimmer {

LoadedPicture decodeEmf(std::span<const std::uint8_t> bytes, const DecodeOptions& options,
                        Bitmap32 recycled) {
  const MetafileFrame frame = checkEmfRecords(bytes);
  const MetafileSize natural = metafileNaturalSize(frame.width, frame.height);
  const MetafileSize size = metafileRenderSize(natural, options, metafilePixelLimit(bytes.size()));
  const EnhancedMetafile metafile(
      ::SetEnhMetaFileBits(static_cast<UINT>(bytes.size()), bytes.data()));
  if (metafile.get() == nullptr) throw PictureError("enhanced metafile cannot be read");

  LoadedPicture picture;
  picture.bitmap =
      playEnhancedMetafile(metafile.get(), size.width, size.height, std::move(recycled));
  picture.naturalWidth = natural.width;
  picture.naturalHeight = natural.height;
  return picture;
}

}  // namespace glimmer
