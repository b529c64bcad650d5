#pragma once

#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "core/platform/flash_player.h"
#include "qt/qt_movie_panel.h"

class QWebEngineProfile;
class QWebEngineView;

namespace glimmer {

class MovieSchemeHandler;
class SandboxedMoviePage;

// What the page last reported of the movie it was given.
struct RuffleMovieState {
  int serial = 0;  // which load the state belongs to
  bool failed = false;
  bool loaded = false;
  bool playing = false;
  std::optional<FlashMovieInfo> info;
};

// One web page with the Flash emulator, made once and reused for every movie: starting the web
// engine and compiling the emulator take seconds, switching movies in an open page a fraction of
// one. The page's view lives in `panel` and fills it; it shows only while a movie does. The page
// runs in a profile of its own that keeps nothing and reaches only the page's own origin, which
// holds the emulator's files and the current movie.
class RufflePage {
 public:
  RufflePage(QtMoviePanel& panel, const std::filesystem::path& runtimeFolder);
  ~RufflePage();
  RufflePage(const RufflePage&) = delete;
  RufflePage& operator=(const RufflePage&) = delete;

  // Starts `movie`; returns the serial its state will carry. Loads wait for the page itself.
  int load(const std::filesystem::path& movie);
  void play();
  void stop();
  const RuffleMovieState& state() const { return state_; }
  // A movie was loaded and not stopped since.
  bool busy() const { return busy_; }
  // Runs on the UI thread after every poll of the page's state.
  void onStateChanged(std::function<void()> changed) { changed_ = std::move(changed); }
  QWebEngineView& view() { return *view_; }

  // The page is asked often while a movie loads, and seldom once it plays: then only a late
  // failure is news.
  static constexpr int PollIntervalMs = 100;
  static constexpr int PlayingPollIntervalMs = 1000;

 private:
  void pageLoaded(bool ok);
  void run(const QString& script);
  void poll();
  void readState(const QVariant& reported);

  QtMoviePanel& panel_;
  std::unique_ptr<MovieSchemeHandler> scheme_;
  std::unique_ptr<QWebEngineProfile> profile_;
  std::unique_ptr<SandboxedMoviePage> page_;
  QWebEngineView* view_;
  QTimer pollTimer_;
  bool pageReady_ = false;
  bool busy_ = false;
  bool pageFailed_ = false;
  QStringList waiting_;
  int serial_ = 0;
  RuffleMovieState state_;
  std::function<void()> changed_;
};

}  // namespace glimmer
