#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/graphics/bitmap32.h"
#include "core/pictures/picture_loader.h"
#include "support/program_run.h"
#include "support/test_support.h"

namespace glimmer::test {

// ImageMagick comes with the Linux test dependencies. Windows test machines have none, and under
// Wine a Unix path may look present while no Windows program can start it.
inline bool imageMagickAvailable() {
#ifdef _WIN32
  return false;
#else
  return std::filesystem::exists("/usr/bin/convert");
#endif
}

// Every fully transparent pixel alike, whatever colour it carries, for comparing with
// ImageMagick's output.
inline std::vector<Pixel32> normalised(const Bitmap32& bitmap) {
  std::vector<Pixel32> pixels(bitmap.pixels().begin(), bitmap.pixels().end());
  for (Pixel32& pixel : pixels) {
    if ((pixel >> 24) == 0) pixel = 0;
  }
  return pixels;
}

// The recorded renderings of ImageMagick (`convert GIF -coalesce -strip PNG32:...`), kept in
// the source tree so that a system without ImageMagick (Windows) compares against them too.
inline const std::filesystem::path& recordedRenderings() {
  static const std::filesystem::path folder =
      std::filesystem::path(GLIMMER_SOURCE_DIR) / "tests" / "pictures" / "imagemagick";
  return folder;
}

// ImageMagick's coalesced frames 0 to count - 1 of `gif`, as recorded under `name`-K.png. Where
// ImageMagick is installed its live rendering must equal the recording, so the recording stays
// what ImageMagick makes (GLIMMER_RECORD_RENDERINGS=1 writes the recording afresh from it).
inline std::vector<std::vector<Pixel32>> coalescedFrames(const std::filesystem::path& gif,
                                                         const std::string& name, int count) {
  std::vector<std::filesystem::path> recorded;
  for (int k = 0; k < count; ++k)
    recorded.push_back(recordedRenderings() / (name + "-" + std::to_string(k) + ".png"));
  if (imageMagickAvailable()) {
    const ScratchDir live;
    const auto result = runProgram({"/usr/bin/convert", gif.string(), "-coalesce", "-strip",
                                    "PNG32:" + (live / "frame-%d.png").string()});
    EXPECT_EQ(result.exitStatus, 0) << result.errorOutput;
    const bool record = std::getenv("GLIMMER_RECORD_RENDERINGS") != nullptr;
    for (int k = 0; k < count; ++k) {
      const auto made = live / ("frame-" + std::to_string(k) + ".png");
      if (record)
        std::filesystem::copy_file(made, recorded[k],
                                   std::filesystem::copy_options::overwrite_existing);
      PictureResult now = loadPictureFile(made);
      PictureResult kept = loadPictureFile(recorded[k]);
      EXPECT_TRUE(now.ok() && kept.ok()) << recorded[k].string();
      if (now.ok() && kept.ok()) {
        EXPECT_EQ(normalised(now.value().bitmap), normalised(kept.value().bitmap))
            << recorded[k].string() << " is no longer what ImageMagick renders";
      }
    }
  }
  std::vector<std::vector<Pixel32>> frames;
  for (const auto& file : recorded) {
    PictureResult kept = loadPictureFile(file);
    EXPECT_TRUE(kept.ok()) << file.string() << ": " << (kept.ok() ? "" : kept.error());
    frames.push_back(kept.ok() ? normalised(kept.value().bitmap) : std::vector<Pixel32>{});
  }
  return frames;
}

}  // namespace glimmer::test
