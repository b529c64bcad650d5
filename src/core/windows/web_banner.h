#pragma once

#include <optional>
#include <string>

#include "core/events/saver_events.h"
#include "core/graphics/bitmap32.h"
#include "core/package/saver_package.h"
#include "core/platform/shell.h"

namespace glimmer {

// LoadBannerImage: the web banner picture (a BMP stored as is) for the band at the top of the
// configuration panel. Nothing when the package has none or it cannot be extracted or decoded;
// the band is then shown empty. The temporary file is gone again when this returns.
std::optional<Bitmap32> LoadBannerImage(const SaverPackage& package, const std::string& tempFolder);

// Whether the band is shown at all (the panel is 69 pixels lower without it).
bool hasWebBanner(const SaverPackage& package);
// The pointer over the band is the hand only when a click leads somewhere.
bool webBannerHasLink(const SaverPackage& package);

// imgBannerClick of the configuration panel: opens BannerUrl when there is one.
void webBannerClick(const SaverPackage& package, Shell& shell, SaverEvents& events);

}  // namespace glimmer
