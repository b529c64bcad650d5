/*
 * The video's size decides only whether the panel is filled.
 */
#include "core/slideshow/video_picture_rect.h"

namespace glimmer {

Rect VideoPictureRect(int videoWidth, int videoHeight, int panelWidth, int panelHeight) {
  if (videoWidth <= 0 || videoHeight <= 0 || panelWidth <= 0 || panelHeight <= 0) return {};
  // A 640x480 video in an 800x300 panel gives {0, 0, 800, 300}.
  return {0, 0, panelWidth, panelHeight};
}

}  // namespace glimmer
