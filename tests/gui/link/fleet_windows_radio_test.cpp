// The several-radios window and the comparison window against simulated
// radios: ticks, one progress bar and one result per port, verification,
// and the differences with a file and with a radio.
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "app/link/frm_compare.h"
#include "app/link/frm_write_several.h"
#include "app/shell/file_dialogs.h"
#include "core/channels/set_channel_value.h"
#include "core/document/catalogue.h"
#include "core/document/document_file.h"
#include "core/document/image_codec.h"
#include "core/document/new_document.h"
#include "gui/support/dialogs_test_support.h"
#include "platform/qt_file_store.h"
#include "platform/qt_process_starter.h"
#include "support/test_support.h"

using veltro::app::FrmCompare;
using veltro::app::FrmWriteSeveral;

namespace {

// A document with channel 1 (from the new-document rules) and channel 7.
std::unique_ptr<veltro::core::Workspace> SampleDocument(const char* frequency = "438.5") {
  // InitChannels gives the workspace channel 1; channel 7 is then set through SetChannelValue, the
  // same path an edit takes. The caller chooses its frequency so two samples can differ in that
  // one field.
  auto ws = std::make_unique<veltro::core::Workspace>();
  veltro::core::InitChannels(*ws);
  veltro::core::CurrentToModel(*ws);  // as a saved file and a radio carry it
  // SetChannelValue works through a ChannelContext that pairs the workspace with a prompter, so a
  // local scripted prompter is used and the sample never touches a test's own prompter.
  veltro::test::ScriptedPrompter quiet;
  const veltro::core::ChannelContext ctx{*ws, quiet};
  veltro::core::SetChannelValue(ctx, 7, veltro::core::kFieldRxFreq, std::string(frequency));
  return ws;
}

// Takes the workspace by value, so clearing and encoding the image leave the caller's workspace
// alone.
veltro::core::Bytes DocumentPartOfImage(veltro::core::Workspace ws) {
  // Clearing first makes the encoded bytes depend only on the document, not on what the image held
  // before.
  veltro::core::ClearImage(ws);
  veltro::core::EncodeImage(ws);
  return veltro::core::Bytes(ws.image.begin(), ws.image.begin() + 5104);
}

// Both dialogs answer as if cancelled, so the compare window can never open a real file dialog;
// the test passes file paths to CompareWithFile instead.
class NoFileDialogs : public veltro::app::FileDialogs {
 public:
  std::optional<QString> OpenFileName(QWidget*, const QString&) override { return std::nullopt; }
  std::optional<QString> SaveFileName(QWidget*, const QString&, const QString&) override { return std::nullopt; }
};

// Numbered texts, but the two that carry a detail keep their %1.
class DetailTexts : public veltro::test::NumberTexts {
 public:
  // Other numbers render as "#<number>", as the checks show with "#33011". These two keep %1 so
  // the details nest: "failed: %1" filled with "blocks %1 differ", filled with 0x0020, gives
  // "failed: blocks 0x0020 differ".
  std::string Text(int number) const override {
    if (number == 33010) return "blocks %1 differ";
    if (number == 33023) return "failed: %1";
    return NumberTexts::Text(number);
  }
};

// qWait keeps the event loop running between polls, so the windows' work and signals go on. done()
// is asked once more at the end, so a condition met right at the deadline still counts; otherwise
// the result is false.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 30000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < timeoutMs) QTest::qWait(20);
  return done();
}

}  // namespace

class FleetWindowsRadioTest : public QObject {
  Q_OBJECT

 private slots:
  void writesEveryTickedPortAndLeavesTheOthers() {
    veltro::test::TempDir dir;
    const auto ws = SampleDocument();
    veltro::test::NumberTexts texts;
    veltro::core::VersionTable versions;
    versions.AddPair("V100", "V100");
    veltro::test::ScriptedPrompter prompter;
    std::vector<std::unique_ptr<veltro::test::RadioSimulator>> radios;
    std::vector<veltro::app::FleetPort> ports;
    // Each simulated radio saves what it receives to its own radioN.bin, so the test can tell
    // afterwards which ports were written.
    for (int i = 0; i < 3; ++i) {
      radios.push_back(std::make_unique<veltro::test::RadioSimulator>(
          QStringList{"--save", QString::fromStdString(dir.File("radio" + std::to_string(i) + ".bin"))}));
      QVERIFY2(radios.back()->started(), qPrintable(radios.back()->errors()));
      ports.push_back({radios.back()->device(), QStringLiteral("radio %1").arg(i)});
    }
    FrmWriteSeveral dialog({*ws, texts, versions, prompter, "", ports});
    dialog.show();
    auto* verify = dialog.findChild<QCheckBox*>(QStringLiteral("chkVerify"));
    // Verification starts unticked; the second test relies on one click turning it on.
    QVERIFY(verify && !verify->isChecked());
    QCOMPARE(dialog.portList()->item(1, FrmWriteSeveral::kDescription)->text(), QStringLiteral("radio 1"));

    // Nothing ticked: the window says so and writes nothing.
    auto* write = dialog.findChild<QPushButton*>(QStringLiteral("cmdWrite"));
    // With no port ticked, the click only raises message 33012.
    QTest::mouseClick(write, Qt::LeftButton);
    QCOMPARE(prompter.AskedIds(), (std::vector<int>{33012}));

    // A port is chosen by the check state of its kPort cell; rows 0 and 2 are ticked and row 1 is
    // left out.
    dialog.portList()->item(0, FrmWriteSeveral::kPort)->setCheckState(Qt::Checked);
    dialog.portList()->item(2, FrmWriteSeveral::kPort)->setCheckState(Qt::Checked);
    QTest::mouseClick(write, Qt::LeftButton);
    // One 33021 question covers both ticked ports. Writing then goes on in the background, so
    // IsWriting is still true right after the click.
    QCOMPARE(prompter.AskedIds(), (std::vector<int>{33012, 33021}));
    QVERIFY(dialog.IsWriting());
    QVERIFY(WaitFor([&] { return !dialog.IsWriting(); }));
    // The radios are stopped before their save files are read back.
    for (auto& radio : radios) radio->Stop();

    for (const int row : {0, 2}) {
      QCOMPARE(dialog.progressBar(row)->value(), 100);
      QCOMPARE(dialog.resultText(row), QStringLiteral("VELTRO-7KT / 400 - 470 MHz / V100  #33011"));
      const auto saved = veltro::test::ReadBytes(dir.File("radio" + std::to_string(row) + ".bin"));
      // Only the first 5104 bytes of each saved image are compared with the document's encoding.
      QVERIFY(veltro::core::Bytes(saved.begin(), saved.begin() + 5104) == DocumentPartOfImage(*ws));
    }
    // The unticked row keeps an empty bar and result, and its radio never saved a file.
    QCOMPARE(dialog.progressBar(1)->value(), 0);
    QCOMPARE(dialog.resultText(1), QString());
    QVERIFY(!QFileInfo::exists(QString::fromStdString(dir.File("radio1.bin"))));
  }

  void verificationFailsTheRadioThatStoresABlockWrong() {
    veltro::test::TempDir dir;
    const auto ws = SampleDocument();
    DetailTexts texts;
    veltro::core::VersionTable versions;
    versions.AddPair("V100", "V100");
    veltro::test::ScriptedPrompter prompter;
    veltro::test::RadioSimulator good({});
    // This simulator stores block 0x0020 wrongly, so only a read-back can catch the mismatch.
    veltro::test::RadioSimulator bad({"--corrupt-store", "0x0020"});
    QVERIFY(good.started() && bad.started());
    FrmWriteSeveral dialog({*ws, texts, versions, prompter, "", {{good.device(), "good"}, {bad.device(), "bad"}}});
    dialog.show();
    for (const int row : {0, 1}) dialog.portList()->item(row, FrmWriteSeveral::kPort)->setCheckState(Qt::Checked);
    QTest::mouseClick(dialog.findChild<QCheckBox*>(QStringLiteral("chkVerify")), Qt::LeftButton);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdWrite")), Qt::LeftButton);
    // The timeout is twice the default, as verification reads each radio back after writing it.
    QVERIFY(WaitFor([&] { return !dialog.IsWriting(); }, 60000));
    QVERIFY2(dialog.resultText(0).endsWith(QStringLiteral("#33011")), qPrintable(dialog.resultText(0)));
    QCOMPARE(dialog.resultText(1), QStringLiteral("VELTRO-7KT / 400 - 470 MHz / V100  failed: blocks 0x0020 differ"));
    // With one of the two radios failed, the summary shows text 33020.
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblSummary"))->text(), QStringLiteral("#33020"));
  }

  void comparesWithAFileAndWithARadioLeavingTheDocumentAlone() {
    veltro::test::TempDir dir;
    const auto ws = SampleDocument("438.5");
    // The other document differs at channel 7's frequency and, after the next step, also holds
    // channel 9, which the sample lacks.
    const auto other = SampleDocument("439.5");
    {
      veltro::test::ScriptedPrompter quiet;
      veltro::core::SetChannelValue({*other, quiet}, 9, veltro::core::kFieldRxFreq, std::string("440"));
    }
    veltro::platform::QtFileStore files;
    // SaveDocumentFile writes to the workspace's CurFilePath, so the path is set first.
    other->CurFilePath = dir.File("other.dat");
    QVERIFY(veltro::core::SaveDocumentFile(*other, files));
    veltro::test::NumberTexts texts;
    veltro::core::VersionTable versions;
    versions.AddPair("V100", "V100");
    veltro::test::ScriptedPrompter prompter;
    NoFileDialogs fileDialogs;
    veltro::platform::QtProcessStarter starter;
    // The simulator serves the whole encoded image of the other document, so the radio comparison
    // should find the same channel 7 difference.
    veltro::test::WriteBytes(dir.File("radio.bin"), [&] {
      veltro::core::Workspace copy = *other;
      veltro::core::ClearImage(copy);
      veltro::core::EncodeImage(copy);
      return veltro::core::Bytes(copy.image.begin(), copy.image.end());
    }());
    veltro::test::RadioSimulator radio({"--image", QString::fromStdString(dir.File("radio.bin"))});
    QVERIFY(radio.started());
    const std::string device = radio.device();
    // The serialized document is kept so the check at 198 can show that neither comparison changed
    // it.
    const veltro::core::Bytes before = veltro::core::SerializeDocument(ws->document);

    FrmCompare dialog({*ws, texts, versions, prompter, fileDialogs, files, starter, "",
                       [&] { return std::optional<std::string>(device); }, ""});
    dialog.show();
    QVERIFY(dialog.CompareWithFile(dir.File("other.dat")));
    QTreeWidget* list = dialog.differenceList();
    // The lookup is redone on each call, because the list is cleared and filled again for the
    // radio comparison.
    const auto rxOf7 = [list] {
      return list->findItems(QStringLiteral("Channels[7].RxFreq"), Qt::MatchExactly, FrmCompare::kField);
    };
    QCOMPARE(rxOf7().size(), 1);
    // Frequencies are shown with five decimals, so 438.5 appears as 438.50000.
    QCOMPARE(rxOf7()[0]->text(FrmCompare::kThis), QStringLiteral("438.50000"));
    QCOMPARE(rxOf7()[0]->text(FrmCompare::kOther), QStringLiteral("439.50000"));
    // A channel only the other holds: "not present" here, "present" there,
    // both in the user's language.
    const auto channel9 = list->findItems(QStringLiteral("Channels[9]"), Qt::MatchExactly, FrmCompare::kField);
    QCOMPARE(channel9.size(), 1);
    QCOMPARE(channel9[0]->text(FrmCompare::kThis), QStringLiteral("#33022"));
    QCOMPARE(channel9[0]->text(FrmCompare::kOther), QStringLiteral("#33029"));

    // The same difference with the radio, read into a document of its own
    // (which also carries the radio's model where the sample has none).
    list->clear();
    // The radio comparison runs in the background; the list filling up is the sign that it has
    // finished.
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdRadio")), Qt::LeftButton);
    QVERIFY(WaitFor([&] { return list->topLevelItemCount() > 0; }));
    QCOMPARE(rxOf7().size(), 1);
    QCOMPARE(rxOf7()[0]->text(FrmCompare::kOther), QStringLiteral("439.50000"));
    QVERIFY(veltro::core::SerializeDocument(ws->document) == before);

    // An unreadable file is an error message, not a comparison.
    prompter.asked.clear();
    // A missing file makes CompareWithFile return false after exactly one message.
    QVERIFY(!dialog.CompareWithFile(dir.File("missing.dat")));
    QCOMPARE(prompter.asked.size(), std::size_t(1));
  }
};

QTEST_MAIN(FleetWindowsRadioTest)
#include "fleet_windows_radio_test.moc"
