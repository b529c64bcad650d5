/*
 * Keeps one optional table for the whole process; loading replaces it, freeing empties it, and
 * lookups fall back to the text itself while there is none.
 */
#include "core/package/translation.h"

#include <optional>

#include "core/package/translation_table.h"

namespace glimmer {
namespace {

std::optional<TranslationTable>& loadedTable() {
  static std::optional<TranslationTable> table;
  return table;
}

}  // namespace

void LoadTranslation(std::string_view tableText, std::string_view sectionName) {
  // Parsing finishes before the assignment, so a parse that throws leaves the earlier table in
  // place.
  loadedTable() = TranslationTable::parse(tableText, sectionName);
}

std::string TranslateText(std::string_view englishText) {
  const auto& table = loadedTable();
  return table ? table->translate(englishText) : std::string(englishText);
}

void FreeTranslation() {
  loadedTable().reset();
}

}  // namespace glimmer
