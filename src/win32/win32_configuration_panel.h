#pragma once

// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/config_preparation.h"
#include "core/config/effect_preview.h"
#include "core/frontend/panel_controller.h"
#include "core/graphics/bitmap32.h"
#include "core/platform/saver_window.h"
#include "core/settings/settings_panel.h"
#include "win32/control_container.h"
#include "win32/surface_window.h"

namespace glimmer {

// The configuration dialog's panel CfgBox on Win32: the web banner band, the tab control with its
// five pages and the buttons beside it, made of the system's controls over the parent's client
// area. The bound controls only mirror the settings panel through the shared controller
// (core/frontend/panel_controller.h).
class Win32ConfigurationPanel : private BoundControls {
 public:
  explicit Win32ConfigurationPanel(HWND parent);
  ~Win32ConfigurationPanel();
  Win32ConfigurationPanel(const Win32ConfigurationPanel&) = delete;
  Win32ConfigurationPanel& operator=(const Win32ConfigurationPanel&) = delete;

  // What the buttons that do not edit the settings ask of the dialog's owner.
  PanelHandlers& handlers() { return controller_.handlers; }

  // Shapes the panel for the package and binds it to the model, which must outlive the panel.
  void bind(SettingsPanel& model, const ConfigPreparation& prepared);
  // The banner band's picture, centred in it; nothing leaves the band empty.
  void LoadBannerImage(const std::optional<Bitmap32>& picture);
  // The live preview of the Effects tab, driven by the effect list from now on.
  void startEffectPreview(const EffectPreviewServices& services);
  EffectPreview* effectPreview() { return controller_.effectPreview(); }
  // Stops the preview and waits for its transition to end.
  void stopEffectPreview() { controller_.stopEffectPreview(); }
  // Sets every caption again through the package's translation table.
  void retranslate();
  // Ctrl+Tab and Ctrl+Shift+Tab step through the shown tabs, as in the system's own tabbed
  // dialogs; true when the key was one of them.
  bool handleTabKey(const MSG& message);

  HWND handle() const { return CfgBox_.handle(); }
  Size size() const;
  // A control by its name (btnClose, rbSizeNone, lbEffects, PageControl ...); null for none.
  HWND control(std::string_view name) const;
  // The tab on the page control's index-th place, which skips the hidden tabs.
  std::optional<ConfigTab> tabAt(int index) const;
  SurfaceWindow& ImgPreviewTrans() { return *ImgPreviewTrans_; }

 private:
  using Command = std::function<void(WORD notification)>;

  void makeBannerBand();
  void makePageControl();
  void makeButtons();
  void makeGeneralPage(HWND page);
  void makePositionPage(HWND page);
  void makeEffectsPage(HWND page);
  void makeSoundPage(HWND page);
  void makeBehaviorPage(HWND page);
  void placePlaylistGroup(int height);
  void showTabs(const std::array<bool, ConfigTabCount>& visible);
  void showSelectedPage();

  HWND add(HWND parent, const char* name, const wchar_t* className, DWORD style,
           const Rect& geometry, Command command = {}, DWORD extendedStyle = 0);
  // A click goes to the controller under the button's name.
  HWND pushButton(HWND parent, const char* name, const Rect& geometry, DWORD style = BS_PUSHBUTTON);
  HWND radioButton(HWND parent, const char* name, const Rect& geometry, bool firstOfGroup);
  HWND checkBox(HWND parent, const char* name, const Rect& geometry);
  HWND groupBox(HWND parent, const char* name, const Rect& geometry);
  HWND label(HWND parent, const char* name, const Rect& geometry);
  std::function<std::optional<LRESULT>(UINT, WPARAM, LPARAM)> messageHandler();

  std::optional<LRESULT> handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  std::optional<LRESULT> notify(const NMHDR& header);
  void secondsEdited(WORD notification);
  void drawBanner(const DRAWITEMSTRUCT& item) const;
  void showValue(const ControlBinding& control, int item, int value) override;
  void showEnabled(const ControlBinding& control, bool enabled) override;
  void showSeconds(int seconds);
  bool bannerHandCursor_ = false;
  std::optional<Bitmap32> banner_;
  std::vector<std::pair<std::string, HWND>> controls_;
  std::map<int, Command> commands_;
  int nextId_ = 1000;
  std::array<std::wstring, ConfigTabCount> tabCaptions_;
  std::vector<ConfigTab> shownTabs_;

  ControlContainer CfgBox_;
  std::unique_ptr<ControlContainer> BannerPlaceHolderPanel_;
  std::unique_ptr<ControlContainer> ConfigControlsPanel_;
  std::array<std::unique_ptr<ControlContainer>, ConfigTabCount> pages_;
  std::unique_ptr<ControlContainer> Panel3_;
  std::unique_ptr<SurfaceWindow> ImgPreviewTrans_;
  HWND imgBanner_ = nullptr;
  HWND PageControl_ = nullptr;
  HWND edSeconds_ = nullptr;
  HWND lbEffects_ = nullptr;
  HWND tbEffectSpeed_ = nullptr;
  HWND gbPlaylist_ = nullptr;
  // Destroyed first: its preview paints into ImgPreviewTrans.
  PanelController controller_{*this};
};

}  // namespace glimmer
