#include "core/app/swf_body_start.h"

#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace glimmer {
namespace {

constexpr std::size_t LzmaPropertyBytes = 5;
// The decoder allocates the whole dictionary the header asks for, up to 4 GiB. The bytes read
// here lie within the first few dozen of the body, so no match reaches further back than this.
constexpr std::uint32_t LzmaDictionaryBytes = 64 * 1024;

template <typename Size>
Size clampedSize(std::size_t size) {
  return static_cast<Size>(std::min<std::size_t>(size, std::numeric_limits<Size>::max()));
}

// The lzma stream with its filter options, ended in every case.
class LzmaStream {
 public:
  ~LzmaStream() {
    lzma_end(&stream);
    std::free(options);
  }
  lzma_stream stream = LZMA_STREAM_INIT;
  void* options = nullptr;
};

}  // namespace

std::optional<std::vector<std::uint8_t>> InflateBodyStart(std::span<const std::uint8_t> stream,
                                                          std::size_t wanted) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return std::nullopt;
  std::vector<std::uint8_t> out(wanted);
  z.next_in = const_cast<Bytef*>(stream.data());
  z.avail_in = clampedSize<uInt>(stream.size());
  z.next_out = out.data();
  z.avail_out = clampedSize<uInt>(wanted);
  int result = Z_OK;
  while (result == Z_OK && z.avail_out > 0 && z.avail_in > 0) result = inflate(&z, Z_NO_FLUSH);
  const bool complete = z.avail_out == 0 && (result == Z_OK || result == Z_STREAM_END);
  inflateEnd(&z);
  if (!complete) return std::nullopt;
  return out;
}

std::optional<std::vector<std::uint8_t>> DecodeLzmaBodyStart(
    std::span<const std::uint8_t> propertiesAndData, std::size_t wanted) {
  if (propertiesAndData.size() < LzmaPropertyBytes) return std::nullopt;
  LzmaStream lzma;
  lzma_filter filters[2] = {{LZMA_FILTER_LZMA1, nullptr}, {LZMA_VLI_UNKNOWN, nullptr}};
  if (lzma_properties_decode(&filters[0], nullptr, propertiesAndData.data(), LzmaPropertyBytes) !=
      LZMA_OK)
    return std::nullopt;
  lzma.options = filters[0].options;
  auto& options = *static_cast<lzma_options_lzma*>(filters[0].options);
  options.dict_size = std::clamp(options.dict_size, LZMA_DICT_SIZE_MIN, LzmaDictionaryBytes);
  if (lzma_raw_decoder(&lzma.stream, filters) != LZMA_OK) return std::nullopt;

  std::vector<std::uint8_t> out(wanted);
  const auto data = propertiesAndData.subspan(LzmaPropertyBytes);
  lzma.stream.next_in = data.data();
  lzma.stream.avail_in = data.size();
  lzma.stream.next_out = out.data();
  lzma.stream.avail_out = wanted;
  lzma_ret result = LZMA_OK;
  while (result == LZMA_OK && lzma.stream.avail_out > 0 && lzma.stream.avail_in > 0)
    result = lzma_code(&lzma.stream, LZMA_RUN);
  if (lzma.stream.avail_out > 0 || (result != LZMA_OK && result != LZMA_STREAM_END))
    return std::nullopt;
  return out;
}

}  // namespace glimmer
