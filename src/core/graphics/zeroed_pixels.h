#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace glimmer {

// Pixel memory that starts as zero without writing it: large blocks come zeroed from the system,
// so a screen-sized picture costs no zero-fill and its pages are only faulted in where it is
// drawn. Copies copy every pixel.
class ZeroedPixels {
 public:
  ZeroedPixels() = default;
  explicit ZeroedPixels(std::size_t count);
  ZeroedPixels(const ZeroedPixels& other);
  ZeroedPixels& operator=(const ZeroedPixels& other);
  ZeroedPixels(ZeroedPixels&& other) noexcept;
  ZeroedPixels& operator=(ZeroedPixels&& other) noexcept;
  ~ZeroedPixels() = default;

  // Up to the memory held: it is kept and cleared; beyond it: new zeroed memory.
  void assignZeros(std::size_t count);

  std::uint32_t* data() { return data_.get(); }
  const std::uint32_t* data() const { return data_.get(); }
  std::size_t size() const { return count_; }
  std::span<std::uint32_t> span() { return {data_.get(), count_}; }
  std::span<const std::uint32_t> span() const { return {data_.get(), count_}; }

 private:
  // Small blocks come from the heap, large ones straight from the system's pages (pageBytes).
  struct FreeMemory {
    FreeMemory() noexcept : pageBytes(0) {}
    explicit FreeMemory(std::size_t bytes) noexcept : pageBytes(bytes) {}
    void operator()(std::uint32_t* memory) const;
    std::size_t pageBytes;
  };
  using Memory = std::unique_ptr<std::uint32_t[], FreeMemory>;
  static Memory allocate(std::size_t count, bool zeroed);

  Memory data_;
  std::size_t count_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace glimmer
