#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace glimmer {

// The GStreamer elements that write one kind of video file, chosen by its extension.
struct EncoderProfile {
  std::string container;     // "mp4", "webm", "mkv"
  std::string videoEncoder;  // the launch text of the encoder, with its settings
  std::string audioEncoder;
  std::string muxer;
};

// A required element, and the Debian package that brings it.
struct RequiredElement {
  std::vector<std::string> choices;  // the first one present is used
  std::string package;
};

// The elements a file of this extension needs. Throws std::invalid_argument for an extension
// no profile writes.
std::vector<RequiredElement> requiredElements(const std::filesystem::path& output);

// The profile for `output` with the elements this system has; throws std::runtime_error naming
// the missing element and the package to install. `present` says whether an element exists.
EncoderProfile chooseEncoderProfile(const std::filesystem::path& output, int fps, int threads,
                                    const std::function<bool(const std::string&)>& present);

// Whether GStreamer on this system has the element factory `name`.
bool gstElementPresent(const std::string& name);

}  // namespace glimmer
