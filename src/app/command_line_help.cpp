#include "app/command_line_help.h"

namespace glimmer {

std::string_view usageText() {
  return "Usage: glimmer [OPTIONS] [/s | /p ID | /c | /a ID]\n"
         "Plays a Glimmer saver: the package appended to this program, or the one named with\n"
         "--file. A copy with a package of its own whose name ends in .exe always runs as a\n"
         "presentation.\n"
         "\n"
         "Roles:\n"
         "  /s                 full screen\n"
         "  /p ID              preview inside the window ID\n"
         "  /c                 settings dialog (also when no role is given)\n"
         "  /a ID              password change\n"
         "\n"
         "Options:\n"
         "  --file SAVER       play the package held by SAVER\n"
         "  --windowed WxH     run the saver in a normal window of this size\n"
#ifndef _WIN32
         "  -root              full screen on the root window, or on XSCREENSAVER_WINDOW\n"
         "  -window-id ID      draw into the X window ID\n"
         "  --headless         run without a display on a virtual clock\n"
         "                     (glimmer --headless --help lists its options)\n"
         "  --export OUT.mp4   render the show into a video file (.mp4, .webm or .mkv) with\n"
         "                     its music: --file SAVER [--size WxH] [--fps N] [--until SECONDS]\n"
         "                     (glimmer --export --help lists its options)\n"
#endif
         "  -h, --help         print this help and exit\n"
         "  --version          print the version and exit\n";
}

std::string versionText() {
  return std::string("glimmer ") + GLIMMER_VERSION + "\n";
}

}  // namespace glimmer
