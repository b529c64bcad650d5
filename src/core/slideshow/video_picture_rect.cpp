#include "core/slideshow/video_picture_rect.h"

#include <cstdint>

namespace glimmer {

Rect VideoPictureRect(int videoWidth, int videoHeight, int panelWidth, int panelHeight) {
  if (videoWidth <= 0 || videoHeight <= 0 || panelWidth <= 0 || panelHeight <= 0) return {};
  // The panel's height first; the width decides only when the picture would be too wide.
  std::int64_t width = std::int64_t{panelHeight} * videoWidth / videoHeight;
  std::int64_t height = panelHeight;
  if (width > panelWidth) {
    width = panelWidth;
    height = std::int64_t{panelWidth} * videoHeight / videoWidth;
  }
  const int left = static_cast<int>((panelWidth - width) / 2);
  const int top = static_cast<int>((panelHeight - height) / 2);
  return {left, top, left + static_cast<int>(width), top + static_cast<int>(height)};
}

}  // namespace glimmer
