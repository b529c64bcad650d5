#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace glimmer {

// How far an export has got: on a terminal a bar redrawn in place with the virtual time and the
// time left; elsewhere a plain line every few seconds of real time.
class ExportProgress {
 public:
  ExportProgress(std::ostream& out, bool terminal, std::optional<std::uint64_t> totalMs);

  void update(std::uint64_t virtualMs);
  void setTotal(std::uint64_t totalMs) { total_ = totalMs; }
  // A line of its own, not into the bar.
  void note(const std::string& text);
  // The last state, and the end of the bar's line.
  void done(std::uint64_t virtualMs);

 private:
  void draw(std::uint64_t virtualMs);

  std::ostream& out_;
  bool terminal_;
  std::optional<std::uint64_t> total_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point lastDrawn_{};
};

}  // namespace glimmer
