#include <algorithm>

#include "core/app/saver_main.h"
#include "core/package/extraction.h"
#include "core/package/package_reader.h"
#include "core/package/record_extraction.h"
#include "core/package/stored_picture_formats.h"
#include "core/package/temp_folder.h"
#include "core/package/temp_names.h"
#include "core/pictures/picture_loader.h"

namespace glimmer {

void TSSWindow::LoadPreviewImage() {
  if (std::optional<Bitmap32> picture = ReadPreviewImage()) presenter_.showPreviewPicture(*picture);
}

// A window larger than the picture and than a host's usual preview in both directions
// (xscreensaver's settings window, a resized preview) would show the picture blown up and out of
// its proportions: the slideshow itself plays there instead, as the full-screen role does, in
// small. The usual preview window shows the picture, whatever its size.
bool TSSWindow::previewWindowTakesSlideshow(const std::optional<Bitmap32>& picture) const {
  const Size window = services_.window.clientSize();
  const int width = std::max(StandardPreviewWidth, picture ? picture->width() : 0);
  const int height = std::max(StandardPreviewHeight, picture ? picture->height() : 0);
  return window.width > width && window.height > height;
}

std::optional<Bitmap32> TSSWindow::ReadPreviewImage() {
  try {
    // Damage in blocks the preview does not read must not keep its picture off the screen.
    const TrailerAndLayout package = readTrailerThrough(saverFile_, PackageBlock::Preview);
    if (package.trailer.PreviewSize <= 0) return std::nullopt;
    if (tempFolder_.empty()) tempFolder_ = GetTempFolder();
    ExtractionRequest request;
    request.source = saverFile_;
    request.target = tempFilePath(tempFolder_, "SSIMG", PreviewFileExtension);
    request.dataSize = package.trailer.PreviewSize;
    request.position = package.layout.start(PackageBlock::Preview);
    ExtractEmbeddedFile(request);
    PictureResult loaded = loadPictureFile(request.target);
    deleteTempFile(request.target);
    if (!loaded) return std::nullopt;
    return std::move(loaded.value().bitmap);
  } catch (const std::exception& error) {
    // Without a usable package the preview stays black; standard error says why, once.
    if (!packageUnusable_) reportUnusablePackage(error.what());
  }
  return std::nullopt;
}

}  // namespace glimmer
