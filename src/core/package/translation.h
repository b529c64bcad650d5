#pragma once

#include <string>
#include <string_view>

namespace glimmer {

inline constexpr std::string_view TranslationSection = "Screen Saver";

// The process-wide translation table. Lookups before LoadTranslation and after FreeTranslation
// return their key. Used from the UI thread only.
void LoadTranslation(std::string_view tableText, std::string_view sectionName);
std::string TranslateText(std::string_view englishText);
void FreeTranslation();

}  // namespace glimmer
