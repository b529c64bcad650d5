/*
 * Makes one stepper for each layout entry, in layout order because that is also paint order, and
 * initialises it before any frame steps it.
 */
#include "core/transitions/effects/slides/slide_pieces.h"

namespace glimmer {

SlidePieces::SlidePieces(const SlideLayout& layout, int width, int height) {
  slides_.resize(layout.slides.size());
  for (std::size_t i = 0; i < slides_.size(); ++i) slides_[i].Init(layout.slides[i], width, height);
  bands_.resize(layout.bands.size());
  for (std::size_t i = 0; i < bands_.size(); ++i) bands_[i].Init(layout.bands[i], width, height);
}

}  // namespace glimmer
