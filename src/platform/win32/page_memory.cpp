#include "core/system/page_memory.h"

#include <windows.h>

namespace glimmer {

// Committed pages come zeroed from the system. Large pages would need a privilege that ordinary
// users lack, so small ones are used.
void* allocateZeroedPages(std::size_t bytes) {
  if (bytes == 0) return nullptr;
  return VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void releasePages(void* memory, std::size_t) {
  if (memory != nullptr) VirtualFree(memory, 0, MEM_RELEASE);
}

}  // namespace glimmer
