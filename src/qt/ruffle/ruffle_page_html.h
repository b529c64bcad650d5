#pragma once

#include <QByteArray>
#include <QString>

namespace glimmer {

// The local page the emulator runs in: one player element filling the page, its configuration,
// and the functions the player's C++ side calls (glimmerWarmUp, glimmerLoad, glimmerPlay,
// glimmerStop, glimmerState). `runtimePath` is where the page finds the emulator's files,
// relative to the page's own address.
QByteArray RufflePageHtml(const QString& runtimePath);

}  // namespace glimmer
