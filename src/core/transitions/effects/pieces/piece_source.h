#pragma once

namespace glimmer {

// Which of the transition's pictures a piece copies from onto the window.
enum class PieceSource { New, Old, Work };

}  // namespace glimmer
