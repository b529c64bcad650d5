#pragma once

#include <windows.h>

#include "core/graphics/bitmap32.h"

namespace glimmer {

// Plays an enhanced metafile through the system's own player, stretched to width x height. What
// the metafile does not paint stays transparent: the picture is played once over black and once
// over white, and a pixel that came out the same on both is the metafile's own. Throws
// PictureError when the system cannot draw it.
Bitmap32 playEnhancedMetafile(HENHMETAFILE metafile, int width, int height, Bitmap32 recycled);

// Owns a metafile handle of the system.
class EnhancedMetafile {
 public:
  explicit EnhancedMetafile(HENHMETAFILE handle) : handle_(handle) {}
  ~EnhancedMetafile() {
    if (handle_ != nullptr) ::DeleteEnhMetaFile(handle_);
  }
  EnhancedMetafile(const EnhancedMetafile&) = delete;
  EnhancedMetafile& operator=(const EnhancedMetafile&) = delete;

  HENHMETAFILE get() const { return handle_; }

 private:
  HENHMETAFILE handle_;
};

}  // namespace glimmer
