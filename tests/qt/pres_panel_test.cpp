#include "qt/pres_panel.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>
#include <vector>

#include "core/package/translation.h"

namespace glimmer::test {
namespace {

class PresPanelTest : public testing::Test {
 protected:
  void TearDown() override { FreeTranslation(); }
  QWidget parent_;
  std::vector<PresAction> ran;
  PresPanel panel_{&parent_, [this](PresAction action) { ran.push_back(action); }};
};

TEST_F(PresPanelTest, ToolbarHoldsTheFiveActionsInOrderWithTwoSeparators) {
  std::vector<QString> captions;
  for (QAction* action : panel_.toolBar().actions())
    captions.push_back(action->isSeparator() ? QStringLiteral("|") : action->text());
  EXPECT_EQ(captions,
            (std::vector<QString>{"&Play", "P&ause", "|", "&Back", "&Next", "|", "&Close"}));
  for (QAction* action : panel_.toolBar().actions()) {
    if (!action->isSeparator()) {
      EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
    }
  }
}

TEST_F(PresPanelTest, PlayingIsTheStartingState) {
  EXPECT_FALSE(panel_.action(PresAction::Play).isEnabled());
  EXPECT_TRUE(panel_.action(PresAction::Pause).isEnabled());
  EXPECT_TRUE(panel_.isHidden());
}

TEST_F(PresPanelTest, CaptionsPassThroughThePackagesTranslation) {
  // The table is Windows-1252 text, as the package stores it.
  LoadTranslation(
      "Screen Saver\r\n&Close=&Schlie\xDF"
      "en\r\n&Next=&Weiter",
      TranslationSection);
  panel_.retranslate();
  EXPECT_EQ(panel_.action(PresAction::Close).text(), QString::fromUtf8("&Schlie\u00DFen"));
  EXPECT_EQ(panel_.action(PresAction::Next).text(), "&Weiter");
  EXPECT_EQ(panel_.action(PresAction::Back).text(), "&Back");
}

TEST_F(PresPanelTest, ClickingAButtonRunsItsAction) {
  parent_.resize(600, 100);
  parent_.show();
  panel_.show();
  for (PresAction action : {PresAction::Next, PresAction::Close, PresAction::Pause}) {
    auto* button =
        qobject_cast<QToolButton*>(panel_.toolBar().widgetForAction(&panel_.action(action)));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
  }
  EXPECT_EQ(ran, (std::vector<PresAction>{PresAction::Next, PresAction::Close, PresAction::Pause}));
}

TEST_F(PresPanelTest, ADisabledActionDoesNotRun) {
  panel_.action(PresAction::Play).trigger();
  EXPECT_TRUE(ran.empty());
}

}  // namespace
}  // namespace glimmer::test
