#include "core/frontend/main_window_run.h"

#include <utility>

#include "core/app/front_end_support.h"
#include "core/config/config_links.h"

namespace glimmer {

MainWindowRun::MainWindowRun(SaverServices services, RunMode mode, std::filesystem::path saverFile,
                             WindowLayout layout, FrontEndToolkit& toolkit,
                             MainWindowEventRelay& relay)
    : services_(services),
      mode_(std::move(mode)),
      layout_(std::move(layout)),
      toolkit_(toolkit),
      relay_(relay),
      saver_(services, mode_, std::move(saverFile)) {
  relay_.connect(this);
}

MainWindowRun::~MainWindowRun() {
  // The main window's logic goes first and may still wait for a transition in the event loop:
  // nothing the loop delivers may reach it then.
  relay_.connect(nullptr);
}

bool MainWindowRun::start() {
  // A preview whose host window is gone would be an orphan nobody can see or end.
  if (layout_.placement == WindowPlacement::ParentGone) return false;
  if (!toolkit_.prepareMainWindow(layout_)) return false;
  if (!saver_.FormCreate()) return false;
  started_ = true;
  if (mode_.role == RunRole::Configuration) prepareConfigurationDialog();
  if (terminationRequested_) {
    saver_.Close();
    return true;
  }
  toolkit_.showMainWindow(layout_);
  saver_.FormShow();
  return true;
}

int MainWindowRun::failedStartStatus(bool errorShown) const {
  return errorShown || saver_.packageUnusable() ? 1 : 0;
}

void MainWindowRun::prepareConfigurationDialog() {
  if (!saver_.package()) return;
  const SaverPackage& package = *saver_.package();
  websiteUrl_ = package.strings.WebsiteUrl;
  bannerUrl_ = package.strings.BannerUrl;
  const ConfigPreparation preparation = PrepareConfigPanel(
      package.trailer, package.strings, toolkit_.systemMonitorCount(), saver_.panel());
  toolkit_.prepareConfigurationDialog(
      {saver_.panel(), preparation, saver_.webBanner(), !bannerUrl_.empty()});
}

void MainWindowRun::openWebsite() {
  if (auto link = btnWebsiteClick(websiteUrl_)) services_.shell.openUrl(*link);
}

void MainWindowRun::openBannerLink() {
  if (auto link = imgBannerClick(bannerUrl_)) services_.shell.openUrl(*link);
}

PlaylistEditor& MainWindowRun::playlistEditor() {
  if (!playlistEditor_) {
    previewPlayer_ = services_.media.createPlayer({});
    playlistEditor_ = std::make_unique<PlaylistEditor>(*previewPlayer_, services_.messages,
                                                       saver_.package()->strings.SaverName);
  }
  return *playlistEditor_;
}

void MainWindowRun::action(PresAction action) {
  toolkit_.runEventStep([&] { RunPresAction(saver_, action); });
}

void MainWindowRun::closeRequested() {
  toolkit_.runEventStep([this] { saver_.Close(); });
}

void MainWindowRun::minimized() {
  toolkit_.runEventStep([this] { saver_.ApplicationEventsMinimize(); });
}

void MainWindowRun::resized() {
  // Window creation lays the scene out for the window's size itself.
  if (started_) toolkit_.runEventStep([this] { saver_.ScreenResized(); });
}

void MainWindowRun::monitorsChanged() {
  toolkit_.runEventStep([this] { saver_.MonitorsChanged(); });
}

void MainWindowRun::parentGone() {
  // Also while the system destroys the window: the close runs once that is over.
  services_.ui.post([this] {
    if (!saver_.closing()) saver_.Close();
  });
}

void MainWindowRun::destroyed() {
  toolkit_.mainWindowDestroyed();
}

}  // namespace glimmer
