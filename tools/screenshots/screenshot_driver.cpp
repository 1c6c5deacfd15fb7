// Starts the program as veltro-cps does (start routine, main window with
// every built window registered, no splash), waits until the X server has
// shown it, and saves screenshots of the whole screen: the main window at
// its first-start size, the progress window of a read, then the about box
// and the port dialog, each opened through its menu item, then the channel
// grid with a few channels, the channel edit window, the batch window, the
// grid maximised, then each settings window, the factory test-data dialog
// and the hex view.
//
//   veltro-screenshot-driver OUT_PREFIX      -> OUT_PREFIX-main.png, -progress.png, -about.png,
//                                               -port.png, -grid.png, -edit.png, -batch.png,
//                                               -maxgrid.png, -options.png, -fm.png, -message.png,
//                                               -dtmf.png (-dtmf-2.png, -dtmf-3.png: its other pages),
//                                               -scan.png, -alert.png, -keys.png, -radioinfo.png,
//                                               -import.png, -print.png, -testdata.png, -hex.png
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "app/channels/frm_comm_ch_info.h"
#include "app/link/frm_progress.h"
#include "app/shell/child_forms.h"
#include "app/shell/file_dialogs.h"
#include "app/shell/main_window.h"
#include "app/shell/start_routine.h"
#include "core/channels/set_channel_value.h"
#include "core/editors/dtmf_settings_fields.h"
#include "core/editors/fm_channels_fields.h"
#include "core/editors/power_on_message_fields.h"
#include "tools/screenshots/fleet_shots.h"

namespace {

constexpr int kSettleMs = 1200;

bool SaveScreen(const QString& path) {
  QScreen* screen = QGuiApplication::primaryScreen();
  const QPixmap shot = screen->grabWindow(0);
  if (shot.isNull() || !shot.save(path)) {
    std::fprintf(stderr, "cannot save %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

void Settle() {
  QEventLoop loop;
  QTimer::singleShot(kSettleMs, &loop, &QEventLoop::quit);
  loop.exec();
}

// Triggers a menu item that opens a modal dialog, shoots the screen once the
// dialog is up, then closes it.
bool ShootModal(veltro::app::frmMain& main, const char* action, const QString& path) {
  auto* item = main.findChild<QAction*>(QString::fromLatin1(action));
  if (item == nullptr) {
    std::fprintf(stderr, "no menu item %s\n", action);
    return false;
  }
  bool saved = false;
  QTimer::singleShot(kSettleMs, [&saved, path] {
    saved = SaveScreen(path);
    if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
  });
  item->trigger();
  return saved;
}

// A few channels typed into the grid, then the grid, the edit window on the
// third channel and the batch window with every field offered.
bool ShootChannelWindows(veltro::app::frmMain& main, const QString& prefix) {
  namespace core = veltro::core;
  veltro::app::AppContext& ctx = main.context();
  const core::ChannelContext channels{ctx.ws, ctx.prompter(), main.channelViews()};
  struct Sample {
    int ch;
    const char* rx;
    const char* tx;
    int tone;
    const char* name;
  };
  const Sample samples[] = {{1, "435.000", "435.000", 0, "CALL"},     {2, "438.500", "431.100", 13, "RPT1"},
                            {3, "439.125", "431.525", 20, "RPT2"},    {5, "446.00625", "446.00625", 70, "PMR1"},
                            {6, "462.5625", "467.5625", 582, "GMRS"}, {9, "410.000", "410.000", 0, ""}};
  for (const Sample& s : samples) {
    core::SetChannelValue(channels, s.ch, core::kFieldRxFreq, std::string(s.rx));
    core::SetChannelValue(channels, s.ch, core::kFieldTxSide, std::string(s.tx));
    core::SetChannelValue(channels, s.ch, core::kFieldRxTone, s.tone);
    core::SetChannelValue(channels, s.ch, core::kFieldChName, std::string(s.name));
  }
  auto* grid = main.ChildAs<veltro::app::frmCommChInfo>(QStringLiteral("frmCommChInfo"));
  if (grid == nullptr) return false;
  grid->SetCurrentCell(3, 1);
  Settle();
  bool ok = SaveScreen(prefix + QStringLiteral("-grid.png"));
  main.ShowChildWindow(QStringLiteral("FrmCHInfoEdit"));
  Settle();
  ok = SaveScreen(prefix + QStringLiteral("-edit.png")) && ok;
  ctx.BatchFlags.fill(1);
  ok = ShootModal(main, "MnuCHBatch", prefix + QStringLiteral("-batch.png")) && ok;
  main.CloseWindowByName(QStringLiteral("FrmCHInfoEdit"));
  main.showMaximized();
  if (auto* frame = grid->parentWidget()) frame->showMaximized();
  Settle();
  ok = SaveScreen(prefix + QStringLiteral("-maxgrid.png")) && ok;
  return ok;
}

// The progress window of a read, part way, with its Cancel button.
bool ShootProgress(veltro::app::frmMain& main, const QString& prefix) {
  veltro::app::FrmProgress progress(main.context().texts(), veltro::core::LinkOperation::Read, &main);
  progress.show();
  progress.SetProgressValue(40);
  Settle();
  const bool ok = SaveScreen(prefix + QStringLiteral("-progress.png"));
  progress.Finish();
  return ok;
}

// Each settings window alone, opened through its menu item, on a document
// with a few FM channels, a power-on text and two auto-dial memories.
bool ShootSettingsWindows(veltro::app::frmMain& main, const QString& prefix) {
  namespace core = veltro::core;
  core::RadioDocument& doc = main.context().ws.document;
  const char* const fm[] = {"87.50", "91.20", "99.95", "104.30"};
  for (int slot = 0; slot < 4; ++slot) core::StoreFmChannel(doc, slot, fm[slot]);
  doc.RadioSettings.OptFeat.PowerOnText.Set("VELTRO 7KT");
  const char* const lines[] = {"VELTRO-7KT", "FIRE BRIGADE", "UNIT 12", ""};
  for (int line = 1; line <= core::kMsgLines; ++line)
    core::StoreMsgLine(doc.RadioSettings.PowerOnMsg, line, lines[line - 1]);
  core::StoreDtmfCode(doc.RadioSettings.Dtmf.AutoDial[0], "123#");
  core::StoreDtmfCode(doc.RadioSettings.Dtmf.AutoDial[2], "*0815");

  const struct {
    const char* menu;
    const char* suffix;
  } windows[] = {{"mnuOptFeature", "-options"},
                 {"MnuRadioFre", "-fm"},
                 {"mnuEmbeddedMsg", "-message"},
                 {"MnuDTMF", "-dtmf"},
                 {"MnuScan", "-scan"},
                 {"MnuAlert", "-alert"},
                 {"MnuKey", "-keys"}};
  bool ok = true;
  for (const auto& window : windows) {
    main.CloseCurAllWindows();
    auto* item = main.findChild<QAction*>(QString::fromLatin1(window.menu));
    if (item == nullptr) {
      std::fprintf(stderr, "no menu item %s\n", window.menu);
      ok = false;
      continue;
    }
    item->trigger();
    Settle();
    const QString name = prefix + QString::fromLatin1(window.suffix);
    ok = SaveScreen(name + QStringLiteral(".png")) && ok;
    // The further pages of a window with tabs (FrmDTMF): -dtmf-2.png, ...
    auto* tabs = main.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    for (int page = 1; tabs != nullptr && page < tabs->count(); ++page) {
      tabs->setCurrentIndex(page);
      Settle();
      ok = SaveScreen(name + QStringLiteral("-%1.png").arg(page + 1)) && ok;
    }
  }
  // The radio information window as a read leaves it (no menu item opens it
  // without a read).
  main.CloseCurAllWindows();
  main.ShowChildWindow(QString::fromLatin1(veltro::app::form::kRadioInfo));
  Settle();
  ok = SaveScreen(prefix + QStringLiteral("-radioinfo.png")) && ok;
  return ok;
}

// The import preview of a small channel list (one row of each outcome) and
// the print preview of the channel sheet.
class ListFileDialog : public veltro::app::FileDialogs {
 public:
  explicit ListFileDialog(QString path) : path_(std::move(path)) {}
  std::optional<QString> OpenFileName(QWidget*, const QString&) override { return path_; }
  std::optional<QString> SaveFileName(QWidget*, const QString&, const QString&) override { return std::nullopt; }

 private:
  QString path_;
};

bool ShootInterchange(veltro::app::frmMain& main, const QString& prefix) {
  QTemporaryDir dir;
  QFile list(dir.filePath(QStringLiteral("channels.csv")));
  if (!list.open(QIODevice::WriteOnly)) return false;
  list.write(
      "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,Power\r\n"
      "10,SIMPLX,446.00625,,0.000000,,88.5,88.5,023,NN,NFM,0.5W\r\n"
      "11,Repeater 1,439.503,-,7.600000,Tone,88.5,88.5,023,NN,FM,50W\r\n"
      "12,TSQL,433.500000,,0.000000,TSQL,88.5,162.2,023,NN,FM,5.0W\r\n"
      "13,AIR,127.650000,,0.000000,,88.5,88.5,023,NN,AM,5.0W\r\n"
      "0,ZERO,435.000000,,0.000000,,88.5,88.5,023,NN,FM,5.0W\r\n");
  list.close();
  ListFileDialog files(list.fileName());
  main.context().SetFileDialogs(&files);
  bool ok = ShootModal(main, "mnuFileImport", prefix + QStringLiteral("-import.png"));
  main.context().SetFileDialogs(nullptr);
  ok = ShootModal(main, "mnuFilePrint", prefix + QStringLiteral("-print.png")) && ok;
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: veltro-screenshot-driver OUT_PREFIX\n");
    return 2;
  }
  const QString prefix = QString::fromLocal8Bit(argv[1]);

  veltro::app::AppOptions options;
  options.noSplash = true;
  veltro::app::StartResult start =
      veltro::app::StartRoutine(veltro::app::ResolveAppFolders(), options, veltro::app::SystemLanguage());
  if (start.handedOver || !start.context) return 1;

  veltro::app::frmMain main(*start.context);
  veltro::app::RegisterBuiltForms(main);
  main.Load();
  main.activateWindow();
  Settle();

  bool ok = SaveScreen(prefix + QStringLiteral("-main.png"));
  ok = ShootProgress(main, prefix) && ok;
  ok = ShootModal(main, "mnuHelpAbout", prefix + QStringLiteral("-about.png")) && ok;
  ok = ShootModal(main, "mnuComm", prefix + QStringLiteral("-port.png")) && ok;
  ok = ShootChannelWindows(main, prefix) && ok;
  ok = ShootSettingsWindows(main, prefix) && ok;
  ok = ShootInterchange(main, prefix) && ok;
  // The factory dialogs, whose menu item and toolbar button are hidden on
  // an ordinary installation.
  ok = ShootModal(main, "mnuTestData", prefix + QStringLiteral("-testdata.png")) && ok;
  ok = ShootModal(main, "BtnHex", prefix + QStringLiteral("-hex.png")) && ok;
  ok = ShootFleetWindows(main, prefix) && ok;
  return ok ? 0 : 1;
}
