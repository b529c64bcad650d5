#include "package/package_fixture.h"

#include "core/package/byte_codec.h"
#include "core/package/package_trailer.h"

namespace glimmer::test {

void patchTrailerInt32(const std::filesystem::path& path, std::size_t trailerOffset,
                       std::int32_t value) {
  auto bytes = readFileBytes(path);
  const std::size_t trailerStart = bytes.size() - TrailerAndMagicSize;
  writeInt32LE(bytes, trailerStart + trailerOffset, value);
  writeFileBytes(path, bytes);
}

}  // namespace glimmer::test
