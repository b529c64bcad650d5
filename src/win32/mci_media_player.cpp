#include "win32/mci_media_player.h"

// mmsystem.h needs the types of windows.h before it.
// clang-format off
#include <windows.h>
#include <mmsystem.h>
// clang-format on

#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>
#include <utility>

#include "platform/win32/wide_text.h"
#include "win32/mci_device_type.h"
#include "win32/win32_movie_panel.h"

namespace glimmer {
namespace {

constexpr UINT DeferredReport = WM_APP + 1;
constexpr UINT ReplyLength = 128;

std::wstring windowHandleText(HWND window) {
  return std::to_wstring(reinterpret_cast<std::uintptr_t>(window));
}

std::string errorText(MCIERROR error) {
  std::array<wchar_t, 256> text{};
  if (!::mciGetErrorStringW(error, text.data(), static_cast<UINT>(text.size())))
    return "media control error " + std::to_string(error);
  return utf8FromWide(text.data());
}

// Keeps the device type's driver module loaded for the rest of the process. Wine's drivers end
// an asynchronous play on a thread of their own that still runs the driver's code for a moment
// after the device reports it stopped; a close right then unloaded the driver under that thread
// and the process crashed (an enter sound closed just after it began, under load). The driver
// is the one the system itself chooses for the type, named in the registry.
void keepDriverLoaded(const std::wstring& deviceType) {
  std::array<wchar_t, MAX_PATH> driver{};
  DWORD bytes = sizeof(driver);
  if (::RegGetValueW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\MCI32",
                     deviceType.c_str(), RRF_RT_REG_SZ, nullptr, driver.data(),
                     &bytes) != ERROR_SUCCESS) {
    return;
  }
  HMODULE module = nullptr;
  ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN, driver.data(), &module);
}

}  // namespace

MediaResult mediaResultOfNotice(WPARAM flags) {
  switch (flags) {
    case MCI_NOTIFY_SUCCESSFUL:
      return MediaResult::Successful;
    case MCI_NOTIFY_SUPERSEDED:
      return MediaResult::Superseded;
    case MCI_NOTIFY_ABORTED:
      return MediaResult::Aborted;
    default:
      return MediaResult::Failure;
  }
}

MciMediaPlayer::MciMediaPlayer(std::wstring alias, std::function<void()> completed)
    : alias_(std::move(alias)),
      completed_(std::move(completed)),
      reports_([this](UINT, WPARAM result, LPARAM) { return deliverReport(result); },
               DeferredReport, DeferredReport) {}

MciMediaPlayer::~MciMediaPlayer() {
  // No report may reach a player that is gone: its windows go with it.
  notifying_ = false;
  if (open_) ::mciSendStringW((L"close " + alias_).c_str(), nullptr, 0, nullptr);
}

void MciMediaPlayer::open(const std::filesystem::path& file) {
  takeNotify();
  closeDevice();
  fileName_ = file;
  const auto type = mciDeviceTypeFor(file);
  if (!type) throw MediaError("no media device plays " + file.string());
  send(L"open \"" + file.wstring() + L"\" type " + *type + L" alias " + alias_);
  open_ = true;
  keepDriverLoaded(*type);
}

void MciMediaPlayer::close() {
  takeNotify();
  closeDevice();
}

void MciMediaPlayer::play() {
  const bool notify = takeNotify();
  if (!open_) throw MediaError("nothing is open");
  if (notifying_) reportLater(MediaResult::Superseded);
  notifying_ = false;
  if (autoRewind_) rewindWhenAtEnd();
  if (!notify) {
    send(L"play " + alias_);
    return;
  }
  // The previous play's window goes, and with it any notice it might still get.
  notices_ = std::make_unique<MessageWindow>(
      [this](UINT, WPARAM flags, LPARAM) {
        noticeArrived(flags);
        return LRESULT{0};
      },
      MM_MCINOTIFY, MM_MCINOTIFY);
  send(L"play " + alias_ + L" notify", notices_->handle());
  notifying_ = true;
}

void MciMediaPlayer::setVolume(int volume) {
  if (!open_) throw MediaError("nothing is open");
  send(L"setaudio " + alias_ + L" volume to " + std::to_wstring(std::clamp(volume, 0, 1000)));
}

Rect MciMediaPlayer::displayRect() const {
  if (!open_) return {};
  try {
    std::wistringstream reply(send(L"where " + alias_ + L" source"));
    int left = 0, top = 0, width = 0, height = 0;
    if (!(reply >> left >> top >> width >> height) || width <= 0 || height <= 0) return {};
    return {0, 0, width, height};
  } catch (const MediaError&) {
    // A sound device has no picture.
    return {};
  }
}

void MciMediaPlayer::setDisplay(MoviePanel* panel) {
  auto* win32Panel = dynamic_cast<Win32MoviePanel*>(panel);
  if (win32Panel == nullptr) {
    // Back to the device's own (hidden) window; a device without a picture has nothing to move.
    if (open_) {
      try {
        send(L"window " + alias_ + L" handle default");
      } catch (const MediaError&) {
      }
    }
    return;
  }
  if (!open_) throw MediaError("nothing is open");
  send(L"window " + alias_ + L" handle " + windowHandleText(win32Panel->handle()));
}

void MciMediaPlayer::setDisplayRect(const Rect& rect) {
  if (!open_) throw MediaError("nothing is open");
  send(L"put " + alias_ + L" destination at " + std::to_wstring(rect.left) + L" " +
       std::to_wstring(rect.top) + L" " + std::to_wstring(rect.width()) + L" " +
       std::to_wstring(rect.height()));
}

// In the device's own time format (frames for a video device); only its change matters.
std::optional<std::int64_t> MciMediaPlayer::playPosition() const {
  if (!open_) return std::nullopt;
  try {
    return std::stoll(send(L"status " + alias_ + L" position"));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool MciMediaPlayer::takeNotify() {
  return std::exchange(notify_, true);
}

void MciMediaPlayer::closeDevice() {
  if (!open_) return;
  if (notifying_) reportLater(MediaResult::Aborted);
  notifying_ = false;
  open_ = false;
  ::mciSendStringW((L"close " + alias_).c_str(), nullptr, 0, nullptr);
  notices_.reset();
}

// A play from the end would end at once: a finished play starts again from the beginning.
void MciMediaPlayer::rewindWhenAtEnd() {
  try {
    const std::wstring position = send(L"status " + alias_ + L" position");
    const std::wstring length = send(L"status " + alias_ + L" length");
    if (!length.empty() && position == length) send(L"seek " + alias_ + L" to start");
  } catch (const MediaError&) {
    // The play goes on from where the device stands.
  }
}

std::wstring MciMediaPlayer::send(const std::wstring& command, HWND noticeWindow) const {
  std::array<wchar_t, ReplyLength> reply{};
  const MCIERROR error = ::mciSendStringW(command.c_str(), reply.data(),
                                          static_cast<UINT>(reply.size()), noticeWindow);
  if (error != 0) throw MediaError(errorText(error));
  return reply.data();
}

// The report goes through the player's lasting window: the handler may close the device and
// play another file, which replaces the window this notice came to.
void MciMediaPlayer::noticeArrived(WPARAM flags) {
  if (!std::exchange(notifying_, false)) return;
  reportLater(mediaResultOfNotice(flags));
}

// A play cut short reports from the message loop, as a device's notice would arrive.
void MciMediaPlayer::reportLater(MediaResult result) {
  ::PostMessageW(reports_.handle(), DeferredReport, static_cast<WPARAM>(result), 0);
}

LRESULT MciMediaPlayer::deliverReport(WPARAM result) {
  lastResult_ = static_cast<MediaResult>(result);
  if (completed_) completed_();
  return 0;
}

}  // namespace glimmer
