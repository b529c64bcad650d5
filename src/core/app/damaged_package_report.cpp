#include "core/app/damaged_package_report.h"

#include <optional>

#include "core/package/damaged_package.h"
#include "core/text/utf8.h"
#include "core/text/utf8_path.h"

namespace glimmer {
namespace {

// C0, DEL and C1 controls move a caption's text around or end it early in some title bars.
bool isControl(char32_t codePoint) {
  return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

bool isBlank(char32_t codePoint) {
  return codePoint == U' ' || codePoint == U'\u00A0';
}

constexpr char32_t Ellipsis = U'\u2026';

// The name's characters without controls; nothing when a byte is not UTF-8.
std::optional<std::u32string> printableCharacters(std::string_view name) {
  std::u32string kept;
  for (std::size_t pos = 0; pos < name.size();) {
    const auto codePoint = readUtf8(name, pos);
    if (!codePoint) return std::nullopt;
    if (!isControl(*codePoint)) kept.push_back(*codePoint);
  }
  return kept;
}

std::u32string trimmedBlanks(std::u32string text) {
  while (!text.empty() && isBlank(text.back())) text.pop_back();
  std::size_t first = 0;
  while (first < text.size() && isBlank(text[first])) ++first;
  return text.substr(first);
}

}  // namespace

std::string damagedPackageText(const std::filesystem::path& file, std::string_view reason) {
  std::string text(DamagedPackageMessage);
  text += "\r\n\r\nFile: ";
  text += utf8FromPath(file);
  text += "\r\nReason: ";
  text += reason;
  return text;
}

std::string packageCaption(std::string_view packageName, std::string_view fallback) {
  const auto characters = printableCharacters(packageName);
  if (!characters) return std::string(fallback);
  std::u32string caption = trimmedBlanks(*characters);
  if (caption.empty()) return std::string(fallback);
  if (caption.size() > MaxPackageCaptionLength) {
    caption = trimmedBlanks(caption.substr(0, MaxPackageCaptionLength - 1));
    caption.push_back(Ellipsis);
  }
  std::string out;
  for (const char32_t codePoint : caption) appendUtf8(out, codePoint);
  return out;
}

bool hostStartedRun(const RunMode& mode) {
  return mode.rootWindow || mode.role == RunRole::Preview;
}

}  // namespace glimmer
