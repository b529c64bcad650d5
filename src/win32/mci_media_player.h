#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/platform/media_player.h"
#include "win32/message_window.h"

namespace glimmer {

// One device of the media control interface, opened by file under an alias of its own and driven
// by its string commands. Each play that asks for a report gets a fresh message-only window for
// the device's notice: the interface hands a closed device's number to the next one it opens, so
// a late notice of a closed play could otherwise end the play that followed it. A play cut short
// here (closed, or replaced by another play) is reported by the player itself. Every report
// reaches the handler later, from the message loop, through a window that lasts as long as the
// player, so that the handler may close the device and play another file. Lives on the UI thread.
class MciMediaPlayer final : public MediaPlayer {
 public:
  MciMediaPlayer(std::wstring alias, std::function<void()> completed);
  ~MciMediaPlayer() override;
  MciMediaPlayer(const MciMediaPlayer&) = delete;
  MciMediaPlayer& operator=(const MciMediaPlayer&) = delete;

  void open(const std::filesystem::path& file) override;
  void close() override;
  void play() override;
  void setNotify(bool notify) override { notify_ = notify; }
  MediaResult lastResult() const override { return lastResult_; }
  const std::filesystem::path& fileName() const override { return fileName_; }
  void setVolume(int volume) override;
  void setAutoRewind(bool rewind) override { autoRewind_ = rewind; }
  Rect displayRect() const override;
  void setDisplay(MoviePanel* panel) override;
  void setDisplayRect(const Rect& rect) override;
  std::optional<std::int64_t> playPosition() const override;

 private:
  bool takeNotify();
  void closeDevice();
  void rewindWhenAtEnd();
  // Throws MediaError with the interface's own text when the device refuses the command.
  std::wstring send(const std::wstring& command, HWND noticeWindow = nullptr) const;
  void noticeArrived(WPARAM flags);
  void reportLater(MediaResult result);
  LRESULT deliverReport(WPARAM result);

  std::wstring alias_;
  std::function<void()> completed_;
  MessageWindow reports_;
  std::unique_ptr<MessageWindow> notices_;
  std::filesystem::path fileName_;
  MediaResult lastResult_ = MediaResult::Successful;
  bool open_ = false;
  bool notifying_ = false;
  bool notify_ = true;
  bool autoRewind_ = false;
};

// The result a notice of the media control interface carries (its MCI_NOTIFY_ flags).
MediaResult mediaResultOfNotice(WPARAM flags);

}  // namespace glimmer
