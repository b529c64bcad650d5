#include "headless/headless_services.h"

#include <iostream>

#include "core/package/temp_folder.h"

namespace glimmer {

void HeadlessMessageBoxes::showError(std::string_view caption, std::string_view text) {
  std::cerr << caption << ": " << text << '\n';
  log_.write("message_box", {{"caption", std::string(caption)}, {"text", std::string(text)}});
}

void HeadlessShell::startProgram(const std::filesystem::path& program,
                                 const std::vector<std::string>& arguments) {
  log_.write("program_started", {{"program", program.string()}, {"arguments", arguments}});
}

std::filesystem::path HeadlessWallpaper::wallpaperFile() {
  return wallpaperFileIn(GetTempFolder());
}

void HeadlessDesktop::CaptureDesktop(Bitmap32& surface) {
  for (int y = 0; y < surface.height(); ++y) {
    for (int x = 0; x < surface.width(); ++x) {
      const auto shade = static_cast<Pixel32>(0x30 + ((x / 32 + y / 32) % 2) * 0x10);
      surface.row(y)[x] = 0xFF000000u | (shade << 16) | (shade << 8) | (shade + 0x20);
    }
  }
}

}  // namespace glimmer
