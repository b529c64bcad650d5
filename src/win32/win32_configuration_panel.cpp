#include "win32/win32_configuration_panel.h"

#include <algorithm>

#include "core/config/config_layout.h"
#include "core/frontend/prepared_controls.h"
#include "core/windows/form_control_captions.h"
#include "win32/dialog_controls.h"
#include "win32/tab_page_background.h"
#include "win32/window_text.h"

namespace glimmer {
namespace {

namespace layout = config_layout;

constexpr std::array<const char*, ConfigTabCount> TabNames{"tsGeneral", "tsPosition", "tsEffects",
                                                           "tsSound", "tsBehavior"};

// The common controls' classes are registered before the first of them is made.
HWND withCommonControls(HWND parent) {
  INITCOMMONCONTROLSEX classes{};
  classes.dwSize = sizeof(classes);
  classes.dwICC = ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_UPDOWN_CLASS | ICC_LISTVIEW_CLASSES |
                  ICC_STANDARD_CLASSES;
  ::InitCommonControlsEx(&classes);
  return parent;
}

}  // namespace

Win32ConfigurationPanel::Win32ConfigurationPanel(HWND parent)
    : CfgBox_(withCommonControls(parent),
              layout::fromSize(0, 0, layout::CfgBoxWidth,
                               layout::CfgBoxHeight - layout::BannerPlaceHolderHeight -
                                   layout::HiddenBottomLine)) {
  CfgBox_.onMessage = messageHandler();
  makeBannerBand();
  ConfigControlsPanel_ = std::make_unique<ControlContainer>(
      CfgBox_.handle(), layout::fromSize(0, 0, layout::CfgBoxWidth, layout::CfgBoxHeight));
  ConfigControlsPanel_->onMessage = messageHandler();
  makePageControl();
  makeButtons();
  setControlVisible(BannerPlaceHolderPanel_->handle(), false);
  retranslate();
}

// The preview's thread still draws into ImgPreviewTrans until it has stopped.
Win32ConfigurationPanel::~Win32ConfigurationPanel() {
  controller_.stopEffectPreview();
}

std::function<std::optional<LRESULT>(UINT, WPARAM, LPARAM)>
Win32ConfigurationPanel::messageHandler() {
  return [this](UINT message, WPARAM wParam, LPARAM lParam) {
    return handleMessage(message, wParam, lParam);
  };
}

void Win32ConfigurationPanel::makeBannerBand() {
  BannerPlaceHolderPanel_ = std::make_unique<ControlContainer>(
      CfgBox_.handle(),
      layout::fromSize(0, 0, layout::CfgBoxWidth, layout::BannerPlaceHolderHeight));
  BannerPlaceHolderPanel_->onMessage = messageHandler();
  // PanelWebBanner's lowered bevel is the picture's one-pixel edge around its 468 x 60.
  imgBanner_ = add(
      BannerPlaceHolderPanel_->handle(), "imgBanner", WC_STATICW, SS_OWNERDRAW | SS_NOTIFY,
      layout::PanelWebBanner,
      [this](WORD notification) {
        if (notification == STN_CLICKED) controller_.clicked("imgBanner");
      },
      WS_EX_STATICEDGE);
}

void Win32ConfigurationPanel::makePageControl() {
  HWND panel = ConfigControlsPanel_->handle();
  PageControl_ =
      add(panel, "PageControl", WC_TABCONTROLW,
          WS_TABSTOP | WS_CLIPSIBLINGS | TCS_FIXEDWIDTH | TCS_HOTTRACK, layout::PageControl);
  TabCtrl_SetItemSize(PageControl_, layout::TabWidth, layout::TabHeight);
  showTabs({true, true, true, true, true});
  RECT display{0, 0, layout::PageControl.width(), layout::PageControl.height()};
  TabCtrl_AdjustRect(PageControl_, FALSE, &display);
  const Rect page{layout::PageControl.left + display.left, layout::PageControl.top + display.top,
                  layout::PageControl.left + display.right,
                  layout::PageControl.top + display.bottom};
  for (auto& container : pages_) {
    container = std::make_unique<ControlContainer>(panel, page);
    container->onMessage =
        withTabBodyBackground(PageControl_, container->handle(), messageHandler());
  }
  makeGeneralPage(pages_[0]->handle());
  makePositionPage(pages_[1]->handle());
  makeEffectsPage(pages_[2]->handle());
  makeSoundPage(pages_[3]->handle());
  makeBehaviorPage(pages_[4]->handle());
  // The pages lie over the tab control's display area, which must not paint over them nor take
  // their clicks.
  ::SetWindowPos(PageControl_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  showSelectedPage();
}

void Win32ConfigurationPanel::makeButtons() {
  HWND panel = ConfigControlsPanel_->handle();
  pushButton(panel, "btnAbout", layout::btnAbout);
  pushButton(panel, "btnWebsite", layout::btnWebsite);
  // The default button: Enter presses it, and so does Esc (the dialog has no cancel).
  pushButton(panel, "btnClose", layout::btnClose, BS_DEFPUSHBUTTON);
}

void Win32ConfigurationPanel::showTabs(const std::array<bool, ConfigTabCount>& visible) {
  TabCtrl_DeleteAllItems(PageControl_);
  shownTabs_.clear();
  for (int tab = 0; tab < ConfigTabCount; ++tab) {
    if (!visible[static_cast<std::size_t>(tab)]) continue;
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = tabCaptions_[static_cast<std::size_t>(tab)].data();
    TabCtrl_InsertItem(PageControl_, static_cast<int>(shownTabs_.size()), &item);
    shownTabs_.push_back(static_cast<ConfigTab>(tab));
  }
  // The first tab is the active one.
  if (!shownTabs_.empty()) TabCtrl_SetCurSel(PageControl_, 0);
}

void Win32ConfigurationPanel::showSelectedPage() {
  const auto selected = tabAt(TabCtrl_GetCurSel(PageControl_));
  for (int tab = 0; tab < ConfigTabCount; ++tab) {
    const auto& page = pages_[static_cast<std::size_t>(tab)];
    if (page) setControlVisible(page->handle(), selected == static_cast<ConfigTab>(tab));
  }
}

bool Win32ConfigurationPanel::handleTabKey(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
  if ((::GetKeyState(VK_CONTROL) & 0x8000) == 0) return false;
  const int count = static_cast<int>(shownTabs_.size());
  if (count == 0) return true;
  const int step = (::GetKeyState(VK_SHIFT) & 0x8000) != 0 ? count - 1 : 1;
  TabCtrl_SetCurSel(PageControl_, (TabCtrl_GetCurSel(PageControl_) + step) % count);
  showSelectedPage();
  return true;
}

std::optional<ConfigTab> Win32ConfigurationPanel::tabAt(int index) const {
  if (index < 0 || index >= static_cast<int>(shownTabs_.size())) return std::nullopt;
  return shownTabs_[static_cast<std::size_t>(index)];
}

HWND Win32ConfigurationPanel::add(HWND parent, const char* name, const wchar_t* className,
                                  DWORD style, const Rect& geometry, Command command,
                                  DWORD extendedStyle) {
  const int id = nextId_++;
  HWND made = makeDialogControl(parent, className, style, geometry, id, extendedStyle);
  controls_.emplace_back(name, made);
  if (command) commands_.emplace(id, std::move(command));
  return made;
}

HWND Win32ConfigurationPanel::pushButton(HWND parent, const char* name, const Rect& geometry,
                                         DWORD style) {
  return add(parent, name, WC_BUTTONW, WS_TABSTOP | WS_GROUP | style, geometry,
             [this, name](WORD notification) {
               if (notification == BN_CLICKED) controller_.clicked(name);
             });
}

// The model checks the buttons: a click only asks it.
HWND Win32ConfigurationPanel::radioButton(HWND parent, const char* name, const Rect& geometry,
                                          bool firstOfGroup) {
  const DWORD group = firstOfGroup ? WS_GROUP | WS_TABSTOP : 0;
  return add(parent, name, WC_BUTTONW, BS_RADIOBUTTON | group, geometry,
             [this, name](WORD notification) {
               if (notification == BN_CLICKED) controller_.changed(name, 1);
             });
}

// The box does not check itself: a click asks the model for the other state.
HWND Win32ConfigurationPanel::checkBox(HWND parent, const char* name, const Rect& geometry) {
  return add(parent, name, WC_BUTTONW, BS_CHECKBOX | WS_TABSTOP | WS_GROUP, geometry,
             [this, name](WORD notification) {
               if (notification == BN_CLICKED)
                 controller_.changed(name, isButtonChecked(control(name)) ? 0 : 1);
             });
}

HWND Win32ConfigurationPanel::groupBox(HWND parent, const char* name, const Rect& geometry) {
  return add(parent, name, WC_BUTTONW, BS_GROUPBOX | WS_GROUP, geometry);
}

HWND Win32ConfigurationPanel::label(HWND parent, const char* name, const Rect& geometry) {
  return add(parent, name, WC_STATICW, SS_LEFT, geometry);
}

HWND Win32ConfigurationPanel::control(std::string_view name) const {
  const auto found = std::ranges::find(controls_, name, [](const auto& c) { return c.first; });
  return found != controls_.end() ? found->second : nullptr;
}

Size Win32ConfigurationPanel::size() const {
  RECT client{};
  ::GetClientRect(CfgBox_.handle(), &client);
  return {client.right - client.left, client.bottom - client.top};
}

void Win32ConfigurationPanel::retranslate() {
  // Retitled in the table's order, each under its translation key with its fixed ending.
  RenameFormControls([this](std::string_view name, const std::string& caption) {
    const std::wstring text = wideText(caption);
    const auto tab = std::ranges::find(TabNames, name);
    if (tab != TabNames.end())
      tabCaptions_[static_cast<std::size_t>(tab - TabNames.begin())] = text;
    else if (HWND made = control(name))
      ::SetWindowTextW(made, text.c_str());
  });
  for (std::size_t index = 0; index < shownTabs_.size(); ++index) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = tabCaptions_[static_cast<std::size_t>(shownTabs_[index])].data();
    TabCtrl_SetItem(PageControl_, static_cast<int>(index), &item);
  }
}

void Win32ConfigurationPanel::bind(SettingsPanel& model, const ConfigPreparation& prepared) {
  showTabs(prepared.tabVisible);
  showSelectedPage();
  bannerHandCursor_ = prepared.bannerHandCursor;
  setControlVisible(BannerPlaceHolderPanel_->handle(), prepared.bannerVisible);
  const int top = prepared.bannerVisible ? layout::BannerPlaceHolderHeight : 0;
  moveControl(ConfigControlsPanel_->handle(),
              layout::fromSize(0, top, layout::CfgBoxWidth, layout::CfgBoxHeight - top));
  moveControl(CfgBox_.handle(),
              layout::fromSize(0, 0, prepared.windowWidth, prepared.windowHeight));
  placePlaylistGroup(prepared.gbPlaylistHeight);
  for (const PreparedControl& shaped : preparedControls(prepared)) {
    setControlVisible(control(shaped.name), shaped.visible);
    setControlEnabled(control(shaped.name), shaped.enabled);
  }
  controller_.bind(model);
}

void Win32ConfigurationPanel::LoadBannerImage(const std::optional<Bitmap32>& picture) {
  banner_ = picture;
  ::InvalidateRect(imgBanner_, nullptr, TRUE);
}

void Win32ConfigurationPanel::startEffectPreview(const EffectPreviewServices& services) {
  controller_.startEffectPreview(services, *ImgPreviewTrans_);
}

}  // namespace glimmer
