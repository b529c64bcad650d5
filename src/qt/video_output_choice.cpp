#include "qt/video_output_choice.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QString>
#include <array>

namespace glimmer {
namespace {

bool containsIgnoringCase(std::string_view text, std::string_view part) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
      .contains(QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size())),
                Qt::CaseInsensitive);
}

// The renderer of a context made current on a small offscreen surface; empty when the display
// offers no working OpenGL.
QByteArray openGlRenderer() {
  QOpenGLContext context;
  if (!context.create()) return {};
  QOffscreenSurface surface;
  surface.setFormat(context.format());
  surface.create();
  if (!surface.isValid() || !context.makeCurrent(&surface)) return {};
  const auto* name = context.functions()->glGetString(GL_RENDERER);
  QByteArray renderer = name != nullptr ? QByteArray(reinterpret_cast<const char*>(name)) : "";
  context.doneCurrent();
  return renderer;
}

}  // namespace

bool isSoftwareRenderer(std::string_view renderer) {
  static constexpr std::array<std::string_view, 4> software = {"llvmpipe", "softpipe", "swrast",
                                                               "software"};
  for (std::string_view name : software)
    if (containsIgnoringCase(renderer, name)) return true;
  return false;
}

VideoOutputKind chooseVideoOutput() {
  static const VideoOutputKind chosen = [] {
    const QByteArray renderer = openGlRenderer();
    if (renderer.isEmpty() || isSoftwareRenderer(renderer.toStdString()))
      return VideoOutputKind::PaintedFrames;
    return VideoOutputKind::VideoWidget;
  }();
  return chosen;
}

}  // namespace glimmer
