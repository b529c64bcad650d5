#include "core/pictures/wmf_decoder.h"

#include "core/pictures/metafile_records.h"
#include "core/pictures/metafile_render_size.h"
#include "platform/win32/gdi_metafile_player.h"

namespace glimmer {
namespace {

constexpr double HundredthsOfMillimetrePerPixel = 2540.0 / 96.0;

// The system turns a Windows metafile into an enhanced one; the placeable header's frame, when
// there is one, sets its size, else the system sizes it from the drawing's own extent.
HENHMETAFILE convertToEnhanced(const CheckedWmf& checked) {
  const auto standard = std::span(checked.bytes).subspan(checked.headerOffset);
  METAFILEPICT picture{};
  picture.mm = MM_ANISOTROPIC;
  picture.xExt = static_cast<LONG>(checked.frame.width * HundredthsOfMillimetrePerPixel + 0.5);
  picture.yExt = static_cast<LONG>(checked.frame.height * HundredthsOfMillimetrePerPixel + 0.5);
  const bool framed = checked.frame.width > 0 && checked.frame.height > 0;
  return ::SetWinMetaFileBits(static_cast<UINT>(standard.size()), standard.data(), nullptr,
                              framed ? &picture : nullptr);
}

MetafileFrame frameOf(HENHMETAFILE metafile, const MetafileFrame& stated) {
  if (stated.width > 0 && stated.height > 0) return stated;
  ENHMETAHEADER header{};
  if (::GetEnhMetaFileHeader(metafile, sizeof(header), &header) == 0) return stated;
  return {(header.rclFrame.right - header.rclFrame.left) / HundredthsOfMillimetrePerPixel,
          (header.rclFrame.bottom - header.rclFrame.top) / HundredthsOfMillimetrePerPixel};
}

}  // namespace

LoadedPicture decodeWmf(std::span<const std::uint8_t> bytes, const DecodeOptions& options,
                        Bitmap32 recycled) {
  const CheckedWmf checked = checkWmfRecords(bytes);
  const EnhancedMetafile metafile(convertToEnhanced(checked));
  if (metafile.get() == nullptr) throw PictureError("Windows metafile cannot be read");
  const MetafileFrame frame = frameOf(metafile.get(), checked.frame);
  const MetafileSize natural = metafileNaturalSize(frame.width, frame.height);
  const MetafileSize size = metafileRenderSize(natural, options, metafilePixelLimit(bytes.size()));

  LoadedPicture picture;
  picture.bitmap =
      playEnhancedMetafile(metafile.get(), size.width, size.height, std::move(recycled));
  picture.naturalWidth = natural.width;
  picture.naturalHeight = natural.height;
  return picture;
}

}  // namespace glimmer
