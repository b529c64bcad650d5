#pragma once

namespace glimmer {

// Which of the transition's pictures a piece copies from onto the window: Work is the scratch
// picture where a family composed the frame first (stretched, clipped or blended).
enum class PieceSource { New, Old, Work };

}  // namespace glimmer
