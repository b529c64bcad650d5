#include "platform/win32/registry_font_list.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>

namespace glimmer {
namespace {

constexpr const wchar_t* FontListKey = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";

bool endsWith(const std::wstring& text, const std::wstring& end) {
  return text.size() >= end.size() &&
         std::equal(end.rbegin(), end.rend(), text.rbegin(),
                    [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); });
}

// FreeType draws outline fonts; the bitmap (.fon) fonts of the list are left out.
bool isScalableFile(const std::wstring& file) {
  return endsWith(file, L".ttf") || endsWith(file, L".ttc") || endsWith(file, L".otf");
}

std::wstring trimmed(std::wstring text) {
  while (!text.empty() && text.back() == L' ') text.pop_back();
  while (!text.empty() && text.front() == L' ') text.erase(text.begin());
  return text;
}

// Takes a trailing style word off the face name, noting it.
bool takeStyleWord(std::wstring& name, const std::wstring& word) {
  if (!endsWith(name, L" " + word)) return false;
  name = trimmed(name.substr(0, name.size() - word.size() - 1));
  return true;
}

ListedFont faceFromName(std::wstring name, const std::wstring& file, long index) {
  ListedFont face;
  face.file = file;
  face.index = index;
  for (bool changed = true; changed;) {
    changed = false;
    if (takeStyleWord(name, L"Bold")) changed = face.bold = true;
    if (takeStyleWord(name, L"Italic") || takeStyleWord(name, L"Oblique"))
      changed = face.italic = true;
    if (takeStyleWord(name, L"Regular")) changed = true;
  }
  face.family = name;
  return face;
}

void readFontList(HKEY root, std::vector<ListedFont>& fonts) {
  HKEY key = nullptr;
  if (::RegOpenKeyExW(root, FontListKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return;
  for (DWORD index = 0;; ++index) {
    wchar_t name[512];
    wchar_t data[1024];
    DWORD nameLength = std::size(name);
    DWORD dataBytes = sizeof(data) - sizeof(wchar_t);
    DWORD type = 0;
    const LONG result = ::RegEnumValueW(key, index, name, &nameLength, nullptr, &type,
                                        reinterpret_cast<BYTE*>(data), &dataBytes);
    if (result == ERROR_NO_MORE_ITEMS) break;
    if (result != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) continue;
    data[dataBytes / sizeof(wchar_t)] = L'\0';
    for (ListedFont& face : parseFontListEntry(std::wstring(name, nameLength), data))
      fonts.push_back(std::move(face));
  }
  ::RegCloseKey(key);
}

}  // namespace

std::vector<ListedFont> parseFontListEntry(const std::wstring& name, const std::wstring& file) {
  std::vector<ListedFont> faces;
  if (!isScalableFile(file)) return faces;
  std::wstring names = name;
  const auto kind = names.rfind(L" (");
  if (kind != std::wstring::npos && names.back() == L')') names.resize(kind);
  long index = 0;
  for (std::size_t start = 0; start <= names.size(); ++index) {
    const auto end = std::min(names.find(L" & ", start), names.size());
    const std::wstring one = trimmed(names.substr(start, end - start));
    if (!one.empty()) faces.push_back(faceFromName(one, file, index));
    start = end + 3;
  }
  return faces;
}

std::vector<ListedFont> readInstalledFonts() {
  std::vector<ListedFont> fonts;
  readFontList(HKEY_CURRENT_USER, fonts);
  readFontList(HKEY_LOCAL_MACHINE, fonts);
  return fonts;
}

}  // namespace glimmer
