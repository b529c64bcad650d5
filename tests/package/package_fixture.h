#pragma once

#include <filesystem>
#include <string>

#include "core/package/package_writer.h"
#include "support/test_support.h"

namespace glimmer::test {

inline Bytes bytesOf(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

// A program-like prefix so that packages never start at offset 0.
inline Bytes fakeProgram() {
  return bytesOf(
      "\x7F"
      "ELF fake program body");
}

// Writes the package into the scratch folder and returns its path.
inline std::filesystem::path writeSaver(const ScratchDir& dir, const PackageContents& contents,
                                        const std::string& name = "saver.scr") {
  const auto path = dir / name;
  writeFileBytes(path, buildSaverPackage(contents));
  return path;
}

// Patches a 32-bit little-endian value of the trailer of an existing saver file.
void patchTrailerInt32(const std::filesystem::path& path, std::size_t trailerOffset,
                       std::int32_t value);

}  // namespace glimmer::test
