#pragma once

#include <atomic>
#include <future>
#include <optional>

#include "core/package/extraction.h"
#include "core/slideshow/item_decoding.h"

namespace glimmer {

// Extracts, decodes and readies one still item (scaled to the size it is drawn at, see
// prepareItemFile) on a worker thread while the item before it is on screen, so that the timer
// tick which shows it only copies it over the background. Holds at most one item: starting another
// waits for and drops the one before. The worker receives copies of everything it reads and
// shares nothing with the UI thread but the result it hands over.
class DecodeAhead {
 public:
  DecodeAhead() = default;
  DecodeAhead(const DecodeAhead&) = delete;
  DecodeAhead& operator=(const DecodeAhead&) = delete;
  ~DecodeAhead();

  // Starts on the item of `key`: the embedded file goes to `extraction.target`, is decoded,
  // readied and removed. `recycled` lends its memory to the decode.
  void start(const ItemDecodeKey& key, ExtractionRequest extraction, Bitmap32 recycled);

  // The picture prepared for exactly this key, once the worker is done; nothing when another
  // item was prepared, or when extraction or decoding failed there (the caller then decodes
  // the item itself and meets the failure the usual way). Either way nothing stays prepared.
  std::optional<DecodedItem> take(const ItemDecodeKey& key);
  bool holds(const ItemDecodeKey& key) const { return pending_.valid() && key == key_; }
  // The worker has finished (or none runs): take() does not wait.
  bool ready() const;

  // Stops the worker's extraction, waits for it and drops what it made.
  void cancel();

 private:
  ItemDecodeKey key_;
  std::atomic<bool> stop_{false};
  std::future<DecodedItem> pending_;
};

}  // namespace glimmer
