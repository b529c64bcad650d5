/*
 * Runs the system's file-open dialog for melody files and turns its answer into a list of paths.
 * One conversion stands on each side of the call: the file types are packed into a NUL-separated
 * filter on the way in, and the NUL-separated answer buffer is split on the way out.
 */
#include "win32/open_melody_dialog.h"

#include <commdlg.h>

#include <string_view>

#include "platform/win32/wide_text.h"
#include "win32/window_text.h"

namespace glimmer {
namespace {

// Room for many chosen files: the dialog fails the choice rather than cut it when it is short.
constexpr std::size_t AnswerSize = 64 * 1024;

}  // namespace

// Label "Music" with patterns *.mp3 and *.wma gives Music NUL *.mp3;*.wma NUL NUL.
std::wstring win32FileFilter(const std::vector<FileTypeFilter>& filters) {
  std::wstring filter;
  for (const FileTypeFilter& type : filters) {
    filter += wideText(type.label);
    filter += L'\0';
    for (std::size_t i = 0; i < type.patterns.size(); ++i) {
      if (i > 0) filter += L';';
      filter += wideText(type.patterns[i]);
    }
    filter += L'\0';
  }
  filter += L'\0';
  return filter;
}

// The answer C:\Songs NUL a.mp3 NUL b.mp3 NUL NUL gives C:\Songs\a.mp3 and C:\Songs\b.mp3. A
// single part is a full path already, and an empty buffer gives an empty list.
std::vector<std::wstring> chosenFilePaths(const wchar_t* answer, std::size_t size) {
  std::vector<std::wstring> parts;
  std::size_t start = 0;
  while (start < size && answer[start] != L'\0') {
    std::size_t end = start;
    while (end < size && answer[end] != L'\0') ++end;
    parts.emplace_back(answer + start, end - start);
    start = end + 1;
  }
  if (parts.size() <= 1) return parts;
  std::wstring folder = parts.front();
  if (folder.back() != L'\\') folder += L'\\';
  std::vector<std::wstring> paths;
  for (std::size_t i = 1; i < parts.size(); ++i) paths.push_back(folder + parts[i]);
  return paths;
}

std::vector<std::string> chooseMelodyFiles(HWND owner, const std::string& folder) {
  // The dialog structure holds bare pointers into these strings, so they must live until the call
  // returns.
  const std::wstring filter = win32FileFilter(parseFileDialogFilter(OpenMelodyFilter));
  const std::wstring initialFolder = wideFromUtf8(folder);
  std::wstring answer(AnswerSize, L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = answer.data();
  dialog.nMaxFile = static_cast<DWORD>(answer.size());
  dialog.lpstrInitialDir = initialFolder.empty() ? nullptr : initialFolder.c_str();
  dialog.Flags = OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING |
                 OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
  if (!::GetOpenFileNameW(&dialog)) return {};
  std::vector<std::string> files;
  for (const std::wstring& path : chosenFilePaths(answer.data(), answer.size()))
    files.push_back(utf8FromWide(path));
  return files;
}

}  // namespace glimmer
