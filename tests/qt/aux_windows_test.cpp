// The playlist editor, About and exit banner windows bound to their core rules.
#include <gtest/gtest.h>

#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <fstream>

#include "core/package/translation.h"
#include "core/platform/silent_media_player.h"
#include "core/windows/exit_banner.h"
#include "qt/about_window.h"
#include "qt/exit_window.h"
#include "qt/playlist_window.h"
#include "qt_test_support.h"
#include "support/recording_services.h"

namespace glimmer::test {
namespace {

QStringList listed(const QListWidget& list) {
  QStringList rows;
  for (int i = 0; i < list.count(); ++i) rows << list.item(i)->text();
  return rows;
}

TEST(PlaylistWindow, ButtonsAndSelectionFollowTheEditor) {
  RecordingPlayer player;
  RecordedMessages messages;
  PlaylistEditor editor(player, messages, "Saver", [](const auto&) { return true; });
  TPlaylistWindow window(nullptr, editor, [](const QString&) {
    return QStringList{"/m/a.mid", "/m/b.mp3", "/m/c.wav"};
  });
  EXPECT_EQ(window.windowTitle(), "My Playlist");
  EXPECT_EQ(window.button("btnMelodyAdd").text(), "Add");
  EXPECT_FALSE(window.button("btnMelodyDelete").isEnabled());
  EXPECT_FALSE(window.button("btnPlay").isEnabled());
  EXPECT_TRUE(window.button("btnClose").isEnabled());

  QTest::mouseClick(&window.button("btnMelodyAdd"), Qt::LeftButton);
  EXPECT_EQ(listed(window.lbMelodies()), (QStringList{"/m/a.mid", "/m/b.mp3", "/m/c.wav"}));
  EXPECT_EQ(window.lbMelodies().currentRow(), 0);
  EXPECT_TRUE(window.button("btnMelodyDelete").isEnabled());

  window.lbMelodies().setCurrentRow(2);
  EXPECT_EQ(editor.selected(), 2u) << "the user's choice of row reaches the editor";
  QTest::mouseClick(&window.button("btnMelodyUp"), Qt::LeftButton);
  EXPECT_EQ(listed(window.lbMelodies()), (QStringList{"/m/a.mid", "/m/c.wav", "/m/b.mp3"}));
  EXPECT_EQ(window.lbMelodies().currentRow(), 1);
  QTest::mouseClick(&window.button("btnPlay"), Qt::LeftButton);
  EXPECT_EQ(player.fileName(), "/m/c.wav");
  EXPECT_TRUE(player.playing);
  QTest::mouseClick(&window.button("btnMelodyDelAll"), Qt::LeftButton);
  EXPECT_EQ(window.lbMelodies().count(), 0);
  EXPECT_FALSE(window.button("btnMelodyDown").isEnabled());
  EXPECT_FALSE(window.button("btnStop").isEnabled());
}

TEST(PlaylistWindow, CaptionsComeThroughTheTranslationTable) {
  LoadTranslation("Screen Saver\nMy Playlist=Meine Liste\nAdd=Neu...", "Screen Saver");
  RecordingPlayer player;
  RecordedMessages messages;
  PlaylistEditor editor(player, messages, "Saver");
  TPlaylistWindow window(nullptr, editor);
  FreeTranslation();
  EXPECT_EQ(window.windowTitle(), "Meine Liste");
  EXPECT_EQ(window.button("btnMelodyAdd").text(), "Neu...");
}

// The dialog's own file list under each type: "*wma" keeps taking names without a dot.
TEST(PlaylistWindow, TheOpenDialogListsWhatEachFileTypeMatches) {
  ScratchDir dir;
  for (const char* name : {"a.mid", "b.MP3", "c.wav", "d.wma", "ewma", "f.txt"})
    std::ofstream(dir / name) << "x";
  const auto dialog = makeOpenMelodyDialog(nullptr, QString::fromStdString(dir.path().string()));
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  const QStringList filters = dialog->nameFilters();
  ASSERT_EQ(filters.size(), 5);
  EXPECT_EQ(filters[0], "Audio Files (*.wav *.mid *.mp3 *wma)");
  EXPECT_EQ(filters[4], "Windows Media Audio (*wma)");
  EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
  dialog->show();
  auto* view = dialog->findChild<QListView*>("listView");
  ASSERT_NE(view, nullptr);
  const auto visibleNames = [&] {
    QStringList names;
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row)
      names << view->model()->index(row, 0, root).data().toString();
    names.sort();
    return names;
  };
  const std::pair<int, QStringList> expected[] = {
      {0, {"a.mid", "b.MP3", "c.wav", "d.wma", "ewma"}},
      {2, {"b.MP3"}},
      {4, {"d.wma", "ewma"}},
  };
  for (const auto& [filter, names] : expected) {
    dialog->selectNameFilter(filters[filter]);
    EXPECT_TRUE(waitUntil([&] { return visibleNames() == names; }))
        << filters[filter].toStdString() << ": " << visibleNames().join(' ').toStdString();
  }
}

TEST(AboutWindow, DefaultsWithoutStringsAndNoLink) {
  OpenedLinks links;
  TAboutWindow window(nullptr, QIcon(), links, links);
  window.FormShow({});
  EXPECT_EQ(window.windowTitle(), "About");
  EXPECT_EQ(window.title().text(), "Screen Saver");
  EXPECT_EQ(window.text().text(), "Version 1.0");
  EXPECT_TRUE(window.link().isHidden());
  EXPECT_TRUE(window.closeButton().isDefault());
}

TEST(AboutWindow, LongTextScrollsAndALongLinkIsCutAndOpenedAsStored) {
  OpenedLinks links;
  TAboutWindow window(nullptr, QIcon(), links, links);
  TSCVarSizeInfo strings;
  strings.SaverName = "Aquarium";
  strings.AboutText = std::string(60, 'w') + " words that wrap.\r\n" +
                      "Line\r\nLine\r\nLine\r\nLine\r\nLine\r\nLine\r\nLine\r\nLine";
  strings.WebsiteUrl = "https://example.com/" + std::string(80, 'x');
  window.FormShow(strings);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.link().width(), 193);
  EXPECT_FALSE(window.scrollBox().horizontalScrollBar()->isVisible());
  EXPECT_TRUE(window.scrollBox().verticalScrollBar()->isVisible());
  EXPECT_LE(window.text().width(), 281);
  QTest::mouseClick(&window.link(), Qt::LeftButton, {}, {5, 5});
  EXPECT_EQ(links.opened, std::vector<std::string>{strings.WebsiteUrl});
}

Bitmap32 bluePicture(int width, int height) {
  Bitmap32 picture(width, height);
  std::fill(picture.pixels().begin(), picture.pixels().end(), 0xFF0000FFu);
  return picture;
}

TEST(ExitWindow, SizedToThePictureWithTheCloseMarkAtItsCorner) {
  OpenedLinks links;
  ExitBannerClicks clicks(links, links, "https://example.com/offer");
  const Bitmap32 picture = bluePicture(800, 600);
  const ExitBannerGeometry geometry = exitBannerGeometry({800, 600}, {1024, 768});
  TExitWindow window(picture, geometry, clicks);
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(window.geometry(), QRect(112, 84, 800, 600));
  EXPECT_EQ(window.imgClose().geometry(), QRect(770, 8, 21, 21));
  EXPECT_EQ(window.imgBanner().cursor().shape(), Qt::PointingHandCursor);
}

TEST(ExitWindow, TheCloseMarkNeverOpensTheLinkThePictureOpensThenCloses) {
  for (const bool onPicture : {false, true}) {
    OpenedLinks links;
    ExitBannerClicks clicks(links, links, "https://example.com/offer");
    const Bitmap32 picture = bluePicture(300, 200);
    TExitWindow window(picture, exitBannerGeometry({300, 200}, {1024, 768}), clicks);
    window.show();
    QTest::mouseClick(onPicture ? &window.imgBanner() : &window.imgClose(), Qt::LeftButton, {},
                      {10, 10});
    EXPECT_FALSE(window.isVisible()) << onPicture;
    EXPECT_EQ(links.opened.size(), onPicture ? 1u : 0u);
  }
}

}  // namespace
}  // namespace glimmer::test
