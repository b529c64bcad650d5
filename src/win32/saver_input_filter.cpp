#include "win32/saver_input_filter.h"

#include "core/app/saver_main.h"
#include "win32/event_boundary.h"
#include "win32/input_translation.h"

namespace glimmer {

void SaverInputFilter::operator()(const MSG& message) const {
  if (!saver_.inputFilterInstalled()) return;
  // The position the message carries is the cursor's when it was queued, in screen pixels.
  const Point cursor{message.pt.x, message.pt.y};
  if (const auto input = inputEventFromMessage(message.message, message.wParam, cursor))
    runAtEventBoundary([&] { saver_.DeactivateScrSaver(*input); });
}

}  // namespace glimmer
