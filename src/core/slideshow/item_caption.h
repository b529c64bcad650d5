#pragma once

#include "core/graphics/bitmap32.h"
#include "core/package/package_records.h"
#include "core/text/draw_text_block.h"

namespace glimmer {

// The caption style of an item: its colours resolved to pixels, its font name decoded as a
// package text ("Verdana" when empty) and its switches on when non-zero.
TextBlockStyle CaptionStyleOf(const TItemRecord& item);

// Draws the item's caption onto the target when its text is not empty. A caption that cannot be
// drawn (no font) is left out silently.
void DrawItemCaption(Bitmap32& target, const TItemRecord& item) noexcept;

}  // namespace glimmer
