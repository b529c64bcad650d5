#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

#include "core/graphics/bitmap32.h"

namespace glimmer {

// Raised inside the decoders for any picture that cannot be read; the loaders catch it at their
// boundary and turn it into a failed result.
class PictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A decoded still picture. The natural size is the size stored in the file; the bitmap is smaller
// only when the decoder was allowed to scale down on the way (large JPEGs).
struct LoadedPicture {
  Bitmap32 bitmap;
  int naturalWidth = 0;
  int naturalHeight = 0;
};

// Either a value or the message saying why there is none.
template <typename T>
class LoadResult {
 public:
  static LoadResult success(T value) { return LoadResult(std::move(value)); }
  static LoadResult failure(std::string message) {
    LoadResult result;
    result.state_ = std::move(message);
    return result;
  }

  bool ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return ok(); }

  // Both accessors throw std::bad_variant_access when used on the wrong kind of result.
  const T& value() const { return std::get<T>(state_); }
  T& value() { return std::get<T>(state_); }
  const std::string& error() const { return std::get<std::string>(state_); }

 private:
  LoadResult() = default;
  explicit LoadResult(T value) : state_(std::move(value)) {}
  std::variant<T, std::string> state_;
};

using PictureResult = LoadResult<LoadedPicture>;

}  // namespace glimmer
