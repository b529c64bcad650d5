#pragma once

#include <string_view>

namespace glimmer {

enum class ItemKind { StillPicture, AnimatedGif, FlashMovie, Video };

// Decided from the upper-cased extension, compared exactly.
ItemKind itemKindFromExtension(std::string_view extension);

}  // namespace glimmer
