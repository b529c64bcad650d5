#include "core/app/saver_main.h"
#include "core/package/extraction.h"
#include "core/package/package_reader.h"
#include "core/package/record_extraction.h"
#include "core/package/temp_folder.h"
#include "core/package/temp_names.h"
#include "core/pictures/picture_loader.h"

namespace glimmer {

void TSSWindow::LoadPreviewImage() {
  try {
    // Damage in blocks the preview does not read must not keep its picture off the screen.
    const TrailerAndLayout package = readTrailerThrough(saverFile_, PackageBlock::Preview);
    if (package.trailer.PreviewSize <= 0) return;
    if (tempFolder_.empty()) tempFolder_ = GetTempFolder();
    ExtractionRequest request;
    request.source = saverFile_;
    request.target = tempFilePath(tempFolder_, "SSIMG", ".BMP");
    request.dataSize = package.trailer.PreviewSize;
    request.position = package.layout.start(PackageBlock::Preview);
    ExtractEmbeddedFile(request);
    PictureResult loaded = loadPictureFile(request.target);
    deleteTempFile(request.target);
    if (!loaded) return;
    presenter_.showPreviewPicture(loaded.value().bitmap);
  } catch (const std::exception& error) {
    // Without a usable package the preview stays black; standard error says why, once.
    if (!packageUnusable_) reportUnusablePackage(error.what());
  }
}

}  // namespace glimmer
