// The saver's name written into the Windows runtime's string 1, which the Screen Saver settings
// list a .scr by.
#include "tools/glimmer-pack/lib/saver_name_slot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glimmer::pack {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A string table block as windres writes it: string 0 empty, string 1, strings 2 to 15 empty.
Bytes block(std::u16string_view one) {
  Bytes bytes{0, 0};
  bytes.push_back(static_cast<std::uint8_t>(one.size()));
  bytes.push_back(0);
  for (char16_t unit : one) {
    bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  bytes.insert(bytes.end(), 28, 0);
  return bytes;
}

// Reads string `id` of a block the way the system does: entry by entry, each a length and units.
std::u16string stringOf(const Bytes& bytes, std::size_t offset, int id) {
  for (int entry = 0;; ++entry) {
    const std::size_t length = bytes.at(offset) | bytes.at(offset + 1) << 8;
    std::u16string text;
    for (std::size_t i = 0; i < length; ++i)
      text.push_back(
          static_cast<char16_t>(bytes.at(offset + 2 + 2 * i) | bytes.at(offset + 3 + 2 * i) << 8));
    if (entry == id) return text;
    offset += 2 + 2 * length;
  }
}

const std::string Filler = GLIMMER_NAME_SLOT;

TEST(SaverNameSlot, TheNameReplacesTheFillerAndTheTableStaysReadable) {
  const std::u16string filler(Filler.begin(), Filler.end());
  ASSERT_EQ(filler.size(), SaverNameSlotLength);
  const struct {
    const char* name;
    std::string saverName;  // Windows-1252, as the package stores it
    std::u16string listed;
  } cases[] = {
      {"Plain", "Glimmer Demo", u"Glimmer Demo"},
      {"Windows1252", "Caf\xE9 \x80", u"Caf\u00E9 \u20AC"},
      {"Empty", "", u""},
      {"CutToTheSlot", std::string(70, 'a'), std::u16string(SaverNameSlotLength, u'a')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes head{'M', 'Z', 1, 2, 3};
    Bytes runtime = head;
    const Bytes table = block(filler);
    runtime.insert(runtime.end(), table.begin(), table.end());
    runtime.push_back(0x55);  // what follows the table stays
    const std::size_t size = runtime.size();
    ASSERT_TRUE(writeSaverNameSlot(runtime, c.saverName, Filler));
    EXPECT_EQ(runtime.size(), size);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), runtime.begin()));
    EXPECT_EQ(runtime.back(), 0x55);
    EXPECT_EQ(stringOf(runtime, head.size(), 1), c.listed);
    for (int id : {0, 2, 15}) EXPECT_EQ(stringOf(runtime, head.size(), id), u"") << id;
  }
}

TEST(SaverNameSlot, AProgramWithoutTheSlotIsLeftAsItIs) {
  Bytes program{'\x7F', 'E', 'L', 'F', 0, 0};
  const Bytes before = program;
  EXPECT_FALSE(writeSaverNameSlot(program, "Glimmer Demo", Filler));
  EXPECT_EQ(program, before);
}

}  // namespace
}  // namespace glimmer::pack
