#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "core/graphics/bitmap32.h"

namespace glimmer::test {

// What GStreamer's discoverer reports of a video file.
struct VideoFacts {
  double durationSeconds = 0;
  int width = 0;
  int height = 0;
  int fpsNumerator = 0;
  int fpsDenominator = 1;
  int videoStreams = 0;
  int audioStreams = 0;
  std::string videoCodec;
  std::string audioCodec;
};

VideoFacts discoverVideo(const std::filesystem::path& file);

// Every decoded picture of the file by its frame number (presentation time times `fps`).
std::map<std::int64_t, Bitmap32> decodeFrames(const std::filesystem::path& file, int fps);

// The mean absolute difference of the colour channels of two pictures of one size, 0 to 255.
double meanAbsoluteDifference(const Bitmap32& a, const Bitmap32& b);

}  // namespace glimmer::test
