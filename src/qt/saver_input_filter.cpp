#include "qt/saver_input_filter.h"

#include <QCoreApplication>

#include "core/app/saver_main.h"
#include "core/frontend/event_boundary.h"
#include "qt/input_translation.h"
#include "qt/surface_widget.h"

namespace glimmer {

SaverInputFilter::SaverInputFilter(TSSWindow& saver) : saver_(saver) {
  QCoreApplication::instance()->installEventFilter(this);
}

SaverInputFilter::~SaverInputFilter() {
  if (QCoreApplication::instance() != nullptr)
    QCoreApplication::instance()->removeEventFilter(this);
}

bool SaverInputFilter::eventFilter(QObject* watched, QEvent* event) {
  // Input from the window system reaches its QWindow first and is then passed on to widgets and
  // their parents; looking only at the window's copy sees each input once, as a message queue
  // would hand it out.
  if (!isFilterInput(event->type()) || !watched->isWindowType()) return false;
  if (!saver_.inputFilterInstalled()) return false;
  if (const auto input = translateInputEvent(*event, cursorInDisplayPixels()))
    runAtEventBoundary([&] { saver_.DeactivateScrSaver(*input); });
  return false;
}

}  // namespace glimmer
