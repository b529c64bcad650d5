#pragma once

#include <string>

namespace glimmer::pack {

// The manifest's field reference (docs/manifest-fields.md) as Markdown: every section, block,
// string and record field the manifest reader takes, walked from the package's own field tables,
// with its type, the value the builder writes when the manifest leaves it out, and its meaning.
// Throws std::logic_error when a field has no description or a description names no field, so
// that the reference cannot fall behind the tables.
std::string manifestFieldReference();

}  // namespace glimmer::pack
