// Writes small valid metafiles as fuzzing seeds for the metafile decoders.
#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "core/pictures/metafile_writer.h"

namespace {

namespace fs = std::filesystem;

void write(const fs::path& folder, const std::string& target, const std::string& name,
           const std::vector<std::uint8_t>& bytes) {
  fs::create_directories(folder / target);
  std::ofstream out(folder / target / name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + (folder / target / name).string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: seeds_metafiles FOLDER\n";
    return 2;
  }
  try {
    const fs::path folder = argv[1];
    const std::array<glimmer::MetafileRectangle, 3> shapes{{{{4, 4, 28, 12}, 0x000000FF},
                                                            {{10, 2, 20, 30}, 0x0000FF00},
                                                            {{0, 0, 32, 32}, 0x00FF0000}}};
    write(folder, "fuzz_picture_wmf", "rectangles.wmf", glimmer::encodeWmf(32, 32, shapes));
    write(folder, "fuzz_picture_emf", "rectangles.emf", glimmer::encodeEmf(32, 32, shapes));
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
