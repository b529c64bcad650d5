#include "win32/mci_media_player_factory.h"

#include <string>

#include "win32/mci_media_player.h"

namespace glimmer {

std::unique_ptr<MediaPlayer> MciMediaPlayerFactory::createPlayer(std::function<void()> completed) {
  // The alias names the device in every command.
  const std::wstring alias = L"glimmer_player" + std::to_wstring(++made_);
  return std::make_unique<MciMediaPlayer>(alias, std::move(completed));
}

}  // namespace glimmer
