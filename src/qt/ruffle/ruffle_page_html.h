#pragma once

#include <QString>
#include <QUrl>

namespace glimmer {

// The local page the emulator runs in: one player element filling the page, its configuration,
// and the functions the player's C++ side calls (glimmerWarmUp, glimmerLoad, glimmerPlay,
// glimmerStop, glimmerState). `runtimeFolder` is the file:// URL of the emulator's folder.
QString RufflePageHtml(const QUrl& runtimeFolder);

}  // namespace glimmer
