#include "core/config/config_captions.h"

#include <algorithm>
#include <array>
#include <utility>

namespace glimmer {
namespace {

using Caption = std::pair<std::string_view, std::string_view>;

constexpr std::array Captions{
    Caption{"tsGeneral", "General"},
    Caption{"GroupBox3", "Image Duration"},
    Caption{"Label12", "&Display each image for"},
    Caption{"Label13", "seconds"},
    Caption{"gbOrder", "Item Order"},
    Caption{"rbSequential", "&Sequential"},
    Caption{"rbRandom", "&Random"},
    Caption{"rbMixed", "&Shuffle"},
    Caption{"GroupBox2", "Startup"},
    Caption{"cbDesktop", "S&tart image painting on Desktop"},
    Caption{"tsPosition", "Position"},
    Caption{"gbSize", "Item Size"},
    Caption{"rbSizeResize", "&Resize to fit screen *"},
    Caption{"rbSizeResizeBig", "Resize &only if too big to fit screen *"},
    Caption{"rbSizeStretch", "&Stretch to fit screen"},
    Caption{"rbSizeNone", "&Do not change size"},
    Caption{"Label37", "* Maintains aspect ratio"},
    Caption{"gbPosition", "Item Position"},
    Caption{"rbPosCenter", "&Center"},
    Caption{"rbPosRandom", "R&andom position"},
    Caption{"tsEffects", "Effects"},
    Caption{"GroupBox9", "Selection"},
    Caption{"btnSelectAll", "Select All"},
    Caption{"btnSelectNone", "Select None"},
    Caption{"GroupBox6", "Speed"},
    Caption{"Label16", "Smooth"},
    Caption{"Label26", "Fast"},
    Caption{"tsSound", "Sound"},
    Caption{"GroupBox10", "General"},
    Caption{"cbMute", "&Mute sounds"},
    Caption{"gbPlaylist", "Music Playlist"},
    Caption{"rbPlayBuiltIn", "&Use built-in playlist"},
    Caption{"rbPlayMyOwn", "Us&e my own playlist"},
    Caption{"btnPlaylistEditor", "Edit My Playlist..."},
    Caption{"cbLoop", "&Repeat playlist"},
    Caption{"cbShuffle", "&Shuffle playlist item order"},
    Caption{"cbPlayOneRandom", "S&elect and play just one random playlist item"},
    Caption{"tsBehavior", "Behavior"},
    Caption{"GroupBox12", "Exit Conditions"},
    Caption{"cbExitMouseMove", "&Mouse Move"},
    Caption{"cbExitMouseButton", "Mouse &Button Click"},
    Caption{"cbExitKeyboard", "&Keyboard Button"},
    Caption{"cbExitEscape", "&ESC Button"},
    Caption{"gbDualMonitor", "Dual Monitor Support"},
    Caption{"cbDisableDualMonitor", "&Disable Dual Monitor Support"},
    Caption{"btnAbout", "About..."},
    Caption{"btnWebsite", "Website..."},
    Caption{"btnClose", "Close"},
};

}  // namespace

std::string_view ConfigCaption(std::string_view controlName) {
  const auto found = std::ranges::find(Captions, controlName, &Caption::first);
  return found != Captions.end() ? found->second : std::string_view{};
}

}  // namespace glimmer
