#include "core/slideshow/decode_ahead.h"

#include <chrono>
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
  stop_.store(false);
  extraction.stop = &stop_;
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
  if (!(key == key_)) {
    // Of no use: its extraction stops at once rather than running to its end on this thread.
    cancel();
    return std::nullopt;
  }
  std::future<DecodedItem> pending = std::move(pending_);
  try {
    return pending.get();
  } catch (...) {
    return std::nullopt;
  }
}

bool DecodeAhead::ready() const {
  return !pending_.valid() ||
         pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void DecodeAhead::cancel() {
  if (!pending_.valid()) return;
  stop_.store(true);
  pending_.wait();
  pending_ = {};
}

}  // namespace glimmer
