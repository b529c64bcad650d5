#pragma once

#include <cstdint>
#include <memory>

#include "core/platform/media_player.h"
#include "core/platform/movie_panel.h"
#include "core/platform/ui_dispatcher.h"
#include "headless/event_log.h"
#include "headless/headless_tap.h"
#include "headless/virtual_timers.h"

namespace glimmer {

// Players of a headless run: a play lasts the time the file's header gives (WAV, MIDI) or
// DefaultPlayMs, or what a tap that decodes the file knows, and ends on the virtual clock. Each
// player is numbered in the order it was made; its opens, plays, completions and closes appear in
// the event log.
class HeadlessMediaPlayers : public MediaPlayerFactory {
 public:
  HeadlessMediaPlayers(VirtualTimers& timers, UiDispatcher& ui, EventLog& log)
      : timers_(timers), ui_(ui), log_(log) {}

  std::unique_ptr<MediaPlayer> createPlayer(std::function<void()> completed) override;
  // Plays are also reported to `tap`, which may know the files' play times and picture sizes.
  void setTap(HeadlessTap* tap, const VirtualTickClock* clock) {
    tap_ = tap;
    clock_ = clock;
  }

 private:
  VirtualTimers& timers_;
  UiDispatcher& ui_;
  EventLog& log_;
  HeadlessTap* tap_ = nullptr;
  const VirtualTickClock* clock_ = nullptr;
  int made_ = 0;
};

// The movie panel of a headless run: its changes are logged and told to the tap; nothing is
// drawn.
class HeadlessMoviePanel : public MoviePanel {
 public:
  explicit HeadlessMoviePanel(EventLog& log) : log_(log) {}
  void setBounds(int left, int top, int width, int height) override;
  void show() override;
  void hide() override;
  void setEnabled(bool enabled) override;
  void setTap(HeadlessTap* tap, const VirtualTickClock* clock) {
    tap_ = tap;
    clock_ = clock;
  }

 private:
  void tell();

  EventLog& log_;
  HeadlessTap* tap_ = nullptr;
  const VirtualTickClock* clock_ = nullptr;
  PanelBounds bounds_;
  bool visible_ = false;
};

std::string mediaResultName(MediaResult result);

}  // namespace glimmer
