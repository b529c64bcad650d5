// The manifest's field reference is walked from the package's own field tables: every field has
// a description and every description a field (scripts/manifest-fields.sh --check compares the
// page with docs/).
#include "tools/glimmer-pack/lib/field_reference.h"

#include <gtest/gtest.h>

#include "core/package/package_records.h"
#include "core/package/package_trailer.h"

namespace glimmer::test {
namespace {

TEST(FieldReference, NamesEveryTrailerAndItemField) {
  std::string reference;
  ASSERT_NO_THROW(reference = pack::manifestFieldReference());
  for (const auto& field : trailerLayout())
    EXPECT_NE(reference.find("| `" + std::string(field.name) + "` |"), std::string::npos)
        << field.name;
  for (const auto& field : itemRecordLayout())
    EXPECT_NE(reference.find("| `" + std::string(field.name) + "` |"), std::string::npos)
        << field.name;
}

}  // namespace
}  // namespace glimmer::test
