#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace glimmer {

// A zeroed block that lives elsewhere (memory shared with a display server): the pixels stay in
// it, and release gives it back once they are done with it.
struct LentPixels {
  std::uint32_t* data = nullptr;
  std::size_t count = 0;
  std::function<void()> release;
};

// Pixel memory that starts as zero without writing it: large blocks come zeroed from the system,
// so a screen-sized picture costs no zero-fill and its pages are only faulted in where it is
// drawn. Copies copy every pixel.
class ZeroedPixels {
 public:
  ZeroedPixels() = default;
  explicit ZeroedPixels(std::size_t count);
  explicit ZeroedPixels(LentPixels lent);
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
  // Small blocks come from the heap, large ones straight from the system's pages (pageBytes),
  // lent ones from whoever lent them (release).
  struct FreeMemory {
    FreeMemory() noexcept : pageBytes(0) {}
    explicit FreeMemory(std::size_t bytes) noexcept : pageBytes(bytes) {}
    explicit FreeMemory(std::function<void()> giveBack) noexcept
        : pageBytes(0), release(std::move(giveBack)) {}
    void operator()(std::uint32_t* memory) const;
    std::size_t pageBytes;
    std::function<void()> release;
  };
  using Memory = std::unique_ptr<std::uint32_t[], FreeMemory>;
  static Memory allocate(std::size_t count, bool zeroed);

  Memory data_;
  std::size_t count_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace glimmer
