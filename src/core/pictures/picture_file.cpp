#include "core/pictures/picture_file.h"

#include <fstream>

#include "core/pictures/picture_limits.h"
#include "core/pictures/picture_result.h"

namespace glimmer {

std::vector<std::uint8_t> readPictureFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw PictureError("cannot open " + path.string());
  std::streamoff size = in.tellg();
  if (size < 0) throw PictureError("cannot read " + path.string());
  if (static_cast<std::uintmax_t>(size) > kMaxPictureFileBytes) {
    throw PictureError("picture file too large: " + path.string());
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), size);
  if (in.gcount() != size) throw PictureError("cannot read " + path.string());
  return bytes;
}

}  // namespace glimmer
