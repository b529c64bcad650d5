#include "core/package/item_kind.h"

#include <gtest/gtest.h>

namespace glimmer::test {
namespace {

TEST(ItemKind, DecidedFromTheUpperCasedExtension) {
  const std::pair<const char*, ItemKind> cases[] = {
      {".swf", ItemKind::FlashMovie},    {".FLA", ItemKind::FlashMovie},
      {".Mpeg", ItemKind::Video},        {".mpg", ItemKind::Video},
      {".AVI", ItemKind::Video},         {".wmv", ItemKind::Video},
      {".asf", ItemKind::Video},         {".gif", ItemKind::AnimatedGif},
      {".JPG", ItemKind::StillPicture},  {".mp4", ItemKind::Video},
      {".ogv", ItemKind::Video},         {".WebM", ItemKind::Video},
      {".mpe", ItemKind::Video},         {".oga", ItemKind::StillPicture},
      {"", ItemKind::StillPicture},      {"SWF", ItemKind::StillPicture},
      {".SWF ", ItemKind::StillPicture},
  };
  for (const auto& [extension, kind] : cases) {
    EXPECT_EQ(itemKindFromExtension(extension), kind) << extension;
  }
}

}  // namespace
}  // namespace glimmer::test
