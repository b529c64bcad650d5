#pragma once

#include <string_view>

namespace glimmer {

// How the movie panel shows video frames.
enum class VideoOutputKind {
  // Qt's video widget, drawn through the display's OpenGL.
  VideoWidget,
  // Frames taken from a video sink and painted by the panel: no OpenGL at all.
  PaintedFrames,
};

// A renderer name that OpenGL reports for a software rasteriser (Mesa's llvmpipe, softpipe,
// swrast), as on Xvfb, in most virtual machines and on remote X displays.
bool isSoftwareRenderer(std::string_view renderer);

// The video widget only where the display has a hardware OpenGL: on a display without one its
// frames may stop after the first (the show would wait for an end that never comes), and a
// software rasteriser gains nothing over painting. Decided once per process.
VideoOutputKind chooseVideoOutput();

}  // namespace glimmer
