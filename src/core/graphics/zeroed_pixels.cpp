#include "core/graphics/zeroed_pixels.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "core/system/page_memory.h"

namespace glimmer {
namespace {

// From about a quarter of a 1080p picture on, whole pages from the system pay off: they come
// zeroed and, where large pages exist, with a few faults instead of one per 4 KiB.
constexpr std::size_t kPageBlockBytes = std::size_t{2} << 20;

}  // namespace

void ZeroedPixels::FreeMemory::operator()(std::uint32_t* memory) const {
  if (release) {
    release();
  } else if (pageBytes > 0) {
    releasePages(memory, pageBytes);
  } else {
    std::free(memory);
  }
}

ZeroedPixels::Memory ZeroedPixels::allocate(std::size_t count, bool zeroed) {
  if (count == 0) return {};
  if (count > SIZE_MAX / sizeof(std::uint32_t)) throw std::bad_alloc();
  const std::size_t bytes = count * sizeof(std::uint32_t);
  if (bytes >= kPageBlockBytes) {
    void* pages = allocateZeroedPages(bytes);
    if (pages == nullptr) throw std::bad_alloc();
    return Memory(static_cast<std::uint32_t*>(pages), FreeMemory{bytes});
  }
  // calloc checks count * size for overflow and skips the clearing of memory the system hands
  // over already zeroed; a block that is overwritten at once needs no clearing at all.
  void* memory = zeroed ? std::calloc(count, sizeof(std::uint32_t))
                        : std::malloc(count * sizeof(std::uint32_t));
  if (memory == nullptr) throw std::bad_alloc();
  return Memory(static_cast<std::uint32_t*>(memory));
}

ZeroedPixels::ZeroedPixels(std::size_t count)
    : data_(allocate(count, true)), count_(count), capacity_(count) {}

ZeroedPixels::ZeroedPixels(LentPixels lent)
    : data_(lent.data, FreeMemory{std::move(lent.release)}),
      count_(lent.count),
      capacity_(lent.count) {}

ZeroedPixels::ZeroedPixels(const ZeroedPixels& other)
    : data_(allocate(other.count_, false)), count_(other.count_), capacity_(other.count_) {
  if (count_ > 0) std::memcpy(data_.get(), other.data_.get(), count_ * sizeof(std::uint32_t));
}

ZeroedPixels& ZeroedPixels::operator=(const ZeroedPixels& other) {
  if (this == &other) return *this;
  if (other.count_ > capacity_) {
    data_ = allocate(other.count_, false);
    capacity_ = other.count_;
  }
  count_ = other.count_;
  if (count_ > 0) std::memcpy(data_.get(), other.data_.get(), count_ * sizeof(std::uint32_t));
  return *this;
}

ZeroedPixels::ZeroedPixels(ZeroedPixels&& other) noexcept
    : data_(std::move(other.data_)),
      count_(std::exchange(other.count_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

ZeroedPixels& ZeroedPixels::operator=(ZeroedPixels&& other) noexcept {
  data_ = std::move(other.data_);
  count_ = std::exchange(other.count_, 0);
  capacity_ = std::exchange(other.capacity_, 0);
  return *this;
}

void ZeroedPixels::assignZeros(std::size_t count) {
  if (count <= capacity_) {
    // Memory handed back from an earlier picture is kept, as a decoder reusing it expects.
    if (count > 0) std::memset(data_.get(), 0, count * sizeof(std::uint32_t));
    count_ = count;
    return;
  }
  // New memory first: a failed allocation leaves the pixels as they were. Untouched zeroed pages
  // add nothing to the memory in use while both blocks exist.
  data_ = allocate(count, true);
  count_ = count;
  capacity_ = count;
}

}  // namespace glimmer
