#include "core/text/font_cache.h"

#include <stdexcept>

namespace glimmer {
namespace {

// Package captions may name any number of fonts; keeping a few covers a slideshow's captions while
// bounding the memory held.
constexpr std::size_t kMaxCachedFaces = 8;

}  // namespace

struct FontCache::Entry {
  std::string family;
  bool bold = false;
  bool italic = false;
  CachedFace face;
};

FontCache& FontCache::shared() {
  static FontCache cache;
  return cache;
}

FontCache::FontCache() : FontCache(makeSystemFontLocator()) {}

FontCache::FontCache(std::unique_ptr<FontLocator> locator) : locator_(std::move(locator)) {
  if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("cannot start FreeType");
}

FontCache::~FontCache() {
  for (auto& entry : entries_) FT_Done_Face(entry.face.face);
  FT_Done_FreeType(library_);
}

const CachedFace& FontCache::find(const std::string& family, bool bold, bool italic) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->family == family && it->bold == bold && it->italic == italic) {
      entries_.splice(entries_.begin(), entries_, it);
      return entries_.front().face;
    }
  }
  CachedFace face = load(family, bold, italic);
  if (entries_.size() >= kMaxCachedFaces) {
    FT_Done_Face(entries_.back().face.face);
    entries_.pop_back();
  }
  entries_.push_front(Entry{family, bold, italic, face});
  return entries_.front().face;
}

CachedFace FontCache::load(const std::string& family, bool bold, bool italic) {
  const LocatedFont located = locator_->locate(family, bold, italic);
  CachedFace loaded;
  if (FT_New_Face(library_, located.file.c_str(), located.index, &loaded.face) != 0) {
    throw std::runtime_error("cannot open the matched font file");
  }
  loaded.emboldenSynthetically = bold && !located.bold;
  loaded.slantSynthetically = italic && !located.italic;
  return loaded;
}

}  // namespace glimmer
