#pragma once

#include <cstdint>
#include <vector>

#include "core/graphics/bitmap32.h"
#include "core/graphics/rect.h"

namespace glimmer {

// Direction of a soft band's alpha ramp.
enum class RampMode {
  FallsToRight = 1,  // opaque at the left edge, transparent at the right
  RisesToRight = 2,
  FallsDown = 3,  // opaque at the top edge, transparent at the bottom
  RisesDown = 4,
};

// The starting state of one soft band: anchor corner, extents (at least 0), movement of the
// anchor per step, step count and ramp.
struct FoldFadeSpec {
  double x = 0;
  double y = 0;
  int bandWidth = 0;
  int bandHeight = 0;
  double dx = 0;
  double dy = 0;
  int steps = 0;
  RampMode rampMode = RampMode::FallsToRight;

  constexpr bool operator==(const FoldFadeSpec&) const = default;
};

// Alpha of each column (ramps across) or row (ramps down) of a band `length` pixels long:
// ceil(k * 255 / (length - 1)) counted from the transparent end. A band one pixel long has no
// ramp to spread; it is its own opaque edge and gets 255, so it shows the picture.
std::vector<std::uint8_t> rampAlphas(RampMode mode, int length);

// A band that runs ahead of an uncovered area and carries the picture with an alpha ramp in
// its own band picture, refilled at every step, to be blended over the picture underneath.
class TFoldFade {
 public:
  // picture and underPicture must outlive the piece; the band picture is made here, once.
  void Init(const FoldFadeSpec& shape, const Bitmap32& picture, const Bitmap32& underPicture);

  // Takes the band where the anchor stands now, refills the band picture with its ramp when
  // the band is visible, then moves the anchor; returns whether steps remain. Once the steps
  // are used up it changes nothing.
  bool Step();

  // Always inside the picture; the all-zero rectangle when the band is out of sight.
  const Rect& SourceRect() const { return sourceRect_; }
  const Rect& DestRect() const { return destRect_; }
  int StepsLeft() const { return stepsLeft_; }
  const Bitmap32& Band() const { return band_; }
  const Bitmap32& UnderPicture() const { return *underPicture_; }

 private:
  bool anchorTouchesPicture() const;
  Rect clippedBand() const;
  void refillBand(const Rect& part);

  int width_ = 0;
  int height_ = 0;
  int stepsLeft_ = 0;
  double x_ = 0;
  double y_ = 0;
  double bandWidth_ = 0;
  double bandHeight_ = 0;
  double dx_ = 0;
  double dy_ = 0;
  const Bitmap32* picture_ = nullptr;
  const Bitmap32* underPicture_ = nullptr;
  Rect sourceRect_;
  Rect destRect_;
  RampMode rampMode_ = RampMode::FallsToRight;
  std::vector<std::uint8_t> ramp_;
  // Owned; a Bitmap32 frees its pixels when the piece is destroyed.
  Bitmap32 band_;
};

}  // namespace glimmer
