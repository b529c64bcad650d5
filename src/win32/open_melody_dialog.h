#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

#include "core/windows/file_dialog_filter.h"

namespace glimmer {

// The file types in the filter form of the system's file-open dialog: label and patterns, each
// ended by a NUL, the whole ended by one more. The patterns stay exactly as given, joined by
// ";": the dialog matches each against the whole name as the pattern matcher of the file types
// does, so "*wma" still takes any name ending in wma, with or without a dot.
std::wstring win32FileFilter(const std::vector<FileTypeFilter>& filters);

// The files of the dialog's answer with several files allowed: either one full path, or the
// folder followed by each chosen name, each ended by a NUL and the whole by an empty string.
// Nothing past `size` characters is read.
std::vector<std::wstring> chosenFilePaths(const wchar_t* answer, std::size_t size);

// btnMelodyAddClick's dialog: several files at once, no read-only check box, resizable, the
// melody file types, opening in `folder` when one is given. Returns full paths (UTF-8) in the
// dialog's order, none when cancelled.
std::vector<std::string> chooseMelodyFiles(HWND owner, const std::string& folder);

}  // namespace glimmer
