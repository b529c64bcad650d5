#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace glimmer {

// The role of a run, fixed once at start.
enum class RunRole {
  Configuration,
  FullScreen,
  Preview,
  PasswordChange,
  Presentation,
};

struct WindowedSize {
  int width = 0;
  int height = 0;
  constexpr bool operator==(const WindowedSize&) const = default;
};

// Largest edge accepted for --windowed, so a typo cannot ask for a gigantic window bitmap.
inline constexpr int MaxWindowedEdge = 16384;

struct RunMode {
  RunRole role = RunRole::Configuration;
  // The screen-saver host's letter: the first argument upper-cased, its first character dropped,
  // the next one kept ('\0' when there is none). The password check and the "C" configuration
  // depend on it later, not only on the role.
  char hostLetter = '\0';
  // Window to draw into: the preview's parent (/p, -window-id), the password dialog's owner (/a,
  // 0 when not a number), the configuration dialog's owner (/c:HWND, or /c HWND) or the
  // xscreensaver window given with -root. Absent: no parent.
  std::optional<std::uint64_t> targetWindow;
  // -root: full screen on the X root window (or on XSCREENSAVER_WINDOW when that is set).
  bool rootWindow = false;
  // --file: the package is read from this file instead of the program itself.
  std::optional<std::string> saverFile;
  // --windowed WxH: the slideshow runs in a normal window of this client size.
  std::optional<WindowedSize> windowed;

  bool SaverActive() const {
    return role == RunRole::FullScreen || role == RunRole::Preview || role == RunRole::Presentation;
  }
  bool PreviewMode() const { return role == RunRole::Preview; }
  bool PresentationMode() const { return role == RunRole::Presentation; }

  bool operator==(const RunMode&) const = default;
};

// A malformed option of our own (missing or unreadable value, conflicting display targets).
class InvalidCommandLine : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whether the program's own file carries a package (the one glimmer-pack appends to the runtime).
enum class OwnPackage { Appended, None };

// Decides the role from the program's own file name and the arguments (without the program name).
// A program with a package of its own whose extension is ".exe" (any case) ignores every argument
// and presents; the bare runtime, which carries none, reads its options whatever its name (it is
// glimmer.exe on Windows). A package file named with --file that ends in ".exe" presents too,
// though --file and --windowed still count there. Otherwise the xscreensaver options decide when
// present, then --windowed (the saver in a window), then the Windows host letter. The xscreensaver
// options are read with one dash or two
// (-root, --root, -window-id ID, --window-id=ID). `xscreensaverWindow` is the XSCREENSAVER_WINDOW
// variable, consulted only with -root, as xscreensaver does.
RunMode DecideRunMode(std::string_view programPath, std::span<const std::string> arguments,
                      std::optional<std::string_view> xscreensaverWindow = std::nullopt,
                      OwnPackage ownPackage = OwnPackage::Appended);

enum class InformationRequest { None, Help, Version };

// Whether the arguments ask only for the usage or the version. A presentation copy (by the rule
// above) ignores every argument and never asks; a headless run and an export answer --help
// themselves, with their own options. --help wins over --version.
InformationRequest informationRequest(std::string_view programPath,
                                      std::span<const std::string> arguments,
                                      OwnPackage ownPackage = OwnPackage::Appended);

// Reads WIDTHxHEIGHT with both edges 1 to MaxWindowedEdge; nothing when malformed.
std::optional<WindowedSize> parseWindowedSize(std::string_view text);

// True when the file name's extension, upper-cased, is ".EXE".
bool hasPresentationExtension(std::string_view path);

}  // namespace glimmer
