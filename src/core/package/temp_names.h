#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace glimmer {

// Makes a temporary file name from a fixed prefix and an extension taken from the package, such
// that the result is one plain file name inside the temporary folder: separators, control
// characters and bytes outside ASCII become "_", ".." cannot form, and a name made only of dots
// gets a leading "_". Ordinary extensions such as ".JPG" or ".MPEG" stay as they are.
std::string safeTempFileName(std::string_view prefix, std::string_view extension);

// The temporary folder (ending with a separator) joined with a safe name.
std::filesystem::path tempFilePath(const std::string& folder, std::string_view prefix,
                                   std::string_view extension);

}  // namespace glimmer
