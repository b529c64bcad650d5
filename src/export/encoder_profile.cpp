#include "export/encoder_profile.h"

#include <gst/gst.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "export/gst_handles.h"

namespace glimmer {
namespace {

const std::string Base = "gstreamer1.0-plugins-base";
const std::string Good = "gstreamer1.0-plugins-good";
const std::string Ugly = "gstreamer1.0-plugins-ugly";
const std::string Libav = "gstreamer1.0-libav";

std::string lowerExtension(const std::filesystem::path& output) {
  std::string extension = output.extension().string();
  std::ranges::transform(extension, extension.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

std::vector<RequiredElement> commonElements() {
  return {{{"appsrc"}, Base},
          {{"audioconvert"}, Base},
          {{"audioresample"}, Base},
          {{"decodebin"}, Base},
          // A video item's pictures on their way into the panel.
          {{"videoconvert"}, Base},
          {{"videoscale"}, Base},
          {{"filesrc"}, "libgstreamer1.0-0"},
          {{"filesink"}, "libgstreamer1.0-0"}};
}

// Still screens make most of a show: x264 at a fast preset spends its time on the changes, and
// the frames that repeat cost almost nothing. Settings measured in bench/export_video.sh. No
// B-frames: with them the MP4 muxer starts the pictures two frames late, behind the sound. One
// thread: x264's quality mode on several threads gives another stream at each run, and the same
// show must give the same video; the other stages (conversion, a video item's decoding, the
// sound) keep the remaining cores busy, and the benchmark found it as fast on two cores.
std::string x264(int fps, int) {
  return "x264enc speed-preset=superfast tune=stillimage pass=qual quantizer=23 bframes=0 "
         "key-int-max=" +
         std::to_string(fps * 10) + " threads=1";
}

// No frames held back for look-ahead: at the end of the stream the encoder let some of them go
// unwritten (the last second of a show was missing), and at the real-time deadline the look-ahead
// buys nothing.
std::string vpx(const std::string& element, int fps, int threads) {
  std::string settings = element +
                         " deadline=1 cpu-used=8 end-usage=cq cq-level=32 target-bitrate=4000000"
                         " lag-in-frames=0"
                         " keyframe-max-dist=" +
                         std::to_string(fps * 10) + " threads=" + std::to_string(threads);
  if (element == "vp9enc") settings += " row-mt=true";
  return settings;
}

}  // namespace

std::vector<RequiredElement> requiredElements(const std::filesystem::path& output) {
  std::vector<RequiredElement> elements = commonElements();
  const std::string extension = lowerExtension(output);
  if (extension == ".mp4") {
    elements.push_back({{"x264enc"}, Ugly});
    elements.push_back({{"avenc_aac", "fdkaacenc", "voaacenc"}, Libav});
    elements.push_back({{"mp4mux"}, Good});
  } else if (extension == ".webm") {
    elements.push_back({{"vp9enc", "vp8enc"}, Good});
    elements.push_back({{"opusenc"}, Base});
    elements.push_back({{"webmmux"}, Good});
  } else if (extension == ".mkv") {
    elements.push_back({{"x264enc"}, Ugly});
    elements.push_back({{"opusenc"}, Base});
    elements.push_back({{"matroskamux"}, Good});
  } else {
    throw std::invalid_argument("--export writes .mp4, .webm or .mkv files, not " +
                                output.filename().string());
  }
  return elements;
}

EncoderProfile chooseEncoderProfile(const std::filesystem::path& output, int fps, int threads,
                                    const std::function<bool(const std::string&)>& present) {
  std::vector<std::string> chosen;
  for (const auto& required : requiredElements(output)) {
    const auto found = std::ranges::find_if(required.choices, present);
    if (found == required.choices.end())
      throw std::runtime_error("cannot write " + output.string() + ": the GStreamer element " +
                               required.choices.front() +
                               " is missing; install the Debian package " + required.package);
    chosen.push_back(*found);
  }
  const std::string extension = lowerExtension(output);
  EncoderProfile profile;
  const std::string& video = chosen[chosen.size() - 3];
  const std::string& audio = chosen[chosen.size() - 2];
  profile.muxer = chosen.back();
  profile.container = extension.substr(1);
  profile.videoEncoder = video == "x264enc" ? x264(fps, threads) : vpx(video, fps, threads);
  profile.audioEncoder = audio;
  if (audio == "avenc_aac" || audio == "fdkaacenc" || audio == "voaacenc")
    profile.audioEncoder += " bitrate=160000";
  if (audio == "opusenc") profile.audioEncoder += " bitrate=128000";
  return profile;
}

bool gstElementPresent(const std::string& name) {
  ensureGstreamer();
  GstElementFactory* factory = gst_element_factory_find(name.c_str());
  if (!factory) return false;
  gst_object_unref(factory);
  return true;
}

}  // namespace glimmer
