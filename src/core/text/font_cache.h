#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>

#include "core/system/font_locator.h"

namespace glimmer {

// A face chosen for a requested family and style. When the installed family has no bold or italic
// face, the regular face is taken and the missing style is synthesised while rendering.
struct CachedFace {
  FT_Face face = nullptr;
  bool emboldenSynthetically = false;
  bool slantSynthetically = false;
};

// Opening the font library, asking the system for a font file and loading a face cost milliseconds
// each, far too much to repeat for every caption, so the handles live here for the whole run.
//
// Captions are drawn on the UI thread only. The FreeType handles are not thread-safe (setting a
// size changes the face), so every use happens under lock(): a stray call from another thread then
// waits instead of corrupting a face.
class FontCache {
 public:
  static FontCache& shared();

  FontCache();
  explicit FontCache(std::unique_ptr<FontLocator> locator);
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  [[nodiscard]] std::unique_lock<std::mutex> lock() { return std::unique_lock(mutex_); }

  // The closest installed face to `family` (UTF-8; empty means the default face) in the style.
  // Requires lock() to be held; the reference stays valid until the next find(). Throws
  // std::runtime_error when no face can be loaded at all.
  const CachedFace& find(const std::string& family, bool bold, bool italic);

 private:
  struct Entry;
  CachedFace load(const std::string& family, bool bold, bool italic);

  std::mutex mutex_;
  FT_Library library_ = nullptr;
  std::unique_ptr<FontLocator> locator_;
  std::list<Entry> entries_;  // most recently used first
};

}  // namespace glimmer
