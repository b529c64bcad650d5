#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/graphics/bitmap32.h"
#include "core/graphics/rect.h"
#include "core/package/extraction_ahead.h"
#include "core/package/item_kind.h"
#include "core/package/saver_package.h"
#include "core/package/written_file.h"
#include "core/pictures/gif_animator.h"
#include "core/slideshow/background.h"
#include "core/slideshow/decode_ahead.h"
#include "core/slideshow/item_decoding.h"

namespace glimmer {

// What the window shows an item over: its client size, the background and the logo.
struct SlideScene {
  int width = 0;
  int height = 0;
  // Paints the background over (0, 0) of a new slide; none leaves transparent black.
  std::function<void(Bitmap32&)> paintBackground;
  std::optional<Bitmap32>* logo = nullptr;  // none: no logo
};

// The outcome of showing one item. When `composed` is false nothing changed on screen: the index
// was below zero or the item failed, and the previous picture stays.
struct ComposedItem {
  bool composed = false;
  // Why an item of the package was not composed (empty when it was, or for no such item).
  std::string failure;
  ItemKind kind = ItemKind::StillPicture;
  // The new screen picture of a still item or GIF (W x H).
  Bitmap32 picture;
  // Paint at once (false) or bring the picture in with a transition (true), with this effect set
  // and speed (the item's own when its speed is not -1).
  bool transitionWanted = false;
  std::string effectSet;
  std::int32_t effectSpeed = 0;
  // Enter sound to play, -1 for none (muted or the item has none).
  std::int32_t enterSoundIndex = -1;
  // GIF: the animator for the later frames (frame 0 is rendered) and the background with logo and
  // caption that the frames are drawn over.
  std::shared_ptr<GifAnimator> gifAnimator;
  Bitmap32 gifBackground;
  // Flash and video: the extracted file the player opens; it is left in place for the player.
  std::filesystem::path mediaFile;
  // Not composed yet: the item's file is still being written (or its picture decoded) on a
  // worker; the screen keeps what it shows and the item is asked for again shortly.
  bool deferred = false;
};

// Composes items of the package over the background, keeping what later steps read: where the
// last still picture was placed and which item was shown. The picture itself and its mask are
// not kept once drawn: the screen holds the composed slide, which stays when a later item fails.
class ItemComposer {
 public:
  // `package` must outlive the composer; its trailer and strings hold the effective settings.
  ItemComposer(const SaverPackage& package, std::string tempFolder, RandomFunction random);

  // Shows item `index` (see ComposedItem). Never throws: every failure leaves the item out.
  ComposedItem LoadImage(std::int32_t index, const SlideScene& scene) noexcept;
  // The same, never deferred: files still to write are written here (the item on screen laid out
  // again for a new window size, which is shown at once).
  ComposedItem LoadImageNow(std::int32_t index, const SlideScene& scene) noexcept;

  // Starts decoding still item `index` for a screen of this size on a worker, readied to be drawn
  // at its size there, so that its LoadImage only copies it over the background. One item at most
  // is held ahead; what is shown, and when, does not depend on it.
  void decodeAhead(std::int32_t index, int screenWidth, int screenHeight) noexcept;
  // Waits for an item being decoded ahead and drops it; its worker removes the file it
  // extracted, so nothing of it stays in the temporary folder once this returns.
  void cancelDecodeAhead() { ahead_.cancel(); }

  // Where waiting costs nothing (a virtual clock), an item's files are written before LoadImage
  // returns, as the course of such a run must not depend on a worker's speed; elsewhere they are
  // written on a worker and LoadImage defers the item until they are there.
  void waitForMovies(bool wait) { waitsForMovies_ = wait; }

  // Hands a composed picture back once the caller is done with it, so that the next item is
  // composed in its memory.
  void RecyclePicture(Bitmap32 picture);

  // The next still item is painted at once; cleared by every item that is shown.
  bool PaintNextDirectly = true;
  std::int32_t CurrentImageIndex = -1;
  std::int32_t CurrentItemIndex = -1;
  Rect ItemRect;

 private:
  ComposedItem compose(std::int32_t index, const SlideScene& scene);
  void composeStill(const TItemRecord& item, std::int32_t index, const SlideScene& scene,
                    std::optional<DecodedItem> prepared, ComposedItem& result);
  bool stillPrepared(const TItemRecord& item, std::int32_t index, const ItemDecodeKey& key,
                     std::optional<DecodedItem>& prepared);
  bool maskPrepared(const TItemRecord& item);
  std::optional<Bitmap32> loadItemMask(const TItemRecord& item);
  ItemDecodeKey decodeKeyFor(const TItemRecord& item, std::int32_t index, int screenWidth,
                             int screenHeight) const;
  DecodedItem decodeStill(const TItemRecord& item, const ItemDecodeKey& key,
                          std::optional<DecodedItem> prepared);
  Bitmap32 startPicture(const SlideScene& scene);
  Bitmap32 decorated(Bitmap32 picture, const TItemRecord& item, const SlideScene& scene) const;
  void chooseTransition(ComposedItem& result) const;

  void extractMediaFile(const TItemRecord& item, std::int32_t index,
                        const std::filesystem::path& file);
  bool prepareMediaFile(const TItemRecord& item, std::int32_t index,
                        const std::filesystem::path& file);
  bool mediaFileUnchanged(std::int32_t index, const std::filesystem::path& file) const;
  void startMovieAhead(const TItemRecord& item, std::int32_t index);
  static ComposedItem failedItem(const char* reason) noexcept;

  const SaverPackage& package_;
  std::string tempFolder_;
  RandomFunction random_;
  // The movie file last written: shown again while it is in place as written.
  std::optional<WrittenFile> writtenMedia_;
  // Until told otherwise, everything is written where it is composed (tools, benchmarks).
  bool waitsForMovies_ = true;
  // The file of the item asked for, or of the movie next, while a worker writes it; the mask of
  // the picture asked for likewise.
  ExtractionAhead filesAhead_;
  ExtractionAhead maskAhead_;
  Bitmap32 spareWorking_;
  // The last still picture once drawn, lent to the worker with the next item: neither its release
  // nor fresh pages for the next picture then cost the tick.
  Bitmap32 sparePicture_;
  // Last member: its destructor waits for the worker before anything it was lent goes.
  DecodeAhead ahead_;
};

}  // namespace glimmer
