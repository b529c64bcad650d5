// The watch that lets media start once the first picture is on screen.
#include "qt/first_paint_watch.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "qt/qt_test_support.h"

namespace glimmer {
namespace {

using namespace std::chrono_literals;

// A child that covers its window and paints it, as the slideshow's surface does.
class CoveringChild final : public QWidget {
 public:
  explicit CoveringChild(QWidget& window) : QWidget(&window) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(window.size());
  }
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    ++paints;
    QPainter(this).fillRect(rect(), Qt::darkGreen);
  }
};

TEST(FirstPaintWatch, FiresAfterTheFirstPaintOfTheWindow) {
  QWidget window;
  window.resize(160, 120);
  CoveringChild child(window);
  int paintsWhenFired = -1;
  FirstPaintWatch watch(window, 10s, [&] { paintsWhenFired = child.paints; });
  // Nothing is painted before the window shows, and no deadline runs yet.
  test::waitUntil([] { return false; }, 200ms);
  EXPECT_FALSE(watch.fired());
  window.show();
  ASSERT_TRUE(test::waitUntil([&] { return watch.fired(); }));
  EXPECT_GE(paintsWhenFired, 1);
}

TEST(FirstPaintWatch, PaintsOfOtherWindowsDoNotCount) {
  QWidget window;
  QWidget other;
  other.resize(80, 60);
  FirstPaintWatch watch(window, 10s, [] {});
  other.show();
  test::waitUntil([] { return false; }, 300ms);
  EXPECT_FALSE(watch.fired());
}

// A window that shows but is never put on a screen paints nothing: the deadline lets the media
// start all the same.
TEST(FirstPaintWatch, FiresAtTheDeadlineWhenTheShownWindowNeverPaints) {
  QWidget window;
  window.setAttribute(Qt::WA_DontShowOnScreen);
  window.resize(80, 60);
  int fired = 0;
  FirstPaintWatch watch(window, 100ms, [&] { ++fired; });
  window.show();
  ASSERT_TRUE(test::waitUntil([&] { return fired > 0; }, 5s));
  test::waitUntil([] { return false; }, 200ms);
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace glimmer
