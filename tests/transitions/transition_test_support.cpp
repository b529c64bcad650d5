/*
 * Implements the recording window, the message pump and the bitmap helpers of the transition
 * tests. Each paint goes to the real in-memory surface first and is then recorded with its frame,
 * thread and source picture, which are looked up through the control's current thread. One shared
 * control serves the surface by default and tells the pump when to stop.
 */
#include "transition_test_support.h"

#include <algorithm>
#include <set>

#include "core/graphics/bitmap_draw.h"
#include "core/transitions/trans_thread.h"
#include "core/transitions/transition_control.h"

namespace glimmer::test {

RecordingSurface::RecordingSurface(int width, int height, Pixel32 fill,
                                   const TransitionControl& control)
    : BitmapWindowSurface(width, height), control_(&control) {
  // Fills the screen directly, so the background does not appear among the recorded copies.
  clearBitmap(screen(), fill);
}

void RecordingSurface::copyRect(const Rect& destinationRect, const Bitmap32& source,
                                const Rect& sourceRect) {
  BitmapWindowSurface::copyRect(destinationRect, source, sourceRect);
  addRecord(roleOf(source), destinationRect, sourceRect);
}

bool RecordingSurface::composeRect(const Rect& destinationRect, const FrameComposer& compose) {
  // Turning the frame down leaves the window untouched and records nothing.
  if (!composeInPlace_) return false;
  BitmapWindowSurface::composeRect(destinationRect, compose);
  addRecord(PictureRole::Work, destinationRect, destinationRect);
  return true;
}

void RecordingSurface::addRecord(PictureRole source, const Rect& destinationRect,
                                 const Rect& sourceRect) {
  CopyRecord record;
  record.source = source;
  record.srcRect = sourceRect;
  record.dstRect = destinationRect;
  const TransitionFrames* frames = framesOfCopy();
  record.frame = frames != nullptr ? frames->FrameNumber : 0;
  record.thread = std::this_thread::get_id();
  // Taken after the base class has painted, so it includes this copy; without snapshots the field
  // stays an empty bitmap.
  if (keepSnapshots_) record.surfaceAfter = screen();
  copies_.push_back(std::move(record));
  // Called last, so a callback finds its copy already in the list, and one that throws leaves the
  // record there.
  if (onCopy_) onCopy_(copies_.back());
}

const TransitionFrames* RecordingSurface::framesOfCopy() const {
  if (watched_ != nullptr) return watched_;
  const TTransThread* thread = control_->CurrentTransThread.load();
  return thread != nullptr ? &thread->frames() : nullptr;
}

PictureRole RecordingSurface::roleOf(const Bitmap32& source) const {
  const TransitionFrames* frames = framesOfCopy();
  if (frames == nullptr) return PictureRole::Other;
  // Compares addresses and not pixels, so a duplicate of the new picture counts as Other.
  if (&source == &frames->NewPicture) return PictureRole::New;
  if (&source == &frames->OldPicture) return PictureRole::Old;
  if (&source == &frames->WorkPicture) return PictureRole::Work;
  return PictureRole::Other;
}

const Bitmap32& RecordingSurface::surfaceAfterFrame(int frame) const {
  // Searches from the end, because a frame may make several copies and the last one shows its
  // finished state.
  for (auto it = copies_.rbegin(); it != copies_.rend(); ++it) {
    if (it->frame == frame && keepSnapshots_) return it->surfaceAfter;
  }
  return screen();
}

int RecordingSurface::framesWithCopies() const {
  std::set<int> frames;
  for (const CopyRecord& copy : copies_) {
    if (copy.frame > 0) frames.insert(copy.frame);
  }
  return static_cast<int>(frames.size());
}

bool InlineDispatcher::pumpUntilFinished(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // The running flag is already off when the termination handler runs, so the live thread count is
  // needed to wait for the handler as well.
  while (testTransitions().TransRunning.load() || testTransitions().LiveThreads.load() > 0) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    processMessagesFor(std::chrono::milliseconds(50));
  }
  return true;
}

// The tag fills bits 24 to 31, y bits 12 to 23 and x bits 0 to 11: tag 0xA1 at x = 5, y = 2 gives
// 0xA1002005. Values repeat once a side exceeds 4096.
Bitmap32 taggedPicture(int width, int height, std::uint8_t tag) {
  Bitmap32 picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      picture.setPixel(x, y,
                       (Pixel32{tag} << 24) | (static_cast<Pixel32>(y & 0xFFF) << 12) |
                           static_cast<Pixel32>(x & 0xFFF));
    }
  }
  return picture;
}

// Right and bottom are excluded. The rectangle must lie within both bitmaps, as sizes are not
// compared here.
bool sameInRect(const Bitmap32& a, const Bitmap32& b, const Rect& rect) {
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
    }
  }
  return true;
}

bool sameOutsideRect(const Bitmap32& a, const Bitmap32& b, const Rect& rect) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const bool inside = x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
      if (!inside && a.pixel(x, y) != b.pixel(x, y)) return false;
    }
  }
  return true;
}

TransitionControl& testTransitions() {
  // Created on first use and kept until the program ends, so its state carries over between tests
  // unless it is reset.
  static TransitionControl control;
  return control;
}

void resetTransitionState() {
  testTransitions().reset();
}

}  // namespace glimmer::test
