#include "core/config/config_captions.h"
#include "win32/configuration_page_layout.h"
#include "win32/dialog_controls.h"
#include "win32/effect_check_list.h"
#include "win32/win32_configuration_panel.h"
#include "win32/window_text.h"

// The five pages of the configuration panel: where each control sits; the bound ones get their
// behaviour from the binding table by name. A page's controls are made in their tab order; a label
// comes just before the field its accelerator leads to.
namespace glimmer {
namespace {

namespace page_layout = config_page_layout;

}  // namespace

void Win32ConfigurationPanel::makeGeneralPage(HWND page) {
  groupBox(page, "GroupBox3", page_layout::GroupBox3);
  label(page, "Label12", page_layout::Label12);
  edSeconds_ = add(
      page, "edSeconds", WC_EDITW, WS_TABSTOP | WS_GROUP | ES_NUMBER | ES_LEFT | ES_AUTOHSCROLL,
      page_layout::edSeconds, [this](WORD notification) { secondsEdited(notification); },
      WS_EX_CLIENTEDGE);
  HWND spin = add(page, "edSecondsSpin", UPDOWN_CLASSW,
                  UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, {});
  ::SendMessageW(spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edSeconds_), 0);
  ::SendMessageW(spin, UDM_SETRANGE32, SettingsPanel::SecondsMin, SettingsPanel::SecondsMax);
  label(page, "Label13", page_layout::Label13);

  groupBox(page, "gbOrder", page_layout::gbOrder);
  int row = 0;
  for (const char* name : {"rbSequential", "rbRandom", "rbMixed"}) {
    radioButton(page, name, page_layout::row(page_layout::gbOrderFirstRow, row), row == 0);
    ++row;
  }

  groupBox(page, "GroupBox2", page_layout::GroupBox2);
  checkBox(page, "cbDesktop", page_layout::cbDesktop);
}

void Win32ConfigurationPanel::makePositionPage(HWND page) {
  groupBox(page, "gbSize", page_layout::gbSize);
  int row = 0;
  for (const char* name : {"rbSizeResize", "rbSizeResizeBig", "rbSizeStretch", "rbSizeNone"}) {
    radioButton(page, name, page_layout::row(page_layout::gbSizeFirstRow, row), row == 0);
    ++row;
  }
  label(page, "Label37", page_layout::Label37);

  groupBox(page, "gbPosition", page_layout::gbPosition);
  row = 0;
  for (const char* name : {"rbPosCenter", "rbPosRandom"}) {
    radioButton(page, name, page_layout::row(page_layout::gbPositionFirstRow, row), row == 0);
    ++row;
  }
}

void Win32ConfigurationPanel::makeEffectsPage(HWND page) {
  groupBox(page, "GroupBox9", page_layout::GroupBox9);
  const int listId = nextId_++;
  lbEffects_ = makeEffectCheckList(page, page_layout::lbEffects, listId);
  controls_.emplace_back("lbEffects", lbEffects_);
  pushButton(page, "btnSelectAll", page_layout::btnSelectAll);
  pushButton(page, "btnSelectNone", page_layout::btnSelectNone);
  Panel3_ = std::make_unique<ControlContainer>(page, page_layout::Panel3, WS_EX_STATICEDGE);
  ImgPreviewTrans_ = std::make_unique<SurfaceWindow>(
      SurfaceWindowStyle{
          WS_CHILD | WS_VISIBLE, 0, Panel3_->handle(),
          config_layout::fromSize(0, 0, config_layout::PreviewWidth, config_layout::PreviewHeight)},
      L"ImgPreviewTrans");
  ImgPreviewTrans_->setFillColor(::GetSysColor(COLOR_BTNFACE));
  controls_.emplace_back("ImgPreviewTrans", ImgPreviewTrans_->handle());

  groupBox(page, "GroupBox6", page_layout::GroupBox6);
  label(page, "Label16", page_layout::Label16);
  tbEffectSpeed_ = add(page, "tbEffectSpeed", TRACKBAR_CLASSW,
                       WS_TABSTOP | WS_GROUP | TBS_HORZ | TBS_BOTTOM | TBS_AUTOTICKS,
                       page_layout::tbEffectSpeed);
  const ControlBinding& speedRange = *findBinding("tbEffectSpeed");
  ::SendMessageW(tbEffectSpeed_, TBM_SETRANGEMIN, FALSE, speedRange.minimum);
  ::SendMessageW(tbEffectSpeed_, TBM_SETRANGEMAX, TRUE, speedRange.maximum);
  ::SendMessageW(tbEffectSpeed_, TBM_SETPAGESIZE, 0, 1);
  label(page, "Label26", page_layout::Label26);
}

void Win32ConfigurationPanel::makeSoundPage(HWND page) {
  groupBox(page, "GroupBox10", page_layout::GroupBox10);
  checkBox(page, "cbMute", page_layout::cbMute);

  gbPlaylist_ =
      groupBox(page, "gbPlaylist",
               page_layout::group(page_layout::gbPlaylistTop, config_layout::gbPlaylistHeight));
  const int choiceTop = page_layout::gbPlaylistTop + page_layout::PlaylistChoiceFirstRow;
  radioButton(page, "rbPlayBuiltIn", page_layout::row(choiceTop, 0), true);
  radioButton(page, "rbPlayMyOwn", page_layout::row(choiceTop, 1, page_layout::PlaylistChoiceWidth),
              false);
  Rect editor = page_layout::btnPlaylistEditor;
  editor.top += page_layout::gbPlaylistTop;
  editor.bottom += page_layout::gbPlaylistTop;
  pushButton(page, "btnPlaylistEditor", editor);
  for (const char* name : {"cbLoop", "cbShuffle", "cbPlayOneRandom"}) checkBox(page, name, {});
  placePlaylistGroup(config_layout::gbPlaylistHeight);
}

// The check boxes keep their distance to the group's bottom edge, so a lower group loses the
// space above them.
void Win32ConfigurationPanel::placePlaylistGroup(int height) {
  moveControl(gbPlaylist_, page_layout::group(page_layout::gbPlaylistTop, height));
  const int firstRow = page_layout::gbPlaylistTop + height - page_layout::PlaylistBoxesFromBottom;
  int row = 0;
  for (const char* name : {"cbLoop", "cbShuffle", "cbPlayOneRandom"})
    moveControl(control(name), page_layout::row(firstRow, row++));
}

void Win32ConfigurationPanel::makeBehaviorPage(HWND page) {
  groupBox(page, "GroupBox12", page_layout::GroupBox12);
  int row = 0;
  for (const char* name :
       {"cbExitMouseMove", "cbExitMouseButton", "cbExitKeyboard", "cbExitEscape"})
    checkBox(page, name, page_layout::row(page_layout::GroupBox12FirstRow, row++));
  HWND gbDualMonitor = groupBox(page, "gbDualMonitor", page_layout::gbDualMonitor);
  // Not retitled by the translation table.
  ::SetWindowTextW(gbDualMonitor, wideText(ConfigCaption("gbDualMonitor")).c_str());
  HWND cbDisableDualMonitor =
      checkBox(page, "cbDisableDualMonitor", page_layout::cbDisableDualMonitor);
  setControlVisible(gbDualMonitor, false);
  setControlVisible(cbDisableDualMonitor, false);
}

}  // namespace glimmer
