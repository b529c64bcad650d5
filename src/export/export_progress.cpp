#include "export/export_progress.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace glimmer {
namespace {

constexpr int BarWidth = 30;

std::string seconds(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", value);
  return text;
}

}  // namespace

ExportProgress::ExportProgress(std::ostream& out, bool terminal,
                               std::optional<std::uint64_t> totalMs)
    : out_(out), terminal_(terminal), total_(totalMs) {}

void ExportProgress::update(std::uint64_t virtualMs) {
  const auto now = std::chrono::steady_clock::now();
  const auto interval = terminal_ ? std::chrono::milliseconds(200) : std::chrono::seconds(5);
  if (now - lastDrawn_ < interval) return;
  lastDrawn_ = now;
  draw(virtualMs);
}

void ExportProgress::note(const std::string& text) {
  if (terminal_) out_ << "\r\033[K";
  out_ << text << '\n';
  out_.flush();
}

void ExportProgress::done(std::uint64_t virtualMs) {
  draw(virtualMs);
  if (terminal_) out_ << '\n';
  out_.flush();
}

void ExportProgress::draw(std::uint64_t virtualMs) {
  const double elapsed =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  const double shown = static_cast<double>(virtualMs) / 1000.0;
  std::string line = "exported " + seconds(shown);
  if (total_ && *total_ > 0) {
    const double total = static_cast<double>(*total_) / 1000.0;
    const double part = std::clamp(shown / total, 0.0, 1.0);
    const int filled = static_cast<int>(part * BarWidth);
    if (terminal_) {
      std::string bar(static_cast<std::size_t>(BarWidth + 3), '.');
      bar.front() = '[';
      bar.replace(1, static_cast<std::size_t>(filled), static_cast<std::size_t>(filled), '#');
      bar.replace(bar.size() - 2, 2, "] ");
      line.insert(0, bar);
    }
    line += " of " + seconds(total);
    if (part > 0 && part < 1) line += ", about " + seconds(elapsed * (1 - part) / part) + " left";
  }
  line += " (" + seconds(elapsed) + " real)";
  if (terminal_)
    out_ << '\r' << line << "\033[K";
  else
    out_ << "glimmer: " << line << '\n';
  out_.flush();
}

}  // namespace glimmer
