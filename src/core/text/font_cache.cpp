#include "core/text/font_cache.h"

#include <stdexcept>

namespace glimmer {
namespace {

// Package captions may name any number of fonts; keeping a few covers a slideshow's captions while
// bounding the memory held.
constexpr std::size_t kMaxCachedFaces = 8;

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

PatternPtr makeRequestPattern(const std::string& family, bool bold, bool italic) {
  PatternPtr pattern(FcPatternCreate());
  if (!pattern) throw std::runtime_error("out of memory building a font request");
  if (!family.empty()) {
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  }
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  return pattern;
}

int integerOf(const FcPattern* pattern, const char* object, int fallback) {
  int value = fallback;
  FcPatternGetInteger(pattern, object, 0, &value);
  return value;
}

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

FontCache::FontCache() {
  if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("cannot start FreeType");
  config_ = FcInitLoadConfigAndFonts();
}

FontCache::~FontCache() {
  for (auto& entry : entries_) FT_Done_Face(entry.face.face);
  if (config_ != nullptr) FcConfigDestroy(config_);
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
  if (config_ == nullptr) throw std::runtime_error("fontconfig is not available");
  PatternPtr request = makeRequestPattern(family, bold, italic);
  FcConfigSubstitute(config_, request.get(), FcMatchPattern);
  FcDefaultSubstitute(request.get());
  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontMatch(config_, request.get(), &result));
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
    throw std::runtime_error("no font installed");
  }
  CachedFace loaded;
  const FT_Long index = integerOf(match.get(), FC_INDEX, 0);
  if (FT_New_Face(library_, reinterpret_cast<const char*>(file), index, &loaded.face) != 0) {
    throw std::runtime_error("cannot open the matched font file");
  }
  loaded.emboldenSynthetically =
      bold && integerOf(match.get(), FC_WEIGHT, FC_WEIGHT_REGULAR) < FC_WEIGHT_DEMIBOLD;
  loaded.slantSynthetically =
      italic && integerOf(match.get(), FC_SLANT, FC_SLANT_ROMAN) == FC_SLANT_ROMAN;
  return loaded;
}

}  // namespace glimmer
