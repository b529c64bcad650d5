#include <fontconfig/fontconfig.h>

#include <memory>
#include <stdexcept>

#include "core/system/font_locator.h"

namespace glimmer {
namespace {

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

// Loading the configuration reads every font folder, so it happens once for the locator's life.
class FontconfigFontLocator : public FontLocator {
 public:
  FontconfigFontLocator() : config_(FcInitLoadConfigAndFonts()) {}
  ~FontconfigFontLocator() override {
    if (config_ != nullptr) FcConfigDestroy(config_);
  }
  FontconfigFontLocator(const FontconfigFontLocator&) = delete;
  FontconfigFontLocator& operator=(const FontconfigFontLocator&) = delete;

  LocatedFont locate(const std::string& family, bool bold, bool italic) override {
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
    LocatedFont located;
    located.file = reinterpret_cast<const char*>(file);
    located.index = integerOf(match.get(), FC_INDEX, 0);
    located.bold = integerOf(match.get(), FC_WEIGHT, FC_WEIGHT_REGULAR) >= FC_WEIGHT_DEMIBOLD;
    located.italic = integerOf(match.get(), FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
    return located;
  }

 private:
  FcConfig* config_;
};

}  // namespace

std::unique_ptr<FontLocator> makeSystemFontLocator() {
  return std::make_unique<FontconfigFontLocator>();
}

}  // namespace glimmer
