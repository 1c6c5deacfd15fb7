// Channel lists in the windows: File > Import Channels with its preview and
// the overwrite question, grid rows to and from the clipboard as
// tab-separated text, and the print preview of the channel sheet.
#include <QClipboard>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "app/interchange/frm_import_preview.h"
#include "channel_gui_fixture.h"
#include "core/channels/set_channel_value.h"
#include "gui/support/main_window_fixture.h"

using veltro::core::Answer;
using veltro::test::ChannelGui;

namespace {

void WriteFile(const std::string& path, const QByteArray& bytes) {
  QFile file(QString::fromStdString(path));
  // The file is closed and flushed when it goes out of scope, before the import reads it.
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// The cells of the preview's report table, row by row.
QList<QStringList> ReportCells(QDialog* dialog) {
  auto* grid = dialog->findChild<QTableWidget*>(QStringLiteral("GridReport"));
  QList<QStringList> rows;
  // A dialog without the report table gives an empty list, and the test's count check then fails.
  for (int r = 0; grid && r < grid->rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < grid->columnCount(); ++c) cells << grid->item(r, c)->text();
    rows << cells;
  }
  return rows;
}

void Click(QDialog* dialog, const char* button) {
  auto* b = dialog->findChild<QPushButton*>(QLatin1String(button));
  // A missing or disabled button fails the test, and QVERIFY2 returns from this helper so nothing
  // is clicked.
  QVERIFY2(b && b->isEnabled(), button);
  QTest::mouseClick(b, Qt::LeftButton);
}

}  // namespace

class ChannelInterchangeTest : public QObject {
  Q_OBJECT

 private slots:
  void importPreviewShowsEveryRowAndCancelChangesNothing() {
    ChannelGui gui;
    veltro::test::ScriptedFileDialogs files;
    gui.ctx.SetFileDialogs(&files);
    // The CSV's three data rows give an accepted, an adjusted and a rejected row.
    const std::string path = gui.temp.File("list.csv");
    WriteFile(path,
              "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,Mode\r\n"
              "1,FIRST,446.00625,,0,TSQL,88.5,162.2,NFM\r\n"
              "40,toolongname,440.003,+,5,,,,FM\r\n"
              "41,AIR,440.0,,0,,,,AM\r\n");
    QVERIFY(gui.channel(1) != nullptr);
    const veltro::core::RadioDocument before = gui.doc();

    QList<QStringList> shown;
    // One file answer for each of the two imports below.
    files.answers = {QString::fromStdString(path), QString::fromStdString(path)};
    ChannelGui::WhenModal(QStringLiteral("FrmImportPreview"), [&](QDialog* dialog) {
      shown = ReportCells(dialog);
      Click(dialog, "CommandCancel");
    });
    veltro::test::ChooseMenuItem(*gui.main, "mnuFile", "mnuFileImport");
    QTRY_COMPARE(shown.size(), 3);
    QCOMPARE(shown[0], (QStringList{"2", "1", "FIRST", "446.00625", "Accepted", ""}));
    QCOMPARE(shown[1], (QStringList{"3", "40", "toolongname", "440.003", "Adjusted",
                                    "name \"toolongname\" stored as \"TOOLON\"; name cut to 6 letters (TOOLON); "
                                    "440.00300 moved to 440.00000"}));
    QCOMPARE(shown[2], (QStringList{"4", "41", "AIR", "440.0", "Rejected", "mode AM is not available on this radio"}));
    // Cancel leaves the document unchanged and asks nothing.
    QVERIFY(gui.doc() == before);
    QVERIFY(gui.prompter.asked.empty());

    // Import: channel 1 holds data, so the user is asked before it is replaced.
    gui.prompter = veltro::test::ScriptedPrompter({Answer::Yes});
    ChannelGui::WhenModal(QStringLiteral("FrmImportPreview"), [](QDialog* dialog) { Click(dialog, "CommandImport"); });
    veltro::test::ChooseMenuItem(*gui.main, "mnuFile", "mnuFileImport");
    QTRY_VERIFY(gui.channel(40) != nullptr);
    QCOMPARE(gui.prompter.asked.size(), 1u);
    QCOMPARE(gui.prompter.asked[0].text,
             std::string("These channels hold data and will be replaced: 1. Replace them?"));
    QCOMPARE(gui.channel(1)->ChName.Cut(), std::string("FIRST"));
    QCOMPARE(gui.channel(1)->RxTone, static_cast<veltro::core::Int16>(28));
    QCOMPARE(gui.channel(40)->RxFreq.Cut(), std::string("44000000"));
    // The rejected AM row is not imported, so channel 41 stays empty.
    QVERIFY(gui.channel(41) == nullptr);
    // The grid shows the imported channel at once.
    QCOMPARE(gui.grid()->MSFlexGrid1->item(39, 3)->text(), QStringLiteral("TOOLON"));
  }

  void gridRowsGoToTheClipboardAndComeBack() {
    ChannelGui gui;
    gui.AddChannel(20, "441.0");
    gui.AddChannel(23, "443.0");
    // SetChannelValue writes through the same workspace and prompter as the windows; the grid is
    // redrawn afterwards because these writes bypass it.
    const veltro::core::ChannelContext ctx{gui.ctx.ws, gui.prompter};
    veltro::core::SetChannelValue(ctx, 21, veltro::core::kFieldRxFreq, std::string("442.00625"));
    veltro::core::SetChannelValue(ctx, 21, veltro::core::kFieldChName, std::string("MID"));
    gui.grid()->SetGridData();

    // Rows 20..23 by a click and a Shift+click, then Ctrl+Shift+C.
    gui.ClickCell(20, 1);
    // A Shift click on channel 23 widens the selection from 20 to all four channels.
    QTest::mouseClick(gui.grid()->MSFlexGrid1->viewport(), Qt::LeftButton, Qt::ShiftModifier, gui.CellCenter(23, 1));
    QCOMPARE(gui.grid()->SelectedChannels(), (std::vector<int>{20, 21, 22, 23}));
    QTest::keyClick(gui.grid()->MSFlexGrid1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Channel 22 is selected but empty, so it gives no line: the header plus channels 20, 21 and
    // 23.
    QCOMPARE(lines.size(), 4);  // the header and the three channels with data
    QVERIFY(lines[0].startsWith(QStringLiteral("Location\tName\tFrequency\tDuplex\t")));
    // lines[1] is channel 20, so lines[2] is channel 21, with frequencies written to six decimals.
    QVERIFY2(lines[2].startsWith(QStringLiteral("21\tMID\t442.006250\t\t0.000000\t")), qPrintable(lines[2]));

    // Remove channel 21, then paste the copied rows: it comes back as it was.
    const veltro::core::ChannelRecord copied = *gui.channel(21);
    // An empty receive frequency deletes the channel, as clearing its cell does.
    veltro::core::SetChannelValue(ctx, 21, veltro::core::kFieldRxFreq, std::string());
    QVERIFY(gui.channel(21) == nullptr);
    // Channels 20 and 23 still hold data, so the paste asks before replacing them and the scripted
    // Yes agrees.
    gui.prompter = veltro::test::ScriptedPrompter({Answer::Yes});
    ChannelGui::WhenModal(QStringLiteral("FrmImportPreview"), [](QDialog* dialog) { Click(dialog, "CommandImport"); });
    QTest::keyClick(gui.grid()->MSFlexGrid1, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(gui.channel(21) != nullptr);
    // The restored record must equal the copy taken before deletion, field for field.
    QVERIFY(*gui.channel(21) == copied);

    // Spreadsheet rows without a header or a Location go to the current row and on.
    gui.main->activateWindow();  // back from the preview dialog
    QVERIFY(QTest::qWaitForWindowActive(gui.main.get()));
    gui.ClickCell(30, 0);
    // The frequency has a comma for its point: 445,5 is stored as 44550000.
    QGuiApplication::clipboard()->setText(QStringLiteral("31\tSHEET\t445,5\n"));
    ChannelGui::WhenModal(QStringLiteral("FrmImportPreview"), [](QDialog* dialog) { Click(dialog, "CommandImport"); });
    QTest::keyClick(gui.grid()->MSFlexGrid1, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(gui.channel(31) != nullptr);
    QCOMPARE(gui.channel(31)->ChName.Cut(), std::string("SHEET"));
    QCOMPARE(gui.channel(31)->RxFreq.Cut(), std::string("44550000"));
  }

  void toolbarPrintOpensThePreviewOfTheSheet() {
    ChannelGui gui;
    bool shown = false;
    int pages = 0;
    // The preview dialog is checked and rejected from the timer, because it runs modal inside the
    // tool button's click.
    ChannelGui::WhenModal(QStringLiteral("FrmPrintPreview"), [&](QDialog* dialog) {
      shown = true;
      QCOMPARE(dialog->windowTitle(), QStringLiteral("Print Preview"));
      auto* preview = dialog->findChild<QPrintPreviewWidget*>();
      if (preview) pages = preview->pageCount();
      dialog->reject();
    });
    veltro::test::ClickToolButton(*gui.main, "Print");
    QTRY_VERIFY(shown);
    // The sheet preview has at least one page.
    QVERIFY(pages >= 1);
  }
};

QTEST_MAIN(ChannelInterchangeTest)
#include "channel_interchange_test.moc"
