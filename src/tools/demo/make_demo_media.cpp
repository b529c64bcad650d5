// Generates the media of the demo saver (pictures, an animated GIF, a Flash movie, a mask, a
// logo, sounds) and the manifest that glimmer-pack builds it from. Nothing comes from outside the
// project.
#include <gif_lib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/swf/swf_writer.h"

namespace {

namespace fs = std::filesystem;
using Rgb = std::array<std::uint8_t, 3>;
using Shader = std::function<Rgb(int x, int y)>;

void putLE(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A bottom-up 24-bit Windows bitmap.
void writeBmp(const fs::path& path, int width, int height, const Shader& shade) {
  const int stride = (width * 3 + 3) & ~3;
  std::vector<std::uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  putLE(out, static_cast<std::uint32_t>(54 + stride * height), 4);
  putLE(out, 0, 4);
  putLE(out, 54, 4);
  putLE(out, 40, 4);
  putLE(out, static_cast<std::uint32_t>(width), 4);
  putLE(out, static_cast<std::uint32_t>(height), 4);
  putLE(out, 1, 2);
  putLE(out, 24, 2);
  putLE(out, 0, 4);
  putLE(out, static_cast<std::uint32_t>(stride * height), 4);
  putLE(out, 2835, 4);
  putLE(out, 2835, 4);
  putLE(out, 0, 4);
  putLE(out, 0, 4);
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const Rgb c = shade(x, y);
      out.insert(out.end(), {c[2], c[1], c[0]});
    }
    out.resize(out.size() + static_cast<std::size_t>(stride - width * 3), 0);
  }
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
}

std::uint8_t channel(double value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
}

Shader landscape(double hue) {
  return [hue](int x, int y) {
    const double sky = 1.0 - y / 600.0;
    const double sun = std::hypot(x - 560.0, y - 170.0) < 70 ? 1.0 : 0.0;
    const double hill = y > 380 + 50 * std::sin(x / 90.0 + hue * 4) ? 1.0 : 0.0;
    if (hill > 0) return Rgb{channel(40 + 60 * hue), channel(120 + y / 8.0), channel(50)};
    if (sun > 0) return Rgb{255, channel(220 - 60 * hue), 90};
    return Rgb{channel(90 + 120 * sky * hue), channel(140 + 80 * sky), channel(200 + 55 * sky)};
  };
}

Shader rings(double phase) {
  return [phase](int x, int y) {
    const double d = std::hypot(x - 400.0, y - 300.0);
    const double wave = 0.5 + 0.5 * std::sin(d / 18.0 + phase);
    return Rgb{channel(255 * wave), channel(120 + 100 * std::cos(phase)),
               channel(255 * (1 - wave))};
  };
}

void writeAnimatedGif(const fs::path& path, int size, int frames) {
  int error = 0;
  GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
  if (gif == nullptr) throw std::runtime_error("cannot write " + path.string());
  std::vector<GifColorType> colors(256);
  for (int i = 0; i < 256; ++i) {
    colors[i] = {static_cast<GifByteType>(i), static_cast<GifByteType>(255 - i),
                 static_cast<GifByteType>((i * 3) & 255)};
  }
  ColorMapObject* map = GifMakeMapObject(256, colors.data());
  EGifSetGifVersion(gif, true);
  EGifPutScreenDesc(gif, size, size, 8, 0, map);
  const unsigned char loop[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  const unsigned char loopData[] = {1, 0, 0};
  EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE);
  EGifPutExtensionBlock(gif, sizeof loop, loop);
  EGifPutExtensionBlock(gif, sizeof loopData, loopData);
  EGifPutExtensionTrailer(gif);
  std::vector<GifPixelType> line(static_cast<std::size_t>(size));
  for (int frame = 0; frame < frames; ++frame) {
    GraphicsControlBlock control{DISPOSE_DO_NOT, false, 25, NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension);
    EGifPutImageDesc(gif, 0, 0, size, size, false, nullptr);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const double angle = std::atan2(y - size / 2.0, x - size / 2.0) + frame * 0.8;
        line[static_cast<std::size_t>(x)] =
            static_cast<GifPixelType>(128 + 127 * std::sin(angle * 3));
      }
      EGifPutLine(gif, line.data(), size);
    }
  }
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
}

// A mono 16-bit WAV tone.
void writeWav(const fs::path& path, double seconds, double frequency) {
  const int rate = 22050;
  const auto samples = static_cast<std::uint32_t>(seconds * rate);
  std::vector<std::uint8_t> out;
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  putLE(out, 36 + samples * 2, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  putLE(out, 16, 4);
  putLE(out, 1, 2);
  putLE(out, 1, 2);
  putLE(out, rate, 4);
  putLE(out, rate * 2, 4);
  putLE(out, 2, 2);
  putLE(out, 16, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  putLE(out, samples * 2, 4);
  for (std::uint32_t i = 0; i < samples; ++i) {
    const double envelope = std::min(1.0, (samples - i) / 2000.0);
    const auto value =
        static_cast<std::int16_t>(8000 * envelope * std::sin(2 * M_PI * frequency * i / rate));
    putLE(out, static_cast<std::uint16_t>(value), 2);
  }
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
}

nlohmann::json item(const std::string& file, const std::string& extension,
                    const std::string& caption, int position) {
  return {{"File", file},
          {"Extension", extension},
          {"CaptionText", caption},
          {"CaptionPosition", position},
          {"CaptionColor", 0x00FFFFFF},
          {"CaptionBackColor", 0x00402000},
          {"CaptionX", 20},
          {"CaptionY", 20},
          {"CaptionFontSize", 18},
          {"CaptionFontStyle", 2},
          {"CaptionAntialias", 1},
          {"CaptionShadow", 1},
          {"CaptionTransparent", 0},
          {"ItemStretch", -1},
          {"ItemEffectSpeed", -1}};
}

}  // namespace

constexpr const char* Usage =
    "Usage: glimmer-demo-media FOLDER\n"
    "Writes the demo saver's media (pictures, an animated GIF, a Flash movie, a mask, a logo, a\n"
    "sound) and its manifest.json into FOLDER.\n";

int main(int argc, char** argv) {
  // An option is never taken for a folder to write into.
  const std::string_view argument = argc == 2 ? argv[1] : "";
  if (argument == "-h" || argument == "--help") {
    std::fputs(Usage, stdout);
    return 0;
  }
  if (argc != 2 || argument.empty() || argument.front() == '-') {
    std::fputs(Usage, stderr);
    return 2;
  }
  const fs::path folder = argv[1];
  fs::create_directories(folder);
  writeBmp(folder / "morning.bmp", 800, 600, landscape(0.2));
  writeBmp(folder / "evening.bmp", 800, 600, landscape(0.9));
  writeBmp(folder / "rings.bmp", 800, 600, rings(0.0));
  writeBmp(folder / "waves.bmp", 640, 480, rings(2.0));
  writeAnimatedGif(folder / "spinner.gif", 160, 6);
  // A still Flash movie: a night sky with a moon and three houses, zlib-compressed as nearly
  // every published movie is.
  glimmer::WriteSwfFile({.width = 320,
                         .height = 240,
                         .backgroundRgb = 0x102040,
                         .rectangles = {{240, 30, 40, 40, 0xF0E8C0},
                                        {30, 150, 70, 90, 0x804020},
                                        {120, 130, 80, 110, 0xA05030},
                                        {220, 160, 60, 80, 0x603018}},
                         .encoding = glimmer::SwfEncoding::Zlib},
                        folder / "night.swf");
  writeBmp(folder / "preview.bmp", 160, 120, landscape(0.5));
  writeBmp(folder / "mask.bmp", 800, 600, [](int x, int y) {
    const double inside = std::hypot((x - 400) / 380.0, (y - 300) / 280.0);
    const auto v = channel(inside < 1 ? 255 : 0);
    return Rgb{v, v, v};
  });
  writeBmp(folder / "logo.bmp", 140, 50, [](int x, int y) {
    if (std::hypot(x - 25.0, y - 25.0) < 20) return Rgb{255, 200, 0};
    if (x > 55 && x < 130 && y > 18 && y < 32) return Rgb{255, 255, 255};
    return Rgb{255, 0, 255};  // drawn transparent
  });
  writeWav(folder / "melody.wav", 3.0, 440.0);
  writeWav(folder / "chime.wav", 0.4, 880.0);

  nlohmann::json manifest;
  manifest["Trailer"] = {{"Seconds", 4},
                         {"DisplayOrder", 0},
                         {"Stretch", 0},
                         {"EffectSpeed", 4},
                         {"BackColor", 0x00301008},
                         {"BackColor2", 0x00A06020},
                         {"GradientStyle", 3},
                         {"Loop", true},
                         {"ExitMouseMove", true},
                         {"ExitMouseButton", true},
                         {"ExitKeyboard", true},
                         {"ExitESC", true},
                         {"LogoExt", ".bmp"},
                         {"LogoPosition", 4},
                         {"LogoOffsetX", 16},
                         {"LogoOffsetY", 16},
                         {"LogoTransparentColor", 0x00FF00FF},
                         {"AllowPresentation", true},
                         {"AllowWallpaperKey", true}};
  std::string effects;
  for (int effect = 1; effect <= 64; ++effect) effects.push_back(static_cast<char>(effect));
  manifest["Strings"] = {{"SaverName", "Glimmer Demo"},
                         {"AboutText", "A demo saver made from generated pictures."},
                         {"EffectSet", effects},
                         {"TranslationText", "Screen Saver\r\nClose=Close"}};
  manifest["Blocks"] = {{"Logo", "logo.bmp"}, {"Preview", "preview.bmp"}};
  auto items = nlohmann::json::array();
  items.push_back(item("morning.bmp", ".bmp", "Morning over the hills", 3));
  items.push_back(item("rings.bmp", ".bmp", "Rings\r\nwith a mask", 2));
  items.back()["MaskIndex"] = 0;
  items.push_back(item("spinner.gif", ".gif", "An animated GIF", 5));
  items.push_back(item("night.swf", ".swf", "", 0));
  items.back()["ItemSeconds"] = 5;
  items.back()["ItemStretch"] = 2;
  items.push_back(item("evening.bmp", ".bmp", "Evening", 4));
  items.back()["EnterSoundIndex"] = 0;
  items.push_back(item("waves.bmp", ".bmp", "", 0));
  items.back()["ImageFilter"] = 4;
  manifest["Items"] = items;
  manifest["Masks"] = {{{"File", "mask.bmp"}, {"Format", 0}}};
  manifest["EnterSounds"] = {{{"File", "chime.wav"}, {"Extension", ".wav"}}};
  manifest["Melodies"] = {{{"File", "melody.wav"}, {"Extension", ".WAV"}}};
  std::ofstream(folder / "manifest.json") << manifest.dump(2) << '\n';
  std::printf("demo media written to %s\n", folder.c_str());
  return 0;
}
