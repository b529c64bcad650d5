#include <windows.h>

#include <algorithm>
#include <array>
#include <cwctype>
#include <optional>
#include <stdexcept>

#include "core/system/font_locator.h"
#include "platform/win32/registry_font_list.h"
#include "platform/win32/wide_text.h"

namespace glimmer {
namespace {

// Faces every Windows has, in the order a missing family falls back to them; the last ones are
// what Wine and other stand-ins install.
constexpr std::array<const wchar_t*, 6> FallbackFamilies{
    L"Arial", L"Tahoma", L"Segoe UI", L"Microsoft Sans Serif", L"Liberation Sans", L"DejaVu Sans"};

bool sameName(const std::wstring& a, const std::wstring& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

int styleDistance(const ListedFont& face, bool bold, bool italic) {
  return (face.bold != bold ? 2 : 0) + (face.italic != italic ? 1 : 0);
}

const ListedFont* closestFace(const std::vector<ListedFont>& fonts, const std::wstring& family,
                              bool bold, bool italic) {
  const ListedFont* best = nullptr;
  for (const ListedFont& face : fonts) {
    if (!sameName(face.family, family)) continue;
    if (best == nullptr || styleDistance(face, bold, italic) < styleDistance(*best, bold, italic))
      best = &face;
  }
  return best;
}

std::wstring systemFontFolder() {
  std::wstring folder(MAX_PATH, L'\0');
  const UINT length = ::GetWindowsDirectoryW(folder.data(), static_cast<UINT>(folder.size()));
  if (length == 0 || length >= folder.size()) return L"C:\\Windows\\Fonts\\";
  folder.resize(length);
  return folder + L"\\Fonts\\";
}

// The list names a file in the system's font folder by its name alone, or gives a full path
// (fonts installed for one user).
std::wstring fullPathOf(const std::wstring& file) {
  const bool absolute =
      file.size() > 2 && (file[1] == L':' || (file[0] == L'\\' && file[1] == L'\\'));
  return absolute ? file : systemFontFolder() + file;
}

bool exists(const std::wstring& path) {
  return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The registry's font lists are read once for the locator's life. FreeType opens the file the
// list names, so captions come out as on other systems with the same face.
class RegistryFontLocator : public FontLocator {
 public:
  RegistryFontLocator() : fonts_(readInstalledFonts()) {}

  LocatedFont locate(const std::string& family, bool bold, bool italic) override {
    if (!family.empty()) {
      if (auto found = usable(closestFace(fonts_, wideFromUtf8(family), bold, italic)))
        return *found;
    }
    for (const wchar_t* fallback : FallbackFamilies) {
      if (auto found = usable(closestFace(fonts_, fallback, bold, italic))) return *found;
    }
    for (const ListedFont& face : fonts_) {
      if (auto found = usable(&face)) return *found;
    }
    throw std::runtime_error("no font installed");
  }

 private:
  static std::optional<LocatedFont> usable(const ListedFont* face) {
    if (face == nullptr) return std::nullopt;
    const std::wstring path = fullPathOf(face->file);
    if (!exists(path)) return std::nullopt;
    return LocatedFont{utf8FromWide(path), face->index, face->bold, face->italic};
  }

  std::vector<ListedFont> fonts_;
};

}  // namespace

std::unique_ptr<FontLocator> makeSystemFontLocator() {
  return std::make_unique<RegistryFontLocator>();
}

}  // namespace glimmer
