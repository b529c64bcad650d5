#include "effects_harness.h"

#include <functional>
#include <utility>

#include "core/graphics/pixel_transfer.h"
#include "core/platform/tick_clock.h"
#include "core/platform/ui_dispatcher.h"
#include "core/platform/window_surface.h"
#include "core/transitions/effect_families.h"
#include "core/transitions/transition_frames.h"
#include "core/transitions/transition_state.h"

namespace glimmer::test {

namespace {

class InlineUi final : public UiDispatcher {
 public:
  void synchronize(const std::function<void()>& call) override { call(); }
  void post(std::function<void()> call) override { call(); }
  void processMessages() override {}
};

class VirtualClock final : public TickClock {
 public:
  std::uint32_t tickCount() override { return now_; }
  void sleep(std::uint32_t milliseconds) override { now_ += milliseconds; }

 private:
  std::uint32_t now_ = 1000;
};

// A window that records every copy by frame and keeps its pixels. Copies are clipped to the
// window and to the source picture, as a real surface does.
class RecordingWindow final : public WindowSurface {
 public:
  RecordingWindow(int width, int height, EffectRun& run, int skipAfterFrames)
      : run_(run), skipAfterFrames_(skipAfterFrames) {
    run_.window.resize(width + kWindowMargin, height + kWindowMargin);
    for (int y = 0; y < run_.window.height(); ++y) {
      for (int x = 0; x < run_.window.width(); ++x) {
        run_.window.setPixel(x, y, x < width && y < height ? oldPixel(x, y) : kOutsideColor);
      }
    }
  }

  void attach(const TransitionFrames& frames) { frames_ = &frames; }

  void captureRect(const Rect&, Bitmap32&, const Rect&) override {}

  void copyRect(const Rect& destinationRect, const Bitmap32& source,
                const Rect& sourceRect) override {
    const int frame = frames_->FrameNumber;
    if (skipAfterFrames_ > 0 && frame > skipAfterFrames_) TransSkip = true;
    if (static_cast<int>(run_.frames.size()) < frame) run_.frames.resize(frame);
    const PieceSource kind = &source == &frames_->OldPicture ? PieceSource::Old : PieceSource::New;
    run_.frames[frame - 1].push_back({kind, sourceRect, destinationRect});
    transferRect(run_.window, destinationRect, source, sourceRect, TransferMode{},
                 run_.window.bounds());
  }

 private:
  EffectRun& run_;
  int skipAfterFrames_;
  const TransitionFrames* frames_ = nullptr;
};

Bitmap32 makeOldPicture(int width, int height) {
  Bitmap32 picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, oldPixel(x, y));
  }
  return picture;
}

}  // namespace

Pixel32 newPixel(int x, int y) {
  return 0xFF000000u | (static_cast<Pixel32>(y & 0xFFF) << 12) | static_cast<Pixel32>(x & 0xFFF);
}

Pixel32 oldPixel(int x, int y) {
  return newPixel(x, y) & 0x7FFFFFFFu;
}

Bitmap32 makeNewPicture(int width, int height) {
  Bitmap32 picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, newPixel(x, y));
  }
  return picture;
}

EffectRun runEffect(int effect, const EffectRunOptions& options) {
  EffectRun run;
  TransAbort = false;
  TransSkip = false;
  RecordingWindow window(options.width, options.height, run, options.skipAfterFrames);
  InlineUi ui;
  VirtualClock clock;
  TransitionFrames frames(makeNewPicture(options.width, options.height),
                          makeOldPicture(options.width, options.height), window, ui, clock,
                          /*frameDelay=*/9, options.steps);
  window.attach(frames);
  if (effect >= 1 && effect <= 22) {
    RunSlides(frames, effect);
  } else {
    RunUnfolds(frames, effect - 22);
  }
  TransSkip = false;
  if (options.finalCopy) {
    frames.SrcRect = frames.DstRect = {0, 0, frames.PicWidth, frames.PicHeight};
    transferRect(run.window, frames.DstRect, frames.NewPicture, frames.SrcRect, TransferMode{},
                 run.window.bounds());
  }
  return run;
}

int countNotNew(const EffectRun& run, int width, int height) {
  int count = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) count += run.window.pixel(x, y) != newPixel(x, y) ? 1 : 0;
  }
  return count;
}

}  // namespace glimmer::test
