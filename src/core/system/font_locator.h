#pragma once

#include <memory>
#include <string>

namespace glimmer {

// Where the closest installed face to a request lives, and whether that face is itself bold or
// italic, so the renderer knows which style it must synthesise.
struct LocatedFont {
  std::string file;
  long index = 0;  // the face within the file
  bool bold = false;
  bool italic = false;
};

// Finds font files by family name, the one part of text drawing that each system does its own
// way. FreeType opens and draws whatever file it names.
class FontLocator {
 public:
  virtual ~FontLocator() = default;

  // The closest installed scalable face to `family` (UTF-8; empty means the default face) in the
  // style. Throws std::runtime_error when there is none.
  virtual LocatedFont locate(const std::string& family, bool bold, bool italic) = 0;
};

// The system's own way, chosen by the build (each system defines it in its platform folder).
std::unique_ptr<FontLocator> makeSystemFontLocator();

}  // namespace glimmer
