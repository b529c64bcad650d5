#include "core/app/run_mode.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace glimmer {

namespace {

char upperAscii(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

template <typename Number>
std::optional<Number> parseNumber(std::string_view text, int base) {
  if (text.empty() || !std::isxdigit(static_cast<unsigned char>(text.front()))) return std::nullopt;
  Number value{};
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value, base);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

bool hasHexPrefix(std::string_view text) {
  return text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

// Window handles of the Windows host arrive as plain decimal numbers; an X window id given to
// /p is as often written in hex with "0x", as xwininfo and xscreensaver print it.
std::optional<std::uint64_t> parseHostHandle(std::string_view text) {
  if (hasHexPrefix(text)) return parseNumber<std::uint64_t>(text.substr(2), 16);
  if (!text.empty() && !std::isdigit(static_cast<unsigned char>(text.front()))) return std::nullopt;
  return parseNumber<std::uint64_t>(text, 10);
}

// X window ids: xscreensaver writes them in hex with "0x"; decimal is accepted as well.
std::optional<std::uint64_t> parseXWindowId(std::string_view text) {
  std::optional<std::uint32_t> id;
  if (hasHexPrefix(text)) {
    id = parseNumber<std::uint32_t>(text.substr(2), 16);
  } else if (!text.empty() && std::isdigit(static_cast<unsigned char>(text.front()))) {
    id = parseNumber<std::uint32_t>(text, 10);
  }
  if (!id) return std::nullopt;
  return *id;
}

std::optional<int> parseEdge(std::string_view text) {
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return std::nullopt;
  auto edge = parseNumber<int>(text, 10);
  if (!edge || *edge < 1 || *edge > MaxWindowedEdge) return std::nullopt;
  return edge;
}

// The options of the Linux runtime, taken out of the argument list before the Windows host
// sees what is left.
struct LinuxOptions {
  std::optional<std::string> saverFile;
  std::optional<WindowedSize> windowed;
  std::optional<std::uint64_t> windowId;
  bool root = false;
  std::vector<std::string_view> hostArguments;
};

class OptionReader {
 public:
  explicit OptionReader(std::span<const std::string> arguments) : arguments_(arguments) {}

  LinuxOptions read() {
    LinuxOptions options;
    while (next_ < arguments_.size()) readOne(options);
    return options;
  }

 private:
  void readOne(LinuxOptions& options) {
    std::string_view argument = arguments_[next_++];
    if (argument == "-root" || argument == "--root") {
      options.root = true;
    } else if (auto windowId = windowIdOption(argument)) {
      setOnce(options.windowId, requireValue("-window-id", parseXWindowId(*windowId)),
              "-window-id");
    } else if (argument.starts_with("--file")) {
      auto path = inlineOrNextValue(argument, "--file");
      if (path.empty()) throw InvalidCommandLine("--file needs a file name");
      setOnce(options.saverFile, std::string(path), "--file");
    } else if (argument.starts_with("--windowed")) {
      auto size = inlineOrNextValue(argument, "--windowed");
      setOnce(options.windowed, requireValue("--windowed WxH", parseWindowedSize(size)),
              "--windowed");
    } else if (argument.starts_with("--")) {
      throw InvalidCommandLine("unknown option " + std::string(argument));
    } else {
      options.hostArguments.push_back(argument);
    }
  }

  // xscreensaver's hacks take their options with one dash; xscreensaver 6 and newer hosts write
  // them with two. The value may follow as the next argument or after "=".
  std::optional<std::string_view> windowIdOption(std::string_view argument) {
    for (std::string_view name : {"--window-id", "-window-id"}) {
      if (!argument.starts_with(name)) continue;
      if (argument.size() == name.size()) return value(argument);
      if (argument[name.size()] == '=') return argument.substr(name.size() + 1);
    }
    return std::nullopt;
  }

  // "--name VALUE" or "--name=VALUE"; any other continuation of the name is unknown.
  std::string_view inlineOrNextValue(std::string_view argument, std::string_view name) {
    if (argument.size() == name.size()) return value(argument);
    if (argument[name.size()] != '=') {
      throw InvalidCommandLine("unknown option " + std::string(argument));
    }
    return argument.substr(name.size() + 1);
  }

  std::string_view value(std::string_view option) {
    if (next_ >= arguments_.size())
      throw InvalidCommandLine(std::string(option) + " needs a value");
    return arguments_[next_++];
  }

  template <typename T>
  static T requireValue(std::string_view option, std::optional<T> parsed) {
    if (!parsed) throw InvalidCommandLine("unreadable value for " + std::string(option));
    return *parsed;
  }

  template <typename T>
  static void setOnce(std::optional<T>& slot, T value, std::string_view option) {
    if (slot) throw InvalidCommandLine(std::string(option) + " given twice");
    slot = std::move(value);
  }

  std::span<const std::string> arguments_;
  std::size_t next_ = 0;
};

char hostLetterOf(const std::vector<std::string_view>& hostArguments) {
  if (hostArguments.empty() || hostArguments.front().size() < 2) return '\0';
  return upperAscii(hostArguments.front()[1]);
}

// "/c:4711": the number after the host letter's colon.
std::optional<std::uint64_t> ownerAfterColon(std::string_view argument) {
  if (argument.size() < 3 || argument[2] != ':') return std::nullopt;
  return parseHostHandle(argument.substr(3));
}

void applyHostLetter(RunMode& mode, const std::vector<std::string_view>& hostArguments) {
  std::optional<std::uint64_t> secondArgumentHandle;
  if (hostArguments.size() > 1) secondArgumentHandle = parseHostHandle(hostArguments[1]);
  switch (mode.hostLetter) {
    case 'S':
      mode.role = RunRole::FullScreen;
      break;
    case 'P':
      mode.role = RunRole::Preview;
      mode.targetWindow = secondArgumentHandle;
      break;
    case 'A':
      mode.role = RunRole::PasswordChange;
      mode.targetWindow = secondArgumentHandle.value_or(0);
      break;
    case 'C':
      // The Screen Saver control panel names the dialog's owner after a colon ("/c:HWND").
      mode.role = RunRole::Configuration;
      mode.targetWindow = ownerAfterColon(hostArguments.front());
      if (!mode.targetWindow) mode.targetWindow = secondArgumentHandle;
      break;
    default:
      mode.role = RunRole::Configuration;
      break;
  }
}

void applyXScreenSaverOptions(RunMode& mode, const LinuxOptions& options,
                              std::optional<std::string_view> xscreensaverWindow) {
  if (options.windowed)
    throw InvalidCommandLine("--windowed cannot be combined with -root or -window-id");
  if (options.windowId) {
    mode.role = RunRole::Preview;
    mode.targetWindow = options.windowId;
    return;
  }
  mode.role = RunRole::FullScreen;
  mode.rootWindow = true;
  if (xscreensaverWindow && !xscreensaverWindow->empty()) {
    auto id = parseXWindowId(*xscreensaverWindow);
    if (!id) throw InvalidCommandLine("unreadable XSCREENSAVER_WINDOW");
    mode.targetWindow = id;
  }
}

}  // namespace

std::optional<WindowedSize> parseWindowedSize(std::string_view text) {
  auto separator = text.find_first_of("xX");
  if (separator == std::string_view::npos) return std::nullopt;
  auto width = parseEdge(text.substr(0, separator));
  auto height = parseEdge(text.substr(separator + 1));
  if (!width || !height) return std::nullopt;
  return WindowedSize{*width, *height};
}

bool hasPresentationExtension(std::string_view path) {
  auto nameStart = path.find_last_of("/\\");
  auto name = nameStart == std::string_view::npos ? path : path.substr(nameStart + 1);
  auto dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  auto extension = name.substr(dot);
  if (extension.size() != 4) return false;
  std::string upper;
  for (char c : extension) upper.push_back(upperAscii(c));
  return upper == ".EXE";
}

namespace {

bool presentsWhateverTheArguments(std::string_view programPath, OwnPackage ownPackage) {
  return ownPackage == OwnPackage::Appended && hasPresentationExtension(programPath);
}

}  // namespace

RunMode DecideRunMode(std::string_view programPath, std::span<const std::string> arguments,
                      std::optional<std::string_view> xscreensaverWindow, OwnPackage ownPackage) {
  RunMode mode;
  if (presentsWhateverTheArguments(programPath, ownPackage)) {
    mode.role = RunRole::Presentation;
    return mode;
  }
  LinuxOptions options = OptionReader(arguments).read();
  mode.saverFile = options.saverFile;
  mode.windowed = options.windowed;
  if (mode.saverFile && hasPresentationExtension(*mode.saverFile)) {
    mode.role = RunRole::Presentation;
    return mode;
  }
  if (options.root || options.windowId) {
    applyXScreenSaverOptions(mode, options, xscreensaverWindow);
    return mode;
  }
  mode.hostLetter = hostLetterOf(options.hostArguments);
  applyHostLetter(mode, options.hostArguments);
  if (mode.windowed) {
    mode.role = RunRole::FullScreen;
    mode.targetWindow.reset();
  }
  return mode;
}

InformationRequest informationRequest(std::string_view programPath,
                                      std::span<const std::string> arguments,
                                      OwnPackage ownPackage) {
  if (presentsWhateverTheArguments(programPath, ownPackage)) return InformationRequest::None;
  const auto given = [&](std::string_view option) {
    return std::ranges::find(arguments, option) != arguments.end();
  };
  if (given("--help") || given("-h"))
    return given("--headless") || given("--export") ? InformationRequest::None
                                                    : InformationRequest::Help;
  if (given("--version")) return InformationRequest::Version;
  return InformationRequest::None;
}

}  // namespace glimmer
