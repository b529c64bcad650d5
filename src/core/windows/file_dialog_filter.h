#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glimmer {

// One choice of a file-open dialog's type list: what the user reads, and the name patterns it
// lets through ("*" any run of characters, "?" one character, letter case ignored).
struct FileTypeFilter {
  std::string label;
  std::vector<std::string> patterns;
  bool operator==(const FileTypeFilter&) const = default;
};

// The file types the playlist editor offers. "*wma" has no dot on purpose: it takes any name
// that ends in wma.
inline constexpr std::string_view OpenMelodyFilter =
    "Audio Files (*.mid;*.mp3;*wma;*.wav)|*.wav;*.mid;*.mp3;*wma|MIDI Files (*.mid)|*.mid|"
    "MP3 Files (*.mp3)|*.mp3|Wave Files (*.wav)|*.wav|Windows Media Audio (*wma)|*wma";

// Splits a filter string of "label|pattern;pattern|label|pattern..." pairs. A label without its
// pattern part is dropped; empty patterns are left out.
std::vector<FileTypeFilter> parseFileDialogFilter(std::string_view filter);

// Whether a file name (without folder) passes one pattern, as the file dialog decides it.
bool matchesFilePattern(std::string_view name, std::string_view pattern);
bool matchesFileTypeFilter(std::string_view name, const FileTypeFilter& filter);

}  // namespace glimmer
