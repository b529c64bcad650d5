#pragma once

#include <string_view>

namespace glimmer {

// The English caption of each control of the configuration panel, keyed by the control's name;
// "&" marks the accelerator letter. These are the keys of the package's translation table.
// Empty for a name the panel does not have.
std::string_view ConfigCaption(std::string_view controlName);

}  // namespace glimmer
