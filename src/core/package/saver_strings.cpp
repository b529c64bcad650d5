/*
 * Pairs each text's name with a pointer to its member, so that code can walk the texts in stored
 * order with one loop.
 */
#include "core/package/saver_strings.h"

namespace glimmer {

const std::array<SaverStringField, SaverStringCount>& saverStringsInFileOrder() {
  using S = TSCVarSizeInfo;
  // The order here is the file format: EffectSet precedes TranslationText, unlike in the struct.
  // Moving a line would put texts into the wrong fields, and a missing line would still compile
  // but leave a null member pointer at the end.
  static const std::array<SaverStringField, SaverStringCount> order = {{
      {"SaverName", &S::SaverName},
      {"AboutText", &S::AboutText},
      {"WebsiteUrl", &S::WebsiteUrl},
      {"Reserved4", &S::Reserved4},
      {"Reserved5", &S::Reserved5},
      {"Reserved6", &S::Reserved6},
      {"Reserved7", &S::Reserved7},
      {"Reserved8", &S::Reserved8},
      {"Reserved9", &S::Reserved9},
      {"Reserved10", &S::Reserved10},
      {"F1Url", &S::F1Url},
      {"ExitUrl", &S::ExitUrl},
      {"BannerUrl", &S::BannerUrl},
      {"ExitBannerUrl", &S::ExitBannerUrl},
      {"Reserved15", &S::Reserved15},
      {"Reserved16", &S::Reserved16},
      {"EffectSet", &S::EffectSet},
      {"TranslationText", &S::TranslationText},
  }};
  return order;
}

}  // namespace glimmer
