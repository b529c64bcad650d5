#include "core/windows/web_banner.h"

#include "core/package/extraction.h"
#include "core/package/record_extraction.h"
#include "core/package/temp_names.h"
#include "core/pictures/picture_loader.h"
#include "core/windows/open_package_link.h"

namespace glimmer {

bool hasWebBanner(const SaverPackage& package) {
  return package.trailer.WebBannerSize > 0;
}

bool webBannerHasLink(const SaverPackage& package) {
  return !package.strings.BannerUrl.empty();
}

std::optional<Bitmap32> LoadBannerImage(const SaverPackage& package,
                                        const std::string& tempFolder) {
  if (!hasWebBanner(package)) return std::nullopt;
  ExtractionRequest request;
  request.source = package.path;
  request.target = tempFilePath(tempFolder, "SSIMGkk", ".BMP");
  request.dataSize = package.trailer.WebBannerSize;
  request.position = package.layout.start(PackageBlock::WebBanner);
  if (!ExtractEmbeddedFile(request)) return std::nullopt;
  PictureResult loaded = loadPictureFile(request.target);
  deleteTempFile(request.target);
  if (!loaded) return std::nullopt;
  return std::move(loaded.value().bitmap);
}

void webBannerClick(const SaverPackage& package, Shell& shell, SaverEvents& events) {
  openPackageLink(shell, events, package.strings.BannerUrl);
}

}  // namespace glimmer
