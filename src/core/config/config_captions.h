#pragma once

#include <string>
#include <string_view>

namespace glimmer {

// The English caption of each control of the configuration panel, keyed by the control's name;
// "&" marks the accelerator letter. Empty for a name the panel does not have. The translation
// keys (shorter for four controls) are the retitling table's (form_control_captions.h).
std::string ConfigCaption(std::string_view controlName);

}  // namespace glimmer
