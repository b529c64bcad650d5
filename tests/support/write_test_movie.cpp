// Writes a still movie for the end-to-end scripts: a backdrop and one filled rectangle.
// Usage: write_test_movie OUT.swf plain|zlib|lzma WIDTH HEIGHT BACKDROP SQUARE
// (colours as RRGGBB in hex; the rectangle covers the middle half of the frame).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "tools/swf/swf_writer.h"

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: write_test_movie OUT.swf plain|zlib|lzma W H BACKDROP SQUARE\n");
    return 2;
  }
  const std::string encoding = argv[2];
  const int width = std::atoi(argv[3]);
  const int height = std::atoi(argv[4]);
  const auto colour = [](const char* hex) {
    return static_cast<std::uint32_t>(std::strtoul(hex, nullptr, 16));
  };
  try {
    glimmer::WriteSwfFile(
        {.width = width,
         .height = height,
         .backgroundRgb = colour(argv[5]),
         .rectangles = {{width / 4, height / 4, width / 2, height / 2, colour(argv[6])}},
         .frameRate = 12,
         .frameCount = 1,
         .encoding = encoding == "zlib"   ? glimmer::SwfEncoding::Zlib
                     : encoding == "lzma" ? glimmer::SwfEncoding::Lzma
                                          : glimmer::SwfEncoding::Plain},
        argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "write_test_movie: %s\n", error.what());
    return 1;
  }
  return 0;
}
