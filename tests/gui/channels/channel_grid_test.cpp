// The channel grid driven by keys and clicks: in-cell editors, entering and
// committing, cursor movement, scrolling, the key filters and the text-box
// menu block.
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTest>

#include "app/channels/routine_guard.h"
#include "app/widgets/no_context_menu.h"
#include "channel_gui_fixture.h"
#include "core/channels/tone_list.h"

using veltro::test::ChannelGui;
using Cell = QPair<int, int>;

class ChannelGridTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWithTheReceiveEditorOfChannelOne() {
    ChannelGui gui;
    auto* grid = gui.grid();
    QVERIFY(grid);
    // Table row r holds channel r + 1 (the fixture clicks row - 1), so 128 rows are channels 1 to
    // 128, and row 6 below is channel 7.
    QCOMPARE(grid->MSFlexGrid1->rowCount(), 128);
    QCOMPARE(grid->MSFlexGrid1->columnCount(), 11);
    QCOMPARE(grid->MSFlexGrid1->horizontalHeaderItem(1)->text(), gui.ctx.LangText(14002));
    QCOMPARE(grid->MSFlexGrid1->horizontalHeaderItem(1)->foreground().color(), QColor(0, 0, 155));
    QCOMPARE(grid->CellText(7, 0), QStringLiteral("7"));
    QCOMPARE(grid->MSFlexGrid1->item(6, 10)->foreground().color(), QColor(255, 0, 0));
    QCOMPARE(grid->MSFlexGrid1->item(6, 10)->background().color(), QColor(220, 220, 220));
    // Widths are twips at the screen's resolution.
    const double pixelsPerTwip = grid->logicalDpiX() / 1440.0;
    // At 96 dpi one twip is 96 / 1440 pixels, so 1300 twips round to 87 pixels and the 600 of
    // column 10 to 40.
    QCOMPARE(grid->MSFlexGrid1->columnWidth(1), qRound(1300 * pixelsPerTwip));
    QCOMPARE(grid->MSFlexGrid1->columnWidth(10), qRound(600 * pixelsPerTwip));

    // With no click at all, the grid opens with channel 1's column 1 under the line editor, which
    // holds channel 1's stored receive frequency.
    QCOMPARE(gui.EditCell(), Cell(1, 1));
    QVERIFY(grid->Text1->isVisible());
    QCOMPARE(grid->Text1->text(), QStringLiteral("435.00000"));
    QTRY_VERIFY(grid->Text1->hasFocus());
    // The editor lies exactly over the cell.
    const QRect cell = grid->MSFlexGrid1->visualItemRect(grid->MSFlexGrid1->item(0, 1));
    // The cell rectangle is in viewport coordinates, while the editor's geometry is in the
    // window's, hence the mapTo before comparing.
    QCOMPARE(grid->Text1->geometry(), QRect(grid->MSFlexGrid1->viewport()->mapTo(grid, cell.topLeft()), cell.size()));
    QVERIFY(grid->windowTitle().endsWith(QStringLiteral(" 1]")));
  }

  void typingAReceiveFrequencyCreatesTheChannelAndProposesTheTransmitSide() {
    ChannelGui gui;
    auto* grid = gui.grid();
    // Channel 5 starts empty, so its receive cell opens with an empty editor.
    gui.ClickCell(5, 1);
    QCOMPARE(gui.EditCell(), Cell(5, 1));
    QVERIFY(grid->Text1->text().isEmpty());
    ChannelGui::TypeEnter(grid->Text1, QStringLiteral("435.125"));

    const auto* ch5 = gui.channel(5);
    QVERIFY(ch5);
    // The stored form is the shown five-decimal frequency without its point: 435.125 shows as
    // 435.12500 and is stored as 43512500.
    QCOMPARE(QString::fromStdString(ch5->RxFreq.Cut()), QStringLiteral("43512500"));
    QCOMPARE(grid->CellText(5, 1), QStringLiteral("435.12500"));
    QCOMPARE(grid->CellText(5, 2), QStringLiteral("435.12500"));
    // Both tone columns of the new channel show the same text as an untouched tone cell.
    QCOMPARE(grid->CellText(5, 4), gui.ctx.LangText(14013));
    QCOMPARE(grid->CellText(5, 5), gui.ctx.LangText(14013));
    // The editor moved on to the transmit cell, which shows the frequency selected.
    QCOMPARE(gui.EditCell(), Cell(5, 2));
    QVERIFY(grid->Text1->isVisible());
    QCOMPARE(grid->Text1->text(), QStringLiteral("435.12500"));
    QCOMPARE(grid->Text1->selectedText(), QStringLiteral("435.12500"));
    // Creating a channel this way asks the user nothing.
    QVERIFY(gui.prompter.asked.empty());
  }

  void enterWalksTheEditorsAndWrapsToTheNextLine() {
    ChannelGui gui;
    auto* grid = gui.grid();
    // Channel 5 must hold data, or clicking a coded cell would send the editor back to column 1.
    gui.AddChannel(5, "440");
    gui.ClickCell(5, 1);
    // The editor of every column on the way from column 1 to column 9.
    const QList<QPair<int, QWidget*>> walk = {
        {1, grid->Text1},    {2, grid->Text1},    {3, grid->Text2},    {4, grid->Combo[0]}, {5, grid->Combo[0]},
        {6, grid->Combo[1]}, {7, grid->Combo[2]}, {8, grid->Combo[3]}, {9, grid->Combo[4]},
    };
    for (const auto& [col, editor] : walk) {
      QCOMPARE(gui.EditCell(), Cell(5, col));
      QVERIFY2(editor->isVisible(), qPrintable(QString::number(col)));
      QTRY_VERIFY(editor->hasFocus());
      // Enter on an unchanged editor commits nothing and moves the editor one column to the right,
      // until column 9.
      QTest::keyClick(editor, Qt::Key_Return);
    }
    QCOMPARE(gui.Current(), Cell(6, 1));
    QCOMPARE(gui.EditCell(), Cell(6, 1));
    QVERIFY(grid->Text1->isVisible());
    // Nothing changed on the way.
    QCOMPARE(QString::fromStdString(gui.channel(5)->RxFreq.Cut()), QStringLiteral("44000000"));

    // From channel 128 the next line is channel 1.
    gui.AddChannel(128, "440");
    // Scrolling near the bottom first makes channel 128 visible, so the click lands on its cell.
    grid->SetTopRow(120);
    gui.ClickCell(128, 9);
    QCOMPARE(gui.EditCell(), Cell(128, 9));
    QTest::keyClick(grid->Combo[4], Qt::Key_Return);
    QCOMPARE(gui.Current(), Cell(1, 1));
    QCOMPARE(gui.EditCell(), Cell(1, 1));
    // The wrap also scrolls the table back to the top.
    QCOMPARE(grid->TopRow(), 1);
  }

  void clickingACodedCellOfAnEmptyChannelOpensItsReceiveCell() {
    ChannelGui gui;
    auto* grid = gui.grid();
    // Columns 2, 3, 4 and 9 each stand for a column whose editor only makes sense once the channel
    // exists, so each click lands in column 1 instead.
    for (int col : {2, 3, 4, 9}) {
      gui.ClickCell(8, col);
      QCOMPARE(gui.Current(), Cell(8, 1));
      QCOMPARE(gui.EditCell(), Cell(8, 1));
      QVERIFY(grid->Text1->isVisible());
      QVERIFY(!grid->Combo[0]->isVisible());
      QTRY_VERIFY(grid->Text1->hasFocus());
    }
  }

  void namesAreUpperCaseAndTakeNoPunctuation() {
    ChannelGui gui;
    auto* grid = gui.grid();
    gui.ClickCell(1, 3);
    QVERIFY(grid->Text2->isVisible());
    // Lower case is raised and the space, hyphen, point and slash are dropped as each key arrives:
    // "a b-1.c/dz" becomes "AB1CDZ".
    ChannelGui::ReplaceText(grid->Text2, QStringLiteral("a b-1.c/dz"));
    QCOMPARE(grid->Text2->text(), QStringLiteral("AB1CDZ"));
    QTest::keyClick(grid->Text2, Qt::Key_Return);
    QCOMPARE(QString::fromStdString(gui.channel(1)->ChName.Cut()), QStringLiteral("AB1CDZ"));
    QCOMPARE(grid->CellText(1, 3), QStringLiteral("AB1CDZ"));
    // Enter after the name moves on to the first tone column.
    QCOMPARE(gui.EditCell(), Cell(1, 4));
  }

  void frequencyEditorTakesDigitsAndPointOnly() {
    ChannelGui gui;
    auto* grid = gui.grid();
    gui.ClickCell(1, 1);
    // Letters, signs and spaces are filtered out, so "4a3-6+.5 x" leaves "436.5".
    ChannelGui::ReplaceText(grid->Text1, QStringLiteral("4a3-6+.5 x"));
    QCOMPARE(grid->Text1->text(), QStringLiteral("436.5"));
    // Paste never reaches the box: it is the channel command (with nothing
    // to paste yet).
    QTest::keyClick(grid->Text1, Qt::Key_End);
    QTest::keyClick(grid->Text1, Qt::Key_V, Qt::ControlModifier);
    // Ctrl+V reaches the main window's channel command, which runs from a timer; waiting lets it
    // run before the text is checked.
    ChannelGui::WaitForCommand();
    QCOMPARE(grid->Text1->text(), QStringLiteral("436.5"));
    QTest::keyClick(grid->Text1, Qt::Key_Return);
    QCOMPARE(grid->CellText(1, 1), QStringLiteral("436.50000"));
  }

  void signedOffsetIsStoredAlikeByEnterAndByLeavingTheCell() {
    // Each case uses a fresh window: channel 1 is committed by Enter, channel 2 by clicking
    // another cell.
    struct Case {
      const char* how;
      int ch;
    };
    for (const Case& c : {Case{"enter", 1}, Case{"leave", 2}}) {
      ChannelGui gui;
      auto* grid = gui.grid();
      gui.AddChannel(2, "435");
      gui.ctx.ws.preferences.UseOffset = true;
      // Turning offsets on and redrawing switches column 2 from transmit frequency to offset, with
      // its own header and 0.00000 for no offset.
      grid->ReShowAllTxFre(true);
      QCOMPARE(grid->MSFlexGrid1->horizontalHeaderItem(2)->text(), gui.ctx.LangText(14100));
      QCOMPARE(grid->CellText(c.ch, 2), QStringLiteral("0.00000"));

      gui.ClickCell(c.ch, 2);
      ChannelGui::ReplaceText(grid->Text1, QStringLiteral("+5"));
      // With offsets on, the plus sign passes the key filter.
      QCOMPARE(grid->Text1->text(), QStringLiteral("+5"));
      if (QLatin1String(c.how) == QLatin1String("enter")) {
        QTest::keyClick(grid->Text1, Qt::Key_Return);
      } else {
        // Column 0 of another channel is clicked so the editor is left without Enter.
        gui.ClickCell(7, 0);
      }
      const auto* r = gui.channel(c.ch);
      QCOMPARE(int(r->ShiftDir), 2);
      // A plus sign gives direction 2, and the offset's magnitude is stored as digits without a
      // point.
      QCOMPARE(QString::fromStdString(r->ShiftFreq.Cut()), QStringLiteral("0500000"));
      QCOMPARE(grid->CellText(c.ch, 2), QStringLiteral("+5.00000"));
    }
  }

  void transmitFrequencyTypedWithoutOffsetsSetsTheDirection() {
    ChannelGui gui;
    auto* grid = gui.grid();
    gui.ClickCell(1, 2);
    ChannelGui::ReplaceText(grid->Text1, QStringLiteral("430"));
    QTest::keyClick(grid->Text1, Qt::Key_Return);
    // A typed transmit of 430 below the 435 receive is stored as direction 1, and the cell shows
    // the frequency, not an offset.
    QCOMPARE(int(gui.channel(1)->ShiftDir), 1);
    QCOMPARE(grid->CellText(1, 2), QStringLiteral("430.00000"));
    // Signs cannot be typed while offsets are off.
    gui.ClickCell(1, 2);
    ChannelGui::ReplaceText(grid->Text1, QStringLiteral("+4"));
    QCOMPARE(grid->Text1->text(), QStringLiteral("4"));
  }

  void clearingTheReceiveCellRemovesTheChannelUnlessItIsTheLast() {
    ChannelGui gui;
    auto* grid = gui.grid();
    // Channel 1 is the only channel: it stays.
    gui.ClickCell(1, 1);
    // Clearing the receive frequency of the only channel keeps it, puts its value back and still
    // moves on to the next line.
    ChannelGui::ReplaceText(grid->Text1, QString());
    QTest::keyClick(grid->Text1, Qt::Key_Return);
    QVERIFY(gui.channel(1));
    QCOMPARE(grid->CellText(1, 1), QStringLiteral("435.00000"));
    QCOMPARE(gui.Current(), Cell(2, 1));

    gui.AddChannel(5, "440");
    gui.ClickCell(5, 1);
    ChannelGui::ReplaceText(grid->Text1, QString());
    QTest::keyClick(grid->Text1, Qt::Key_Return);
    // Once another channel exists, clearing channel 5's receive cell deletes it and blanks its
    // row, and the cursor goes on to channel 6.
    QVERIFY(!gui.channel(5));
    QVERIFY(grid->CellText(5, 1).isEmpty());
    QVERIFY(grid->CellText(5, 2).isEmpty());
    QCOMPARE(gui.Current(), Cell(6, 1));
  }

  void outOfBandFrequencyIsClampedWithAWarning() {
    ChannelGui gui;
    auto* grid = gui.grid();
    gui.ClickCell(3, 1);
    ChannelGui::TypeEnter(grid->Text1, QStringLiteral("480"));
    // A receive frequency above the band prompts once, with message 9021, and is stored as 470
    // instead of the typed 480.
    QCOMPARE(gui.prompter.AskedIds(), std::vector<int>{9021});
    QCOMPARE(grid->CellText(3, 1), QStringLiteral("470.00000"));
  }

  void listChoiceIsStoredWhenTheCellIsLeft() {
    ChannelGui gui;
    auto* grid = gui.grid();
    gui.ClickCell(1, 6);
    QCOMPARE(grid->Combo[1]->currentText(), grid->CellText(1, 6));
    // The key only moves the list's selection: the channel keeps power 2 until the cell is left.
    QTest::keyClick(grid->Combo[1], Qt::Key_M);  // high -> middle
    QCOMPARE(int(gui.channel(1)->TxPower), 2);
    QTest::keyClick(grid->Combo[1], Qt::Key_Return);
    // Enter stores the chosen entry, redraws the cell and moves to column 7.
    QCOMPARE(int(gui.channel(1)->TxPower), 1);
    QCOMPARE(grid->CellText(1, 6), gui.ctx.LangText(14015));
    QCOMPARE(gui.Current(), Cell(1, 7));
    // The first tone of a channel without tones sets both.
    gui.ClickCell(1, 4);
    // "67" chooses the tone by type-ahead, and leaving by a click stores it.
    QTest::keyClicks(grid->Combo[0], QStringLiteral("67"));
    gui.ClickCell(2, 0);
    QCOMPARE(int(gui.channel(1)->RxTone), 1);
    QCOMPARE(int(gui.channel(1)->TxTone), 1);
    // The channel had no tones, so the one choice set both tones to 1 and column 5 shows it as
    // well.
    QCOMPARE(grid->CellText(1, 5), QStringLiteral("67.0"));
  }

  // Typing a tone selects by type-ahead ("8" -> 82.5, "88" -> 88.5): what is
  // stored, on both sides, is the tone the cell shows when it is left.
  void typedToneIsStoredAsShown_data() {
    // col picks the receive (4) or transmit (5) tone column; typed and shown are what is typed and
    // what the list then shows; byEnter says whether the cell is left by Enter or by a click.
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("decode, Enter") << 4 << "88.5"
                                   << "88.5" << true;
    QTest::newRow("decode, click elsewhere") << 4 << "88.5"
                                             << "88.5" << false;
    QTest::newRow("encode, Enter") << 5 << "100"
                                   << "100.0" << true;
    QTest::newRow("decode, DCS") << 4 << "D023N"
                                 << "D023N" << true;
  }
  void typedToneIsStoredAsShown() {
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, byEnter);
    ChannelGui gui;
    auto* grid = gui.grid();
    // A fresh channel 1 has tone 0 on both sides, which lets either column's first choice set
    // both.
    QCOMPARE(int(gui.channel(1)->RxTone), 0);
    QCOMPARE(int(gui.channel(1)->TxTone), 0);
    gui.ClickCell(1, col);
    QTest::keyClicks(grid->Combo[0], typed);
    QCOMPARE(grid->Combo[0]->currentText(), shown);
    if (byEnter) {
      QTest::keyClick(grid->Combo[0], Qt::Key_Return);
    } else {
      gui.ClickCell(3, 0);
    }
    // The expected stored tone is the list index of the shown text, and index 0 is excluded
    // because it is the no-tone entry.
    const int tone = grid->Combo[0]->findText(shown);
    QVERIFY(tone > 0);
    QCOMPARE(int(gui.channel(1)->RxTone), tone);
    QCOMPARE(int(gui.channel(1)->TxTone), tone);
    QCOMPARE(grid->CellText(1, 4), shown);
    QCOMPARE(grid->CellText(1, 5), shown);
  }

  // Escape puts the stored value back into the editor and stores nothing.
  void escapeCancelsTheEdit_data() {
    // Each row types into a different editor: the line editor, the name box, the tone list and the
    // power list.
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::newRow("receive frequency") << 1 << "440";
    QTest::newRow("name") << 3 << "XYZ";
    QTest::newRow("tone list") << 4 << "88.5";
    QTest::newRow("power list") << 6 << "l";
  }
  void escapeCancelsTheEdit() {
    QFETCH(int, col);
    QFETCH(QString, typed);
    ChannelGui gui;
    gui.AddChannel(2, "441");
    auto* grid = gui.grid();
    // A copy of the whole document, compared after the edit, shows that nothing was stored
    // anywhere.
    const veltro::core::RadioDocument before = gui.doc();
    const QString stored = grid->CellText(2, col);
    gui.ClickCell(2, col);
    // Clicking the cell focuses its editor, so the focus widget is the editor whatever type it is.
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor && editor != grid->MSFlexGrid1);
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Escape);
    // Line editors are checked by text and lists by their shown entry, both against the cell's
    // text read before editing.
    if (auto* box = qobject_cast<QLineEdit*>(editor)) {
      QCOMPARE(box->text(), stored);
    } else {
      QCOMPARE(qobject_cast<QComboBox*>(editor)->currentText(), stored);
    }
    // Leaving the cell afterwards stores nothing either.
    gui.ClickCell(4, 0);
    QVERIFY(gui.doc() == before);
    QCOMPARE(grid->CellText(2, col), stored);
  }

  // Up and Down leave the cell for the one above or below, storing what
  // the editor holds, as Enter does.
  void upAndDownMoveBetweenRows_data() {
    // cellAfter is what the left row shows once Down has stored the typed value: a frequency with
    // five decimals, a name raised to capitals, or the tone chosen by type-ahead.
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cellAfter");
    QTest::newRow("receive frequency") << 1 << "440"
                                       << "440.00000";
    QTest::newRow("name") << 3 << "ab12"
                          << "AB12";
    QTest::newRow("tone list") << 4 << "88.5"
                               << "88.5";
  }
  void upAndDownMoveBetweenRows() {
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, cellAfter);
    ChannelGui gui;
    // Channels 2 and 3 are added next to the default channel 1, so Down and Up move between
    // channels that hold data and keep the editor in the same column.
    gui.AddChannel(2, "441");
    gui.AddChannel(3, "442");
    auto* grid = gui.grid();
    gui.ClickCell(2, col);
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(gui.Current(), Cell(3, col));
    QCOMPARE(gui.EditCell(), Cell(3, col));
    QCOMPARE(grid->CellText(2, col), cellAfter);
    // Two Ups from channel 3 reach channel 1, the top row.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(gui.Current(), Cell(1, col));
    // The first row is the top: Up stays there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(gui.Current(), Cell(1, col));
  }

  void storedValueOutsideAListShowsItsFirstEntry() {
    ChannelGui gui;
    auto* grid = gui.grid();
    for (int value : {2, 3}) {
      // The value is written into the document directly, bypassing the editors, and the row is
      // redrawn from it.
      veltro::core::FindChannel(gui.doc(), 1)->OptSignal = static_cast<veltro::core::Int16>(value);
      grid->reShowGrid(1);
      QCOMPARE(grid->CellText(1, 8), gui.ctx.LangText(14013));
    }
  }

  void scrollingKeepsTheEditorOverTheRowItWritesTo() {
    ChannelGui gui;
    auto* grid = gui.grid();
    gui.ClickCell(3, 1);
    const QRect before = grid->Text1->geometry();
    // The typed text is not committed before the scroll.
    QTest::keyClicks(grid->Text1, QStringLiteral("440"));
    // The user scrolls by five rows: the selection keeps its place on screen.
    grid->MSFlexGrid1->verticalScrollBar()->setValue(5);
    // The scroll bar value counts rows above the first shown, so value 5 gives top row 6, and the
    // editor's screen row now belongs to channel 3 + 5 = 8.
    QCOMPARE(grid->TopRow(), 6);
    QCOMPARE(gui.EditCell(), Cell(8, 1));
    QCOMPARE(grid->Text1->geometry(), before);
    // The editor opens empty because channel 8 has no data.
    QVERIFY(grid->Text1->text().isEmpty());
    // What was typed before the scroll went to the channel it was typed for.
    QVERIFY(gui.channel(3));
    QVERIFY(!gui.channel(8));
    // Every further scroll is followed too.
    grid->MSFlexGrid1->verticalScrollBar()->setValue(6);
    grid->MSFlexGrid1->verticalScrollBar()->setValue(7);
    // Value 7 gives top row 8, and the editor follows to channel 3 + 7 = 10 at the same place on
    // screen.
    QCOMPARE(gui.EditCell(), Cell(10, 1));
    QCOMPARE(grid->Text1->geometry(), before);
  }

  void doubleClickOnTheEditColumnOpensTheEditWindow() {
    ChannelGui gui;
    QVERIFY(!gui.edit());
    // Column 10 is the edit column: a double click there opens the edit window for that channel.
    gui.DoubleClickCell(1, 10);
    QTRY_VERIFY(gui.edit());
    QCOMPARE(gui.edit()->EditChannel(), 1);
    // The edit button commits the open editor first.
    gui.grid()->activateWindow();
    gui.ClickCell(4, 1);
    QTest::keyClicks(gui.grid()->Text1, QStringLiteral("450"));
    // The text typed in channel 4 is not committed yet; the edit button commits it first, so
    // channel 4 exists and the edit window shows it.
    QTest::mouseClick(gui.grid()->CommandCHInfoEdit, Qt::LeftButton);
    QVERIFY(gui.channel(4));
    QCOMPARE(gui.edit()->EditChannel(), 4);
    QCOMPARE(gui.edit()->Text1->text(), QStringLiteral("450.00000"));
  }

  void textBoxesShowNoContextMenu() {
    ChannelGui gui;
    auto* grid = gui.grid();
    QVERIFY(veltro::app::HasTextMenuBlock(grid->Text1));
    QVERIFY(veltro::app::HasTextMenuBlock(grid->Text2));
    // The block makes the box prevent context menus, so a right click opens no popup and leaves
    // the text as it was.
    QCOMPARE(grid->Text1->contextMenuPolicy(), Qt::PreventContextMenu);
    const QString before = grid->Text1->text();
    QTest::mouseClick(grid->Text1, Qt::RightButton, {}, QPoint(5, 5));
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(grid->Text1->text(), before);
    // The left button and the keyboard work as usual.
    QTest::mouseClick(grid->Text1, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(grid->Text1, Qt::Key_End);
    QTest::keyClick(grid->Text1, Qt::Key_Backspace);
    // End then Backspace removes the last digit of 435.00000.
    QCOMPARE(grid->Text1->text(), QStringLiteral("435.0000"));

    // Closing the edit window leaves the grid's boxes blocked.
    gui.DoubleClickCell(1, 10);
    QTRY_VERIFY(gui.edit());
    QVERIFY(veltro::app::HasTextMenuBlock(gui.edit()->Text1));
    // Closing the edit window must not undo the block on the grid's boxes.
    gui.main->CloseWindowByName(QStringLiteral("FrmCHInfoEdit"));
    QTRY_VERIFY(!gui.edit());
    QVERIFY(veltro::app::HasTextMenuBlock(grid->Text1));
    QVERIFY(veltro::app::HasTextMenuBlock(grid->Text2));
  }

  void aFailingRoutineIsNamedInsteadOfEndingTheProgram() {
    veltro::test::ScriptedPrompter prompter;
    // The routine throws, so Guarded returns false and reports the routine by name in one OK-only
    // prompt.
    const bool ran =
        veltro::app::Guarded(prompter, "frmCommChInfo_SetGridData", [] { throw std::out_of_range("grid cell"); });
    QVERIFY(!ran);
    QCOMPARE(prompter.asked.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(prompter.asked[0].text), QStringLiteral("frmCommChInfo_SetGridData"));
    QVERIFY(prompter.asked[0].buttons == veltro::core::Buttons::Ok);
  }

  // The tone list is made when its editor first opens, and made again in a
  // new language once it has been made.
  void toneListIsInTheWindowsLanguage() {
    ChannelGui gui;
    auto* grid = gui.grid();
    gui.ClickCell(1, 4);
    QTRY_VERIFY(grid->Combo[0]->isVisible());
    // The first list entry is the same text the grid shows for a cell without a tone.
    QCOMPARE(grid->Combo[0]->count(), veltro::core::kToneCount);
    QCOMPARE(grid->Combo[0]->itemText(0), gui.ctx.LangText(14013));
    gui.ctx.SetLanguage(veltro::core::LanguageId::Chinese);
    // Once the list exists, a language change rebuilds it with the same number of entries in the
    // new language.
    grid->ChangShowByLanguage();
    QCOMPARE(grid->Combo[0]->count(), veltro::core::kToneCount);
    QCOMPARE(grid->Combo[0]->itemText(0), gui.ctx.LangText(14013));
  }

  // The grid leaves cells that hold nothing to its background: it must look
  // exactly as if every cell were drawn, the current (selected, focused) cell
  // included, empty or not.
  void emptyCellsLookAsIfDrawn() {
    ChannelGui gui;
    auto* table = gui.grid()->MSFlexGrid1;
    gui.AddChannel(3, "440");
    // setCurrentCell takes table rows, so (5, 1) is empty channel 6 and (2, 10) is channel 3,
    // which holds data.
    for (const Cell& current : {Cell(5, 1), Cell(2, 10)}) {
      table->setCurrentCell(current.first, current.second);
      // Focus is given so the current cell is drawn in its focused look.
      table->setFocus(Qt::TabFocusReason);
      QTRY_VERIFY(table->hasFocus());
      const QImage shown = table->viewport()->grab().toImage();
      QAbstractItemDelegate* own = table->itemDelegate();
      // A plain styled delegate draws every cell, empty or not; its picture must match the one
      // from the grid's own delegate.
      auto* everyCell = new QStyledItemDelegate(table);
      table->setItemDelegate(everyCell);
      QCOMPARE(table->viewport()->grab().toImage(), shown);
      // The grid's own delegate goes back before the temporary one is deleted, so the table never
      // holds a deleted delegate.
      table->setItemDelegate(own);
      delete everyCell;
    }
  }

  void languageChangeReopensTheGridWithItsTexts() {
    ChannelGui gui;
    gui.ctx.SetLanguage(veltro::core::LanguageId::Chinese);
    // Closing all windows and opening the grid again builds it in the new language, with its
    // headers, title and cells.
    gui.main->CloseCurAllWindows();
    gui.main->OpenChannelGrid();
    QTRY_VERIFY(gui.grid());
    QCOMPARE(gui.grid()->MSFlexGrid1->horizontalHeaderItem(1)->text(), gui.ctx.LangText(14002));
    QVERIFY(gui.grid()->windowTitle().startsWith(gui.ctx.LangText(14012)));
    QCOMPARE(gui.grid()->CellText(1, 4), gui.ctx.LangText(14013));
  }
};

QTEST_MAIN(ChannelGridTest)
#include "channel_grid_test.moc"
