// The windows on a 1280 x 800 screen: the first start shows the whole width
// of the channel grid, the grid grows with its window, the name column
// shows six characters, and every window carries the program icon.
#include <QApplication>
#include <QColorSpace>
#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include "app/shell/toolbar_pictures.h"
#include "channel_gui_fixture.h"
#include "gui/support/dialogs_test_support.h"
#include "gui/support/offscreen_screen.h"

using veltro::test::ChannelGui;

namespace {

// The pixels of a picture as they are drawn: neither the colour of a wholly
// transparent pixel nor the file's colour space note counts.
QImage AsDrawn(const QImage& picture) {
  QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  pixels.setColorSpace(QColorSpace());
  return pixels;
}

QMdiSubWindow* GridFrame(ChannelGui& gui) {
  return qobject_cast<QMdiSubWindow*>(gui.grid()->parentWidget());
}

}  // namespace

class WindowLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1280, 800)); }

  void firstStartShowsTheWholeGridWidth() {
    ChannelGui gui;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(screen.contains(gui.main->frameGeometry()), "the main window fits the screen");
    auto* area = gui.main->findChild<QMdiArea*>(QStringLiteral("MDIClient"));
    QMdiSubWindow* frame = GridFrame(gui);
    QVERIFY(frame);
    // The grid window lies within the area, and the grid within the window.
    QVERIFY2(frame->geometry().right() < area->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(frame->geometry().right()).arg(area->viewport()->width())));
    QCOMPARE(gui.grid()->MSFlexGrid1->horizontalScrollBar()->maximum(), 0);
  }

  void gridGrowsWithItsWindow() {
    ChannelGui gui;
    auto* grid = gui.grid();
    const int rowsBefore = grid->VisibleRowCount();
    const int heightBefore = grid->MSFlexGrid1->height();
    const QRect closeBefore = grid->CommandClose->geometry();
    gui.main->showMaximized();
    GridFrame(gui)->showMaximized();
    QTRY_VERIFY(grid->MSFlexGrid1->height() > heightBefore + 100);
    QVERIFY(grid->VisibleRowCount() > rowsBefore);
    // The row count follows the real height.
    const int rowHeight = grid->MSFlexGrid1->rowHeight(0);
    QVERIFY(qAbs(grid->VisibleRowCount() - (grid->MSFlexGrid1->height() / rowHeight - 4)) <= 1);
    // The buttons keep to the bottom right corner, inside the window.
    QVERIFY(grid->CommandClose->geometry().bottom() < grid->height());
    QVERIFY(grid->CommandClose->geometry().top() > closeBefore.top());
    QVERIFY(grid->CommandClose->geometry().right() > closeBefore.right());
    QVERIFY(grid->MSFlexGrid1->geometry().bottom() < grid->CommandClose->geometry().top());
  }

  void nameColumnShowsSixCharacters() {
    ChannelGui gui;
    auto* grid = gui.grid();
    for (const char* name : {"HELLO7", "WWWWWW", "MMMMMM"}) {
      const int needed = grid->MSFlexGrid1->fontMetrics().horizontalAdvance(QLatin1String(name)) +
                         2 * (grid->MSFlexGrid1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
      QVERIFY2(grid->MSFlexGrid1->columnWidth(3) >= needed, name);
    }
  }

  // Chinese titles too long for one line break between words, the same at
  // the first start as when the window opens again after a language switch.
  void chineseTitlesBreakBetweenWords() {
    ChannelGui gui(veltro::core::LanguageId::Chinese);
    const auto titles = [&gui] {
      QStringList texts;
      for (int col = 0; col < veltro::app::frmCommChInfo::kColumns; ++col)
        texts << gui.grid()->MSFlexGrid1->horizontalHeaderItem(col)->text();
      return texts;
    };
    const QStringList first = titles();
    QCOMPARE(first.at(4), QStringLiteral("CTCSS/DCS\n解码"));
    QCOMPARE(first.at(5), QStringLiteral("CTCSS/DCS\n编码"));
    QCOMPARE(first.at(1), gui.ctx.LangText(14002));  // fits on one line
    gui.main->CloseCurAllWindows();
    gui.ctx.SetLanguage(veltro::core::LanguageId::English);
    gui.main->OpenChannelGrid();
    gui.main->CloseCurAllWindows();
    gui.ctx.SetLanguage(veltro::core::LanguageId::Chinese);
    gui.main->OpenChannelGrid();
    QCOMPARE(titles(), first);
  }

  void childWindowsShowTheProgramIcon() {
    ChannelGui gui;
    QVERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(gui.main->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    gui.DoubleClickCell(1, 10);
    QTRY_VERIFY(gui.edit());
    for (QWidget* child : {static_cast<QWidget*>(gui.grid()), static_cast<QWidget*>(gui.edit())}) {
      auto* frame = qobject_cast<QMdiSubWindow*>(child->parentWidget());
      QVERIFY(frame);
      QCOMPARE(frame->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    }
    // Each size is drawn from the picture made for it, the large ones scaled
    // down from the largest.
    const QIcon icon = QApplication::windowIcon();
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {256, 256}}));
    for (const int side : {16, 20, 48, 64, 256}) QCOMPARE(icon.pixmap(side, side).size(), QSize(side, side));
    QCOMPARE(icon.actualSize(QSize(20, 20)), QSize(20, 20));
    QCOMPARE(icon.actualSize(QSize(512, 512)), QSize(256, 256));
  }

  // The toolbar's own pictures are the files of PIC/toolbar, each of them.
  void toolbarPicturesAreTheFilesOfTheirNames() {
    const QDir folder(QString::fromStdString(veltro::test::SourceProgramFolder()) + QStringLiteral("/PIC/toolbar"));
    QStringList names;
    for (const std::string_view name : veltro::app::kToolbarPictureNames) {
      names << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
      const QImage file(folder.filePath(names.last() + QStringLiteral(".png")));
      QVERIFY2(!file.isNull(), qPrintable(names.last()));
      QCOMPARE(AsDrawn(veltro::app::ToolbarPicture(name)), AsDrawn(file));
    }
    QStringList files = folder.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    files.replaceInStrings(QStringLiteral(".png"), QString());
    names.sort();
    QCOMPARE(files, names);
    QVERIFY(veltro::app::ToolbarPicture("NoSuchButton").isNull());
  }

  // Each child window's frame carries the window's title: at the start, as
  // the window changes it, and for a window opened later.
  void childWindowFramesShowTheirTitles() {
    ChannelGui gui;
    const auto frameTitle = [](QWidget* child) {
      auto* frame = qobject_cast<QMdiSubWindow*>(child->parentWidget());
      return frame ? frame->windowTitle() : QStringLiteral("(no frame)");
    };
    QVERIFY(gui.grid()->windowTitle().endsWith(QStringLiteral(" 1]")));
    QCOMPARE(frameTitle(gui.grid()), gui.grid()->windowTitle());
    gui.ClickCell(3, 1);
    QTRY_VERIFY(gui.grid()->windowTitle().endsWith(QStringLiteral(" 3]")));
    QCOMPARE(frameTitle(gui.grid()), gui.grid()->windowTitle());
    gui.DoubleClickCell(1, 10);
    QTRY_VERIFY(gui.edit());
    QVERIFY(!gui.edit()->windowTitle().isEmpty());
    QCOMPARE(frameTitle(gui.edit()), gui.edit()->windowTitle());
  }

  void captionMarksAChangedDocument() {
    ChannelGui gui;
    const QString title = gui.main->windowTitle();
    QVERIFY2(title.startsWith(gui.ctx.AppTitle() + QStringLiteral(" [")), qPrintable(title));
    QVERIFY(!title.contains(QLatin1Char('*')));
    gui.ClickCell(1, 3);
    ChannelGui::TypeEnter(gui.grid()->Text2, QStringLiteral("ABC"));
    QTRY_VERIFY(gui.main->windowTitle().endsWith(QStringLiteral(":new.dat*]")));
  }
};

int main(int argc, char** argv) {
  veltro::test::UseOffscreenScreen(1280, 800);
  QApplication app(argc, argv);
  WindowLayoutTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_layout_test.moc"
