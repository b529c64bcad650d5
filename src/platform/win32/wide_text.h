#pragma once

#include <string>
#include <string_view>

namespace glimmer {

// Paths and names travel through core as UTF-8; every Win32 call takes them as UTF-16.
std::wstring wideFromUtf8(std::string_view text);
std::string utf8FromWide(std::wstring_view text);

// The system's message for an error code, for the texts of exceptions.
std::string systemErrorText(unsigned long error);

}  // namespace glimmer
