#include "tools/glimmer-pack/lib/saver_name_slot.h"

#include <algorithm>

#include "core/text/codepage1252.h"
#include "core/text/utf8.h"

namespace glimmer::pack {
namespace {

void appendUtf16Unit(std::vector<std::uint8_t>& out, char16_t unit) {
  out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
  out.push_back(static_cast<std::uint8_t>(unit >> 8));
}

// A string table entry as windres stores it: the length in UTF-16 units, then the units.
std::vector<std::uint8_t> stringTableEntry(std::u16string_view text) {
  std::vector<std::uint8_t> entry;
  appendUtf16Unit(entry, static_cast<char16_t>(text.size()));
  for (char16_t unit : text) appendUtf16Unit(entry, unit);
  return entry;
}

// Every Windows-1252 character lies in the Basic Multilingual Plane: one UTF-16 unit each.
std::u16string nameInSlot(std::string_view saverName) {
  std::u16string name;
  for (char32_t codePoint : decodeUtf8Lenient(decodeWindows1252(saverName))) {
    if (name.size() == SaverNameSlotLength) break;
    name.push_back(static_cast<char16_t>(codePoint));
  }
  return name;
}

}  // namespace

bool writeSaverNameSlot(std::vector<std::uint8_t>& runtime, std::string_view saverName,
                        std::string_view slotFiller) {
  const std::u16string filler(slotFiller.begin(), slotFiller.end());
  const auto slot = stringTableEntry(filler);
  const auto found = std::search(runtime.begin(), runtime.end(), slot.begin(), slot.end());
  if (found == runtime.end()) return false;
  // The shorter entry is followed by zeros: they read as the empty strings that follow string 1
  // in its block, so the table stays well formed.
  auto entry = stringTableEntry(nameInSlot(saverName));
  entry.resize(slot.size(), 0);
  std::ranges::copy(entry, found);
  return true;
}

}  // namespace glimmer::pack
