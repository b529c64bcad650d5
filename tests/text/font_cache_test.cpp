#include "core/text/font_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/system/font_locator.h"

namespace glimmer {
namespace {

struct Request {
  std::string family;
  bool bold = false;
  bool italic = false;
};

// Answers every request with one face whose own style the test chooses, and remembers what was
// asked.
class FixedFontLocator : public FontLocator {
 public:
  FixedFontLocator(LocatedFont answer, std::vector<Request>& requests)
      : answer_(std::move(answer)), requests_(requests) {}
  LocatedFont locate(const std::string& family, bool bold, bool italic) override {
    requests_.push_back({family, bold, italic});
    if (answer_.file.empty()) throw std::runtime_error("no font installed");
    return answer_;
  }

 private:
  LocatedFont answer_;
  std::vector<Request>& requests_;
};

std::string installedRegularFace() {
  return makeSystemFontLocator()->locate("DejaVu Sans", false, false).file;
}

struct StyleCase {
  bool wantBold;
  bool wantItalic;
  bool faceBold;
  bool faceItalic;
  bool emboldened;
  bool slanted;
};

class FontCacheStyleTest : public ::testing::TestWithParam<StyleCase> {};

TEST_P(FontCacheStyleTest, SynthesisesOnlyTheStyleTheLocatedFaceLacks) {
  const StyleCase& c = GetParam();
  std::vector<Request> requests;
  LocatedFont answer{installedRegularFace(), 0, c.faceBold, c.faceItalic};
  FontCache cache(std::make_unique<FixedFontLocator>(answer, requests));
  const auto lock = cache.lock();

  const CachedFace& face = cache.find("Some Family", c.wantBold, c.wantItalic);
  ASSERT_NE(face.face, nullptr);
  EXPECT_EQ(face.emboldenSynthetically, c.emboldened);
  EXPECT_EQ(face.slantSynthetically, c.slanted);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].family, "Some Family");
  EXPECT_EQ(requests[0].bold, c.wantBold);
  EXPECT_EQ(requests[0].italic, c.wantItalic);
}

const StyleCase kStyles[] = {
    {false, false, false, false, false, false}, {true, false, false, false, true, false},
    {true, false, true, false, false, false},   {false, true, false, false, false, true},
    {false, true, false, true, false, false},   {true, true, false, false, true, true},
    {true, true, true, true, false, false},     {false, false, true, true, false, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, FontCacheStyleTest, ::testing::ValuesIn(kStyles));

TEST(FontCache, ALocatorThatFindsNothingFailsTheLookUp) {
  std::vector<Request> requests;
  FontCache cache(std::make_unique<FixedFontLocator>(LocatedFont{}, requests));
  const auto lock = cache.lock();
  EXPECT_THROW(cache.find("Missing", false, false), std::runtime_error);
}

TEST(FontCache, AnUnreadableLocatedFileFailsTheLookUp) {
  std::vector<Request> requests;
  FontCache cache(
      std::make_unique<FixedFontLocator>(LocatedFont{"/nonexistent/face.ttf"}, requests));
  const auto lock = cache.lock();
  EXPECT_THROW(cache.find("Any", false, false), std::runtime_error);
}

TEST(SystemFontLocator, FindsAnInstalledFileAndTellsItsOwnStyle) {
  const auto locator = makeSystemFontLocator();
  const LocatedFont regular = locator->locate("DejaVu Sans", false, false);
  const LocatedFont bold = locator->locate("DejaVu Sans", true, false);
  EXPECT_TRUE(std::filesystem::is_regular_file(regular.file));
  EXPECT_FALSE(regular.bold);
  EXPECT_FALSE(regular.italic);
  EXPECT_TRUE(bold.bold);
  EXPECT_NE(bold.file, regular.file);
  // An unknown family still gets the closest face rather than nothing.
  EXPECT_TRUE(
      std::filesystem::is_regular_file(locator->locate("No Such Family", false, true).file));
}

}  // namespace
}  // namespace glimmer
