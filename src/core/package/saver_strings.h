#pragma once

#include <array>
#include <string>
#include <string_view>

namespace glimmer {

inline constexpr std::size_t SaverStringCount = 18;

// The eighteen texts of a package, raw 8-bit code page bytes as stored.
struct TSCVarSizeInfo {
  std::string SaverName;
  std::string AboutText;
  std::string WebsiteUrl;
  std::string Reserved4;
  std::string Reserved5;
  std::string Reserved6;
  std::string Reserved7;
  std::string Reserved8;
  std::string Reserved9;
  std::string Reserved10;
  std::string F1Url;
  std::string ExitUrl;
  std::string BannerUrl;
  std::string ExitBannerUrl;
  std::string Reserved15;
  std::string TranslationText;
  std::string Reserved16;
  std::string EffectSet;

  bool operator==(const TSCVarSizeInfo&) const = default;
};

struct SaverStringField {
  std::string_view name;
  std::string TSCVarSizeInfo::*member;
};

// The strings in the order the file stores them (which is not the order of the record).
const std::array<SaverStringField, SaverStringCount>& saverStringsInFileOrder();

}  // namespace glimmer
