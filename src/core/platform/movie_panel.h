#pragma once

namespace glimmer {

// The borderless panel of the main window in which videos and Flash movies show. Hidden until a
// movie starts; bounds are in the main window's client coordinates.
class MoviePanel {
 public:
  virtual ~MoviePanel() = default;
  virtual void setBounds(int left, int top, int width, int height) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  // A disabled panel lets mouse input through to the main window and its exit rules.
  virtual void setEnabled(bool enabled) = 0;
};

}  // namespace glimmer
