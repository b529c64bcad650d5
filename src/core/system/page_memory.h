#pragma once

#include <cstddef>

namespace glimmer {

// Blocks of whole pages straight from the system, for screen-sized pictures: they arrive zeroed
// without being written, and where the system offers large pages they are backed by them, so a
// 4K picture costs a few dozen page faults instead of thousands.

// A zeroed block of at least bytes; nullptr when the system has no memory for it.
void* allocateZeroedPages(std::size_t bytes);
// Returns a block from allocateZeroedPages, given the same byte count.
void releasePages(void* memory, std::size_t bytes);

}  // namespace glimmer
