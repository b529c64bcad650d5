#include "core/slideshow/decode_ahead.h"

#include <stdexcept>
#include <utility>

#include "core/slideshow/item_preparation.h"

namespace glimmer {
namespace {

DecodedItem extractAndDecode(const ItemDecodeKey& key, const ExtractionRequest& extraction,
                             Bitmap32 recycled) {
  // A failed extraction leaves no file; the decoder's failure to open it is the one reported.
  ExtractEmbeddedFile(extraction);
  return prepareItemFile(extraction.target, key, std::move(recycled));
}

}  // namespace

DecodeAhead::~DecodeAhead() {
  cancel();
}

void DecodeAhead::start(const ItemDecodeKey& key, ExtractionRequest extraction, Bitmap32 recycled) {
  cancel();
  key_ = key;
  try {
    pending_ = std::async(std::launch::async, [key, extraction = std::move(extraction),
                                               recycled = std::move(recycled)]() mutable {
      return extractAndDecode(key, extraction, std::move(recycled));
    });
  } catch (const std::system_error&) {
    // No thread to be had: the item is decoded when it is shown, as without a worker.
  }
}

std::optional<DecodedItem> DecodeAhead::take(const ItemDecodeKey& key) {
  if (!pending_.valid()) return std::nullopt;
  std::future<DecodedItem> pending = std::move(pending_);
  if (!(key == key_)) {
    pending.wait();
    return std::nullopt;
  }
  try {
    return pending.get();
  } catch (...) {
    return std::nullopt;
  }
}

void DecodeAhead::cancel() {
  if (!pending_.valid()) return;
  pending_.wait();
  pending_ = {};
}

}  // namespace glimmer
