#include "core/windows/form_control_captions.h"

#include "core/package/translation.h"

namespace glimmer {

const std::array<ControlCaption, 47> FormControlCaptions{{
    {"btnAbout", "About", "..."},
    {"btnClose", "Close", ""},
    {"btnWebsite", "Website", "..."},
    {"Label12", "&Display each image for", ""},
    {"Label13", "seconds", ""},
    {"rbMixed", "&Shuffle", ""},
    {"rbRandom", "&Random", ""},
    {"rbSequential", "&Sequential", ""},
    {"cbDesktop", "S&tart image painting on Desktop", ""},
    {"GroupBox3", "Image Duration", ""},
    {"gbOrder", "Item Order", ""},
    {"GroupBox2", "Startup", ""},
    {"tsGeneral", "General", ""},
    {"tsPosition", "Position", ""},
    {"gbPosition", "Item Position", ""},
    {"rbPosCenter", "&Center", ""},
    {"rbPosRandom", "R&andom position", ""},
    {"gbSize", "Item Size", ""},
    {"Label37", "* Maintains aspect ratio", ""},
    {"rbSizeNone", "&Do not change size", ""},
    {"rbSizeResize", "&Resize to fit screen", " *"},
    {"rbSizeResizeBig", "Resize &only if too big to fit screen", " *"},
    {"rbSizeStretch", "&Stretch to fit screen", ""},
    {"tsEffects", "Effects", ""},
    {"GroupBox9", "Selection", ""},
    {"btnSelectAll", "Select All", ""},
    {"btnSelectNone", "Select None", ""},
    {"GroupBox6", "Speed", ""},
    {"Label16", "Smooth", ""},
    {"Label26", "Fast", ""},
    {"tsSound", "Sound", ""},
    {"GroupBox10", "General", ""},
    {"cbMute", "&Mute sounds", ""},
    {"gbPlaylist", "Music Playlist", ""},
    {"btnPlaylistEditor", "Edit My Playlist...", ""},
    {"cbLoop", "&Repeat playlist", ""},
    {"cbPlayOneRandom", "S&elect and play just one random playlist item", ""},
    {"cbShuffle", "&Shuffle playlist item order", ""},
    {"rbPlayBuiltIn", "&Use built-in playlist", ""},
    {"rbPlayMyOwn", "Us&e my own playlist", ""},
    {"tsBehavior", "Behavior", ""},
    {"GroupBox12", "Exit Conditions", ""},
    {"cbExitEscape", "&ESC Button", ""},
    {"cbExitKeyboard", "&Keyboard Button", ""},
    {"cbExitMouseButton", "Mouse &Button Click", ""},
    {"cbExitMouseMove", "&Mouse Move", ""},
    {"cbDisableDualMonitor", "&Disable Dual Monitor Support", ""},
}};

std::string controlCaption(const ControlCaption& caption) {
  return TranslateText(caption.key) + std::string(caption.ending);
}

void RenameFormControls(
    const std::function<void(std::string_view control, const std::string& caption)>& setCaption) {
  for (const ControlCaption& caption : FormControlCaptions)
    setCaption(caption.control, controlCaption(caption));
}

}  // namespace glimmer
