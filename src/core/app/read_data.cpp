#include <iostream>
#include <stdexcept>

#include "core/app/damaged_package_report.h"
#include "core/app/package_loading.h"
#include "core/app/saver_main.h"
#include "core/package/damaged_package.h"
#include "core/package/extraction.h"
#include "core/package/package_reader.h"
#include "core/package/record_extraction.h"
#include "core/package/temp_folder.h"
#include "core/package/temp_folder_trouble.h"
#include "core/package/temp_names.h"
#include "core/package/translation.h"
#include "core/pictures/picture_limits.h"
#include "core/pictures/picture_loader.h"
#include "core/settings/custom_playlist.h"
#include "core/settings/saver_settings.h"
#include "core/slideshow/logo.h"
#include "core/system/read_only_file.h"
#include "core/windows/web_banner.h"

namespace glimmer {
namespace {

ExtractionRequest packedBlock(const SaverPackage& package, PackageBlock block,
                              std::int32_t storedSize, std::int32_t dataSize,
                              std::filesystem::path target) {
  ExtractionRequest request;
  request.source = package.path;
  request.target = std::move(target);
  request.packed = true;
  request.storedSize = storedSize;
  request.dataSize = dataSize;
  request.position = package.layout.start(block);
  return request;
}

void forcePresentationExits(TPackageTrailer& trailer) {
  trailer.ExitMouseMove = false;
  trailer.ExitMouseButton = false;
  trailer.ExitKeyboard = false;
  trailer.ExitESC = true;
}

}  // namespace

// The saver's name is the application's title as soon as the strings are read, so damage found
// in the record tables or the stored settings is reported under that name.
void TSSWindow::readPackage(bool configurationForm) {
  const ReadOnlyFile file(saverFile_);
  package_ = readTrailerAndStrings(file, saverFile_);
  applicationTitle_ = package_->strings.SaverName;
  if (!configurationForm) readRecordTables(file, *package_);
}

bool TSSWindow::ReadData(bool configurationForm) {
  // Only what this run's own extractions meet is told.
  TempFolderTrouble::take();
  try {
    readPackage(configurationForm);
    SaverPackage& package = *package_;
    LoadTranslation(package.strings.TranslationText, TranslationSection);
    const EffectiveExtras settings =
        ReadSettings(services_.settings, package.trailer, package.strings, panel_);
    ExitUrl_ = package.strings.ExitUrl;
    services_.window.setTitle(applicationTitle_);
    if (configurationForm) LoadBannerImage();
    if (!configurationForm) {
      services_.window.setWindowColor(static_cast<std::uint32_t>(
          ChooseStartColors(package.trailer, [](int n) { return randomNumber(n); })));
      tempFolder_ = GetTempFolder();
      readBackground();
      readLogo();
      setUpMusic(settings);
      sequencer_ = std::make_unique<ItemSequencer>(itemCount(), package.trailer.IntroItem,
                                                   package.trailer.DisplayOrder, randomNumber);
      composer_ = std::make_unique<ItemComposer>(package, tempFolder_, randomNumber);
      composer_->waitForMovies(services_.ui.waitingIsFree());
    }
    if (PresentationMode_) forcePresentationExits(package.trailer);
    return true;
  } catch (const std::exception& error) {
    // Every way a package or its stored settings can be unusable ends here, out of memory
    // included: the run ends with the damaged-package message.
    if (package_ && PresentationMode_) forcePresentationExits(package_->trailer);
    SetCursorVisible(true);
    // A full temporary folder is not a damaged package.
    if (tellTempFolderTrouble()) return false;
    reportUnusablePackage(error.what());
    return false;
  }
}

// Standard error names the file and the reason in every role, for whoever started the run; the
// box adds them below the fixed text, but only where no host waits for the run to end.
void TSSWindow::reportUnusablePackage(std::string_view reason) {
  packageUnusable_ = true;
  std::cerr << "glimmer: " << saverFile_.string() << ": " << reason << '\n';
  if (hostStartedRun(mode_)) return;
  services_.messages.showError(packageCaption(applicationTitle_, DefaultApplicationTitle),
                               damagedPackageText(saverFile_, reason));
}

void TSSWindow::LoadBannerImage() {
  webBanner_.reset();
  if (!package_ || !hasWebBanner(*package_)) return;
  try {
    if (tempFolder_.empty()) tempFolder_ = GetTempFolder();
    webBanner_ = glimmer::LoadBannerImage(*package_, tempFolder_);
  } catch (const std::exception&) {
    // The band stays empty; the panel is still usable.
  }
}

void TSSWindow::imgBannerClick() {
  if (package_) webBannerClick(*package_, services_.shell, services_.events);
}

void TSSWindow::readBackground() {
  const SaverPackage& package = *package_;
  const TPackageTrailer& trailer = package.trailer;
  std::optional<Bitmap32> picture;
  if (trailer.BackgroundStoredSize != 0) {
    if (beyondAnyPictureFile(trailer.BackgroundSize))
      throw DamagedPackage("the background picture is larger than any picture may be");
    const auto file = tempFilePath(tempFolder_, "SSBG", trailer.BackgroundExt);
    if (!ExtractEmbeddedFile(packedBlock(package, PackageBlock::Background,
                                         trailer.BackgroundStoredSize, trailer.BackgroundSize,
                                         file)))
      throw DamagedPackage("the background picture cannot be extracted");
    PictureResult loaded = loadPictureFile(file);
    // Held in memory from here on: the file, possibly large, would only linger in the folder.
    deleteTempFile(file);
    if (!loaded) throw DamagedPackage("the background picture cannot be read: " + loaded.error());
    picture = std::move(loaded.value().bitmap);
  }
  const Size screen = services_.window.clientSize();
  BuildBackground(background_, trailer, screen.width, screen.height, services_.desktop,
                  std::move(picture));
}

void TSSWindow::readLogo() {
  const SaverPackage& package = *package_;
  const TPackageTrailer& trailer = package.trailer;
  LogoBitmap.reset();
  if (trailer.LogoStoredSize <= 0 || beyondAnyPictureFile(trailer.LogoSize)) return;
  const auto file = tempFilePath(tempFolder_, "SSLG", trailer.LogoExt);
  ExtractEmbeddedFile(
      packedBlock(package, PackageBlock::Logo, trailer.LogoStoredSize, trailer.LogoSize, file));
  LogoBitmap = LoadLogo(trailer, file);
  deleteTempFile(file);
}

void TSSWindow::setUpMusic(const EffectiveExtras& settings) {
  SaverPackage& package = *package_;
  std::optional<std::vector<std::string>> ownPlaylist;
  if (settings.UseCustomPlaylist)
    ownPlaylist = LoadCustomPlaylist(services_.settings, package.strings.SaverName);
  players_.setUpMusic(package, tempFolder_, std::move(ownPlaylist));
}

}  // namespace glimmer
