#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/app/saver_services.h"
#include "core/app/window/image_control.h"
#include "core/app/window/item_players.h"
#include "core/slideshow/item_composer.h"
#include "core/transitions/transition_control.h"

namespace glimmer {

// Puts items on screen: the image controls of the main window and the mirror on a second
// monitor, which of them shows the next item, painting at once or through a transition. Owns the
// flags the slideshow shares with its transitions.
class ItemPresenter {
 public:
  // `transitionEnded` runs on the UI thread when a started transition has finished.
  ItemPresenter(const SaverServices& services, ItemPlayers& players,
                std::function<void()> transitionEnded);

  // The main image control fills the window's client area.
  void attachImage(Size screen, WindowSurface& surface);
  // Opens the mirror window on the second monitor when the package allows it, and a black cover
  // on every other monitor (monitor_roles.h).
  void openMirrorWindow(bool allowed);
  // A monitor was added or removed: the mirror and the covers are made again for the monitors
  // there are now, once no transition paints into them.
  void monitorsChanged();

  // The desktop as the start-up screen; painted only when an item will follow it.
  void showDesktop(Bitmap32 desktop, bool paint);
  // A picture that stands for an item without its own (a movie nothing plays).
  void showStill(Bitmap32 picture);
  // A composed item, painted at once or handed to a transition. The control keeps the composed
  // picture itself; the picture it held before goes back to the composer as memory for the next
  // item.
  void showComposed(ComposedItem& composed, std::int32_t index, ItemComposer& composer);
  // The item on screen composed again for a new window size: painted at once into the main
  // image control, without a sound, a transition or a report of a new item.
  void showRelaidOut(ComposedItem& composed, ItemComposer& composer);
  // A later frame of the GIF item on screen: the whole slide goes into the control that received
  // the item and is shown at once.
  void showGifFrame(const Bitmap32& slide);
  // The preview picture fills the preview window whatever its own size.
  void showPreviewPicture(const Bitmap32& picture);
  void drawNote(std::string_view text, int line);
  void repaint();
  void releaseImages();

  TransitionControl& transitions() { return transitions_; }
  const TransitionControl& transitions() const { return transitions_; }
  bool transitionRunning() const { return transitions_.TransRunning.load(); }
  // Tells a running transition to stop without its last frame, as the finishing path does.
  void stopTransitionForClose();
  // Lets the running transition jump to its end before the next item starts.
  void skipRunningTransition();
  // Stops a transition still drawing and waits for its clean-up, starting nothing new.
  void waitForTransitionsToEnd();

  const ImageControl& image() const { return Image32_; }
  bool SecondMonitorOn() const { return SecondMonitorOn_; }
  bool MonitorToggle() const { return MonitorToggle_; }

 private:
  ImageControl& chooseMonitor();
  void paintDirectly(const Bitmap32& picture);
  void startItemTransition(const ComposedItem& composed, ImageControl& target);
  std::vector<Rect> monitors() const;
  void openMirrorOn(const Rect& geometry);
  void closeMonitorWindows();
  void transitionFinished();

  SaverServices services_;
  ItemPlayers& players_;
  std::function<void()> transitionEnded_;
  TransitionControl transitions_;
  ImageControl Image32_;
  ImageControl mirrorImage_;
  bool SecondMonitorOn_ = false;
  bool MonitorToggle_ = false;
  bool mirrorAllowed_ = false;
  bool monitorWindowsOpen_ = false;
  bool monitorsPending_ = false;
};

}  // namespace glimmer
