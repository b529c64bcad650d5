#pragma once

#include "core/graphics/rect.h"
#include "core/transitions/effects/pieces/fold_piece.h"

namespace glimmer {

// Line drops 65 to 68 by sub-index 1 to 4: from the right, from the left, from the bottom, from
// above. The band uncovers the new picture; the smear stretches the line of the new picture at
// the band's front over everything the band has not reached yet.
inline constexpr int kLineDropCount = 4;

// The band of a line drop; n is at least 1.
FoldSpec MakeLineDropBand(int subIndex, int width, int height, int n);

// One stretched copy: a line of the new picture one pixel thick onto the area ahead of the band.
struct LineSmear {
  Rect sourceRect;
  Rect destRect;  // empty when nothing is left ahead of the band
};

// The smear for the band's anchor (anchorX, anchorY) after its move. The destination is cut to
// the picture and the source line is kept inside it, so that a band moving less than half a
// pixel per frame on a narrow picture never reads beyond its last line.
LineSmear MakeLineSmear(int subIndex, double anchorX, double anchorY, int width, int height);

}  // namespace glimmer
