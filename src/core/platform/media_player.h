#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "core/graphics/rect.h"

namespace glimmer {

class MoviePanel;

// How a play ended, as the last completion report gave it. A player that has reported nothing
// yet holds Successful.
enum class MediaResult { Successful, Superseded, Aborted, Failure };

class MediaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One media device of the main window (melodies, enter sounds, videos), opened by file; the kind
// of device follows from the file's extension. Lives on the UI thread.
class MediaPlayer {
 public:
  virtual ~MediaPlayer() = default;

  // Throws MediaError when no device can open the file.
  virtual void open(const std::filesystem::path& file) = 0;
  // Does nothing when nothing is open. A play that still runs ends with the result Aborted.
  virtual void close() = 0;
  // Plays from the current position. Unless the completion switch was turned off before this
  // command, the end of play is reported later, on the UI thread, through the handler the player
  // was made with; a play that replaces one still reporting ends that one as Superseded.
  // Throws MediaError when the device cannot play.
  virtual void play() = 0;
  // The completion switch for the next command.
  virtual void setNotify(bool notify) = 0;
  virtual MediaResult lastResult() const = 0;
  // The file opened last (empty before the first open).
  virtual const std::filesystem::path& fileName() const = 0;

  // 0 is silent, 1000 is the device's full volume.
  virtual void setVolume(int volume) = 0;
  // A finished play goes back to the start, so that the next play begins there.
  virtual void setAutoRewind(bool rewind) = 0;
  // The video's natural rectangle (0, 0, width, height); empty for sound.
  virtual Rect displayRect() const = 0;
  // Where a video shows: a panel of the main window (nullptr: nowhere), and the part of it.
  virtual void setDisplay(MoviePanel* panel) = 0;
  virtual void setDisplayRect(const Rect& rect) = 0;
  // A player that learns the video's natural size only while it loads runs `handler` on the UI
  // thread each time displayRect() changes after open. A player that knows it at open (or never)
  // keeps this default and never calls it.
  virtual void setDisplaySizeHandler(std::function<void()> handler) { (void)handler; }
  // Where the open play stands, in any unit that grows while it plays (milliseconds, frames).
  // A player that cannot tell keeps this default, and its plays are never judged stalled.
  virtual std::optional<std::int64_t> playPosition() const { return std::nullopt; }
};

class MediaPlayerFactory {
 public:
  virtual ~MediaPlayerFactory() = default;
  // `completed` runs on the UI thread after each completion report, with lastResult() set; an
  // empty one (a player nobody follows, such as the playlist editor's preview) is never called.
  virtual std::unique_ptr<MediaPlayer> createPlayer(std::function<void()> completed) = 0;
};

}  // namespace glimmer
