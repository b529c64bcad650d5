#pragma once

#include <ostream>
#include <string>

#include "export/export_options.h"

namespace glimmer {

class TerminationSignals;

// Renders the saver as a headless run does and writes the video file: first under a temporary
// name beside it, renamed once complete. An export stopped by a signal or an error leaves
// neither. Returns the process exit status; `messages` gets the progress and the notes.
int runExport(const ExportOptions& options, const std::string& programPath,
              const TerminationSignals* signals, std::ostream& messages, bool terminal);

}  // namespace glimmer
