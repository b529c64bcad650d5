// Writes caption seeds for fuzz_caption_text: eight setting bytes followed by Windows-1252 text.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Seed {
  const char* name;
  std::vector<std::uint8_t> settings;
  std::string text;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: seeds_text FOLDER\n";
    return 2;
  }
  const fs::path folder = fs::path(argv[1]) / "fuzz_caption_text";
  fs::create_directories(folder);
  const Seed seeds[] = {
      {"plain_top_left", {0, 2, 2, 12, 0, 0, 1, 0}, "Caption"},
      {"antialiased_two_lines", {8, 0, 0, 10, 1, 6, 0, 70}, "First line\r\nSecond \x80 line"},
      {"styles_bottom_right", {4, 1, 1, 9, 15, 7, 2, 130}, "Bold italic\nunder\rstrike"},
      {"negative_size_centre",
       {99, 0xF0, 0x10, 0xF4, 2, 1, 3, 5},
       "\xE9t\xE9 \x81\x8D\x8F\x90\x9D"},
      {"empty_text", {1, 0, 0, 12, 0, 0, 0, 0}, ""},
  };
  for (const auto& seed : seeds) {
    std::ofstream out(folder / seed.name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(seed.settings.data()),
              static_cast<std::streamsize>(seed.settings.size()));
    out << seed.text;
  }
  return 0;
}
