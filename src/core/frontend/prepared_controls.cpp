#include "core/frontend/prepared_controls.h"

namespace glimmer {

std::array<PreparedControl, PreparedControlCount> preparedControls(const ConfigPreparation& p) {
  return {{{"btnWebsite", p.btnWebsiteVisible},
           // The check box is named too: a front end may not make it a child of its group.
           {"gbDualMonitor", p.gbDualMonitorVisible},
           {"cbDisableDualMonitor", p.gbDualMonitorVisible},
           {"rbPlayBuiltIn", p.playlistChoiceVisible, p.rbPlayBuiltInEnabled},
           {"rbPlayMyOwn", p.playlistChoiceVisible},
           {"btnPlaylistEditor", p.playlistChoiceVisible},
           {"cbShuffle", p.cbShuffleVisible},
           {"cbPlayOneRandom", p.cbPlayOneRandomVisible}}};
}

}  // namespace glimmer
