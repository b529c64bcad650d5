#pragma once

#include <string>
#include <vector>

namespace glimmer {

// One face of the system's font list: "Arial Bold Italic (TrueType)" = "arialbi.ttf" becomes
// family "Arial", bold, italic, in that file. A collection, "Cambria & Cambria Math (TrueType)",
// gives one face per name with its index in the file.
struct ListedFont {
  std::wstring family;
  std::wstring file;  // as the list has it: a name in the system's font folder or a full path
  long index = 0;
  bool bold = false;
  bool italic = false;
};

std::vector<ListedFont> parseFontListEntry(const std::wstring& name, const std::wstring& file);

// The scalable faces installed for every user and for this user, from the registry's font lists.
std::vector<ListedFont> readInstalledFonts();

}  // namespace glimmer
