#include "core/system/page_memory.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

// Under AddressSanitizer the blocks come from the heap it watches, so that a write past a large
// picture is still caught in the tests and fuzzers.
#if defined(__SANITIZE_ADDRESS__)
#define GLIMMER_PAGES_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GLIMMER_PAGES_FROM_HEAP 1
#endif
#endif

namespace glimmer {

#ifdef GLIMMER_PAGES_FROM_HEAP

void* allocateZeroedPages(std::size_t bytes) {
  return bytes == 0 ? nullptr : std::calloc(bytes, 1);
}

void releasePages(void* memory, std::size_t) {
  std::free(memory);
}

#else

namespace {

// Transparent huge pages come in 2 MiB on the systems that have them; a block aligned and sized
// to that can be backed by them whole.
constexpr std::size_t kLargePage = std::size_t{2} << 20;

std::size_t roundUpToLargePages(std::size_t bytes) {
  return (bytes + kLargePage - 1) / kLargePage * kLargePage;
}

}  // namespace

void* allocateZeroedPages(std::size_t bytes) {
  if (bytes == 0 || bytes > SIZE_MAX - 2 * kLargePage) return nullptr;
  const std::size_t length = roundUpToLargePages(bytes);
  // Map one large page more than needed and trim both ends to an aligned block.
  const std::size_t mapped = length + kLargePage;
  void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = (start + kLargePage - 1) / kLargePage * kLargePage;
  if (aligned > start) munmap(raw, aligned - start);
  const std::uintptr_t end = start + mapped;
  if (end > aligned + length)
    munmap(reinterpret_cast<void*>(aligned + length), end - aligned - length);
  void* block = reinterpret_cast<void*>(aligned);
  // Only advice: where huge pages are off, the block works the same with small ones.
#ifdef MADV_HUGEPAGE
  madvise(block, length, MADV_HUGEPAGE);
#endif
  return block;
}

void releasePages(void* memory, std::size_t bytes) {
  if (memory != nullptr) munmap(memory, roundUpToLargePages(bytes));
}

#endif

}  // namespace glimmer
