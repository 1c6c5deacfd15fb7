// FrmHex on its own: the listing page by page, the scroll bar (arrow, track,
// dragged thumb), and the export of the raw image.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "app/factory/frm_hex.h"
#include "core/factory/hex_listing.h"
#include "gui/support/dialogs_test_support.h"
#include "gui/support/main_window_fixture.h"
#include "support/test_support.h"

using veltro::app::FrmHex;

namespace {

// Byte k holds k mod 251, so no two nearby lines look alike.
veltro::core::RadioImage SampleImage() {
  veltro::core::RadioImage image{};
  for (std::size_t k = 0; k < image.size(); ++k) image[k] = static_cast<std::uint8_t>(k % 251);
  return image;
}

// Each line of the box is one listing line.
QStringList LinesOf(const QPlainTextEdit* box) {
  return box->toPlainText().split(QLatin1Char('\n'));
}

}  // namespace

class HexViewTest : public QObject {
  Q_OBJECT

 private:
  // The services and the image are declared before view, so they are built before it and destroyed
  // after it, and the view's references to them stay valid.
  struct Rig {
    veltro::test::TempDir dir;
    veltro::test::NumberTexts texts;
    veltro::test::ScriptedFileDialogs fileDialogs;
    veltro::test::DiskFileStore files;
    veltro::test::ScriptedPrompter prompter;
    veltro::core::RadioImage image = SampleImage();
    std::unique_ptr<FrmHex> view;

    Rig() {
      view = std::make_unique<FrmHex>(
          veltro::app::HexViewServices{texts, fileDialogs, files, prompter, QDate(2026, 12, 8)}, image);
      view->show();
      QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }
    // The first address shown.
    QString Top() const { return LinesOf(view->TextAddr()).constFirst(); }
  };

 private slots:
  void opensOnTheFirstPage() {
    Rig rig;
    QCOMPARE(rig.view->windowTitle(), QStringLiteral("Eprom Hex"));
    const QStringList addresses = LinesOf(rig.view->TextAddr());
    const QStringList bytes = LinesOf(rig.view->TextEprom());
    // One page is 48 lines of 16 bytes, so the last address is 47 × 16 = 0x2F0; the bar's maximum
    // 272 is 320 lines less one page.
    QCOMPARE(addresses.size(), 48);
    QCOMPARE(bytes.size(), 48);
    QCOMPARE(addresses.constFirst(), QStringLiteral("0000"));
    QCOMPARE(addresses.constLast(), QStringLiteral("02F0"));
    for (int line = 0; line < 48; ++line)
      QCOMPARE(bytes[line], QString::fromStdString(veltro::core::HexBytesText(rig.image, line)));
    QScrollBar* bar = rig.view->VScroll1();
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 272);
    QCOMPARE(bar->singleStep(), 1);
    QCOMPARE(bar->pageStep(), 48);
    QVERIFY(rig.view->TextAddr()->isReadOnly() && rig.view->TextEprom()->isReadOnly());
  }

  void scrollBarMovesTheListing() {
    Rig rig;
    QScrollBar* bar = rig.view->VScroll1();
    // The arrow at the bottom end: one line.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 3));
    QCOMPARE(rig.Top(), QStringLiteral("0010"));
    // The track below the thumb: one page.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() * 3 / 4));
    QCOMPARE(rig.Top(), QStringLiteral("0310"));
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    QCOMPARE(LinesOf(rig.view->TextAddr()).constFirst(), QStringLiteral("1100"));
    QCOMPARE(LinesOf(rig.view->TextAddr()).constLast(), QStringLiteral("13F0"));
    QCOMPARE(LinesOf(rig.view->TextEprom()).constLast(),
             QString::fromStdString(veltro::core::HexBytesText(rig.image, 319)));
  }

  void draggedThumbCountsWhenReleased() {
    Rig rig;
    QScrollBar* bar = rig.view->VScroll1();
    bar->setSliderDown(true);
    bar->setSliderPosition(100);
    QCOMPARE(rig.Top(), QStringLiteral("0000"));
    bar->setSliderDown(false);
    QCOMPARE(rig.Top(), QStringLiteral("0640"));
  }

  void exportWritesTheRawImage() {
    Rig rig;
    const std::string path = rig.dir.File("image.ROM");
    rig.fileDialogs.answers = {QString::fromStdString(path)};
    QTest::mouseClick(rig.view->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(rig.fileDialogs.calls.size(), std::size_t{1});
    // 2749, the fixed date in ISO form, then .ROM; no filter is passed.
    QCOMPARE(rig.fileDialogs.calls[0].preset, QStringLiteral("27492026-12-08.ROM"));
    QCOMPARE(rig.fileDialogs.calls[0].filter, QString());
    QCOMPARE(veltro::test::ReadBytes(path), veltro::core::Bytes(rig.image.begin(), rig.image.end()));
    QVERIFY(rig.prompter.asked.empty());
    QVERIFY(rig.view->isVisible());
  }

  void failedExportIsToldAndCancelWritesNothing() {
    Rig rig;
    // The empty first answer is a cancelled dialog and writes nothing without a message; the
    // second names a folder that does not exist, so kExportFailed is the only message and the view
    // stays open.
    rig.fileDialogs.answers = {QString(), QString::fromStdString(rig.dir.File("no/such/folder/x.ROM"))};
    auto* command = rig.view->findChild<QPushButton*>(QStringLiteral("Command1"));
    QTest::mouseClick(command, Qt::LeftButton);
    QVERIFY(rig.prompter.asked.empty());
    QTest::mouseClick(command, Qt::LeftButton);
    QCOMPARE(rig.prompter.AskedIds(), std::vector<int>{FrmHex::kExportFailed});
    QVERIFY(rig.view->isVisible());
  }
};

QTEST_MAIN(HexViewTest)
#include "hex_view_test.moc"
