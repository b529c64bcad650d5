// Prints the manifest's field reference (docs/manifest-fields.md) for
// scripts/manifest-fields.sh.
#include <exception>
#include <iostream>

#include "tools/glimmer-pack/lib/field_reference.h"

int main() {
  try {
    std::cout << glimmer::pack::manifestFieldReference();
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "glimmer-manifest-fields: " << error.what() << "\n";
    return 1;
  }
}
