#include "win32/win32_playlist_window.h"

#include <optional>
#include <utility>

#include "platform/win32/wide_text.h"
#include "win32/modal_window.h"
#include "win32/open_melody_dialog.h"
#include "win32/picture_button_icons.h"
#include "win32/window_text.h"

namespace glimmer {
namespace {

constexpr DWORD WindowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD WindowExtendedStyle = WS_EX_DLGMODALFRAME;
constexpr Size ClientSize{486, 320};
constexpr int RowHeight = 16;
constexpr int ListId = 200;

// The buttons in tab order, with their places; the picture buttons carry a picture instead of a
// caption.
struct ButtonLayout {
  std::string_view name;
  Rect place;
  std::optional<ButtonPicture> picture;
};
constexpr std::array<ButtonLayout, 8> ButtonLayouts{{
    {"btnMelodyAdd", {384, 16, 384 + 89, 16 + 25}, std::nullopt},
    {"btnMelodyDelete", {384, 48, 384 + 89, 48 + 25}, std::nullopt},
    {"btnMelodyDelAll", {384, 80, 384 + 89, 80 + 25}, std::nullopt},
    {"btnMelodyUp", {384, 112, 384 + 41, 112 + 25}, ButtonPicture::ArrowUp},
    {"btnMelodyDown", {432, 112, 432 + 41, 112 + 25}, ButtonPicture::ArrowDown},
    {"btnPlay", {384, 208, 384 + 41, 208 + 25}, ButtonPicture::Play},
    {"btnStop", {432, 208, 432 + 41, 208 + 25}, ButtonPicture::Stop},
    {"btnClose", {384, 280, 384 + 89, 280 + 25}, std::nullopt},
}};
enum ButtonIndex : std::size_t { Add, Delete, DelAll, Up, Down, Play, Stop, CloseButton };
constexpr int FirstButtonId = 201;

int idOf(std::size_t button) {
  // Close is the dialog's cancel: Esc presses it.
  return button == CloseButton ? IDCANCEL : FirstButtonId + static_cast<int>(button);
}

}  // namespace

TPlaylistWindow::TPlaylistWindow(HWND owner, PlaylistEditor& editor, FileChoice chooseFiles)
    : editor_(editor),
      chooseFiles_(std::move(chooseFiles)),
      font_(createPointFont(L"MS Sans Serif", 8)),
      window_({WindowStyle, WindowExtendedStyle, owner,
               clientCentredOnScreen(ClientSize, WindowStyle, WindowExtendedStyle)},
              L"My Playlist", [this](UINT message, WPARAM wParam, LPARAM lParam) {
                return handleMessage(message, wParam, lParam);
              }) {
  if (!chooseFiles_) {
    chooseFiles_ = [this](const std::string& folder) {
      return chooseMelodyFiles(handle(), folder);
    };
  }
  createControls();
  FormCreate();
  showEditorState();
}

TPlaylistWindow::~TPlaylistWindow() = default;

void TPlaylistWindow::createControls() {
  HWND window = handle();
  lbMelodies_ =
      createControl(window, L"LISTBOX", L"",
                    WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS,
                    {16, 16, 16 + 353, 16 + 289}, ListId, WS_EX_CLIENTEDGE);
  for (std::size_t i = 0; i < ButtonLayouts.size(); ++i) {
    const ButtonLayout& button = ButtonLayouts[i];
    const DWORD kind = button.picture ? BS_PUSHBUTTON | BS_ICON : BS_PUSHBUTTON;
    buttons_.push_back(
        createControl(window, L"BUTTON", L"", WS_TABSTOP | kind, button.place, idOf(i)));
    if (i == Down) {
      // The label sits between the arrows and the preview's buttons in tab order.
      lblSoundPreview_ = createControl(window, L"STATIC", L"", SS_NOPREFIX,
                                       {392, 184, ClientSize.width - 8, 184 + 13}, -1);
    }
  }
  setChildFonts(window, font_.get());
  ::SendMessageW(lbMelodies_, LB_SETITEMHEIGHT, 0, RowHeight);
  std::size_t picture = 0;
  for (std::size_t i = 0; i < ButtonLayouts.size(); ++i) {
    if (!ButtonLayouts[i].picture) continue;
    pictures_[picture] = buttonPictureIcon(*ButtonLayouts[i].picture);
    ::SendMessageW(buttons_[i], BM_SETIMAGE, IMAGE_ICON,
                   reinterpret_cast<LPARAM>(pictures_[picture].get()));
    ++picture;
  }
}

void TPlaylistWindow::FormCreate() {
  const PlaylistWindowCaptions captions = translatedPlaylistWindowCaptions();
  ::SetWindowTextW(handle(), wideText(captions.window).c_str());
  ::SetWindowTextW(buttons_[Add], wideText(captions.add).c_str());
  ::SetWindowTextW(buttons_[Delete], wideText(captions.remove).c_str());
  ::SetWindowTextW(buttons_[DelAll], wideText(captions.removeAll).c_str());
  ::SetWindowTextW(lblSoundPreview_, wideText(captions.soundPreview).c_str());
  ::SetWindowTextW(buttons_[CloseButton], wideText(captions.close).c_str());
}

HWND TPlaylistWindow::button(std::string_view name) const {
  for (std::size_t i = 0; i < ButtonLayouts.size(); ++i) {
    if (ButtonLayouts[i].name == name) return buttons_[i];
  }
  return nullptr;
}

void TPlaylistWindow::onCommand(int id, int notification) {
  if (id == ListId) {
    if (notification != LBN_SELCHANGE) return;
    const auto row = ::SendMessageW(lbMelodies_, LB_GETCURSEL, 0, 0);
    editor_.select(row < 0 ? std::nullopt : std::optional<std::size_t>(row));
    return;
  }
  if (notification != BN_CLICKED) return;
  if (id == IDCANCEL) {
    close();
    return;
  }
  switch (static_cast<std::size_t>(id - FirstButtonId)) {
    case Add:
      btnMelodyAddClick();
      break;
    case Delete:
      editor_.btnMelodyDeleteClick();
      break;
    case DelAll:
      editor_.btnMelodyDelAllClick();
      break;
    case Up:
      editor_.btnMelodyUpClick();
      break;
    case Down:
      editor_.btnMelodyDownClick();
      break;
    case Play:
      editor_.btnPlayClick();
      break;
    case Stop:
      editor_.btnStopClick();
      break;
    default:
      return;
  }
  showEditorState();
}

void TPlaylistWindow::btnMelodyAddClick() {
  editor_.addChosenFiles(chooseFiles_(editor_.initialFolder()));
}

void TPlaylistWindow::showEditorState() {
  ::SendMessageW(lbMelodies_, WM_SETREDRAW, FALSE, 0);
  ::SendMessageW(lbMelodies_, LB_RESETCONTENT, 0, 0);
  for (const std::string& row : editor_.rows())
    ::SendMessageW(lbMelodies_, LB_ADDSTRING, 0,
                   reinterpret_cast<LPARAM>(wideFromUtf8(row).c_str()));
  const auto selected = editor_.selected();
  const int selectedRow = selected ? static_cast<int>(*selected) : -1;
  ::SendMessageW(lbMelodies_, LB_SETCURSEL, static_cast<WPARAM>(selectedRow), 0);
  ::SendMessageW(lbMelodies_, WM_SETREDRAW, TRUE, 0);
  ::InvalidateRect(lbMelodies_, nullptr, TRUE);
  const PlaylistButtons state = editor_.buttons();
  const std::array<std::pair<std::size_t, bool>, 6> enabled{{{Delete, state.remove},
                                                             {DelAll, state.removeAll},
                                                             {Up, state.up},
                                                             {Down, state.down},
                                                             {Play, state.play},
                                                             {Stop, state.stop}}};
  HWND focus = ::GetFocus();
  for (const auto& [button, on] : enabled) ::EnableWindow(buttons_[button], on ? TRUE : FALSE);
  // A button that went grey under the focus hands it to the list.
  if (focus != nullptr && !::IsWindowEnabled(focus)) ::SetFocus(lbMelodies_);
}

void TPlaylistWindow::close() {
  closed_ = true;
  ::ShowWindow(handle(), SW_HIDE);
}

std::optional<LRESULT> TPlaylistWindow::handleMessage(UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_COMMAND:
      onCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_CLOSE:
      close();
      return 0;
    default:
      return std::nullopt;
  }
}

void showPlaylistWindow(HWND owner, PlaylistEditor& editor, SettingsStore& store,
                        std::string_view saverName, MessageBoxes& messages,
                        std::string_view applicationTitle, MessagePump& pump) {
  editCustomPlaylist(editor, store, saverName, messages, applicationTitle, [&] {
    TPlaylistWindow window(owner, editor);
    runModalWindow(window.handle(), owner, pump, [&window] { return window.closed(); });
  });
}

}  // namespace glimmer
