#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/platform/flash_player.h"
#include "qt/flash_plugin_loader.h"
#include "qt/qt_flash_players.h"
#include "qt/qt_movie_panel.h"

namespace glimmer::test {

inline bool near(QColor seen, std::uint32_t rgb) {
  const auto close = [](int a, int b) { return std::abs(a - b) <= 8; };
  return close(seen.red(), static_cast<int>(rgb >> 16 & 0xFF)) &&
         close(seen.green(), static_cast<int>(rgb >> 8 & 0xFF)) &&
         close(seen.blue(), static_cast<int>(rgb & 0xFF));
}

// The movie panel of a window, its players, and a movie player that records a failure.
struct MovieWindow {
  explicit MovieWindow(std::chrono::milliseconds idleRelease = FlashIdleRelease) : panel(window) {
    window.resize(320, 240);
    window.setStyleSheet(QStringLiteral("background: black"));
    window.show();
    players = loadQtFlashPlayers(panel, idleRelease);
  }
  bool available() {
    try {
      players->createPlayer(panel);
      return true;
    } catch (const FlashError&) {
      return false;
    }
  }
  std::unique_ptr<FlashPlayer> start(const std::filesystem::path& movie, int width, int height) {
    auto player = players->createPlayer(panel);
    player->onFailure([this] { ++failures; });
    player->loadMovie(movie);
    panel.setBounds(0, 0, width, height);
    panel.show();
    player->play();
    return player;
  }
  QImage screen() { return window.grab().toImage(); }
  // The web engine's view of the emulator's page, while the page lives.
  bool hasMovieView() { return panel.widget().findChild<QWidget*>("flashMovieView") != nullptr; }

  QWidget window;
  QtMoviePanel panel;
  std::unique_ptr<FlashPlayerFactory> players;
  int failures = 0;
};

}  // namespace glimmer::test
