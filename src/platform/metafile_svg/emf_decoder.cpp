#include "core/pictures/emf_decoder.h"

#include <emf2svg.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/pictures/metafile_records.h"
#include "core/pictures/metafile_render_size.h"
#include "platform/metafile_svg/svg_rasterizer.h"

namespace glimmer {
namespace {

struct FreeText {
  void operator()(char* text) const { std::free(text); }
};

std::string convertToSvg(std::span<const std::uint8_t> bytes, MetafileSize size) {
  // The converter takes a mutable buffer; it gets its own copy.
  std::vector<char> copy(bytes.begin(), bytes.end());
  static char noNamespace[] = "";
  generatorOptions options{};
  options.nameSpace = noNamespace;
  options.verbose = false;
  options.emfplus = true;
  options.svgDelimiter = true;
  options.imgWidth = size.width;
  options.imgHeight = size.height;
  char* text = nullptr;
  std::size_t length = 0;
  const int converted = emf2svg(copy.data(), copy.size(), &text, &length, &options);
  std::unique_ptr<char, FreeText> owned(text);
  if (converted == 0 || text == nullptr) throw PictureError("enhanced metafile cannot be read");
  return std::string(text, length);
}

}  // namespace

LoadedPicture decodeEmf(std::span<const std::uint8_t> bytes, const DecodeOptions& options,
                        Bitmap32 recycled) {
  const MetafileFrame frame = checkEmfRecords(bytes);
  const MetafileSize natural = metafileNaturalSize(frame.width, frame.height);
  const MetafileSize size = metafileRenderSize(natural, options, metafilePixelLimit(bytes.size()));
  const std::string document = convertToSvg(bytes, size);

  LoadedPicture picture;
  picture.bitmap = rasterizeSvg(document, size.width, size.height, std::move(recycled));
  picture.naturalWidth = natural.width;
  picture.naturalHeight = natural.height;
  return picture;
}

}  // namespace glimmer
