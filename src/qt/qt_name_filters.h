#pragma once

#include <QStringList>
#include <vector>

#include "core/windows/file_dialog_filter.h"

namespace glimmer {

// The file types in QFileDialog's name-filter form "Label (pattern pattern)". Qt reads the
// patterns from the last parenthesised group and splits them at spaces, so the label's own
// group ("(*.mid;*.mp3;*wma;*.wav)") gives way to the filter's real patterns; each pattern keeps
// its exact form, so "*wma" still takes any name ending in wma.
QStringList qtNameFilters(const std::vector<FileTypeFilter>& filters);

}  // namespace glimmer
