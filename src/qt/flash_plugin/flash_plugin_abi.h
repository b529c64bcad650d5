#pragma once

#include <chrono>

namespace glimmer {

class FlashPlayerFactory;
class QtMoviePanel;

// What the Flash player plugin (glimmer-flash.so, loaded at run time so that the runtime starts
// without the web engine's libraries) offers the runtime: two unmangled entry points around the
// factory functions of qt/qt_flash_players.h. The plugin is built with the runtime, from the same
// sources and compiler, so C++ types cross this boundary as they are; the factory is made with
// new and owned by the runtime from then on.
using PrepareFlashEngineEntry = void (*)();
// `idleRelease`: how long the web engine's page stays after the last movie (makeQtFlashPlayers).
using MakeFlashPlayersEntry = FlashPlayerFactory* (*)(QtMoviePanel& panel,
                                                      std::chrono::milliseconds idleRelease);

inline constexpr const char* PrepareFlashEngineSymbol = "glimmer_flash_prepare_engine";
inline constexpr const char* MakeFlashPlayersSymbol = "glimmer_flash_make_players";

// The plugin's file name, as it lies beside the program in a build and in the library folder
// once installed.
inline constexpr const char* FlashPluginFileName = "glimmer-flash.so";

}  // namespace glimmer
