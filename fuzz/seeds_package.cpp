// Writes packages made by the package writer as seeds for fuzz_package.
#include <filesystem>
#include <fstream>
#include <string>

#include "core/package/package_writer.h"

namespace {

using namespace glimmer;

Bytes bytesOf(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

void write(const std::filesystem::path& path, const PackageContents& contents) {
  const Bytes bytes = buildSaverPackage(contents);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 1;
  const auto folder = std::filesystem::path(argv[1]) / "fuzz_package";
  std::filesystem::create_directories(folder);

  write(folder / "empty.scr", PackageContents{});

  PackageContents full;
  full.executable = bytesOf("MZ program");
  full.strings.SaverName = "Seed";
  full.strings.TranslationText = "Screen Saver\r\nClose=Zu\r\n\r\nOther\r\nA=B";
  full.logo = bytesOf("logo logo logo logo");
  full.preview = bytesOf("BM preview");
  for (int i = 0; i < 3; ++i) {
    EmbeddedEntry<TItemRecord> item;
    item.record.Extension = i == 0 ? ".MPEG" : ".JPG";
    item.record.CaptionText = "caption " + std::to_string(i);
    item.data = bytesOf(std::string(200 + i * 50, static_cast<char>('a' + i)));
    item.pack = i != 1;
    full.items.push_back(item);
  }
  EmbeddedEntry<TMaskRecord> mask;
  mask.data = bytesOf("mask bytes");
  full.masks.push_back(mask);
  EmbeddedEntry<TEnterSoundRecord> sound;
  sound.record.Extension = ".wav";
  sound.data = bytesOf("RIFF");
  full.enterSounds.push_back(sound);
  EmbeddedEntry<TMelodyRecord> melody;
  melody.record.Extension = ".MID";
  melody.data = bytesOf("MThd melody");
  full.melodies.push_back(melody);
  write(folder / "full.scr", full);
  return 0;
}
