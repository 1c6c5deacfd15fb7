// Prints how long the channel windows take on this machine: opening the
// channel grid, opening the channel edit window, and applying a batch that
// sets every field of all 128 channels (creating them) with the open windows
// refreshed; then opening each settings window. Each is run several times;
// the median and the slowest run are printed beside the 100 ms the user
// should never wait longer than (50 ms for a settings window).
//
//   veltro-channel-windows-bench [RUNS]
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/channels/frm_ch_batch.h"
#include "app/shell/app_context.h"
#include "app/shell/child_forms.h"
#include "app/shell/main_window.h"

namespace {

constexpr double kLimitMs = 100;
constexpr double kSettingsLimitMs = 50;

// The settings windows, by form name.
const char* const kSettingsWindows[] = {veltro::app::form::kOptFeatures, veltro::app::form::kRadio,
                                        veltro::app::form::kEmbMsg,      veltro::app::form::kDtmf,
                                        veltro::app::form::kScan,        veltro::app::form::kAlert,
                                        veltro::app::form::kKey,         veltro::app::form::kRadioInfo};

// Every question answered at once, so nothing waits for a user.
class SilentPrompter : public veltro::core::Prompter {
 public:
  veltro::core::Answer Ask(const veltro::core::Prompt&) override { return veltro::core::Answer::Ok; }
};

double Milliseconds(const std::function<void()>& run) {
  QElapsedTimer timer;
  timer.start();
  run();
  QApplication::processEvents();  // the windows are shown and laid out
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void Report(const std::string& what, std::vector<double> times, double limitMs = kLimitMs) {
  std::sort(times.begin(), times.end());
  const double median = times[times.size() / 2];
  const double slowest = times.back();
  std::printf("%-44s median %7.2f ms   slowest %7.2f ms   (%s %.0f ms)\n", what.c_str(), median, slowest,
              slowest < limitMs ? "under" : "OVER", limitMs);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

  QTemporaryDir scratch;
  veltro::app::AppFolders folders = veltro::app::PortableFolders(QApplication::applicationDirPath().toStdString());
  folders.store = folders.setupRoot = folders.userData = scratch.path().toStdString();
  qputenv("XDG_CONFIG_HOME", scratch.filePath(QStringLiteral("config")).toUtf8());
  veltro::app::AppContext ctx(folders);
  ctx.SetLanguage(veltro::core::LanguageId::English);
  SilentPrompter prompter;
  ctx.SetPrompter(&prompter);
  veltro::app::frmMain main(ctx);
  veltro::app::RegisterBuiltForms(main);
  main.Load();
  QApplication::processEvents();
  const veltro::core::RadioDocument newDocument = ctx.ws.document;

  const QString grid = QString::fromLatin1(veltro::app::form::kChannelGrid);
  const QString edit = QString::fromLatin1(veltro::app::form::kChannelEdit);
  std::vector<double> gridTimes;
  std::vector<double> editTimes;
  std::vector<double> batchTimes;
  std::vector<std::vector<double>> settingsTimes(std::size(kSettingsWindows));
  for (int i = 0; i < runs; ++i) {
    main.CloseCurAllWindows();
    QApplication::processEvents();
    gridTimes.push_back(Milliseconds([&] { main.OpenChannelGrid(); }));
    editTimes.push_back(Milliseconds([&] { main.ShowChildWindow(edit); }));

    ctx.ws.document = newDocument;
    ctx.BatchFlags.fill(1);
    veltro::app::FrmCHBatch batch(main);
    batch.Check3[2]->setChecked(false);  // an encode tone of its own
    batch.Text2[0]->setText(QStringLiteral("430"));
    batch.Text2[1]->setText(QStringLiteral("12.5"));
    batch.Text2[5]->setText(QStringLiteral("3"));
    batch.Option6[1]->setChecked(true);
    batch.Text2[7]->setText(QStringLiteral("CH"));
    batch.Text2[8]->setText(QStringLiteral("001"));
    batch.Text2[9]->setText(QStringLiteral("1"));
    batch.Text2[11]->setText(QStringLiteral("1"));
    batchTimes.push_back(Milliseconds([&] { batch.CommandApply_Click(); }));
    if (ctx.ws.document.ChannelCount != 128) {
      std::fprintf(stderr, "the batch made %d channels, not 128\n", ctx.ws.document.ChannelCount);
      return 1;
    }
    // With 128 channels in every channel list.
    for (std::size_t w = 0; w < std::size(kSettingsWindows); ++w) {
      const QString name = QString::fromLatin1(kSettingsWindows[w]);
      main.CloseWindowByName(name);
      QApplication::processEvents();
      settingsTimes[w].push_back(Milliseconds([&] {
        if (!main.ShowChildWindow(name)) std::fprintf(stderr, "%s is not registered\n", kSettingsWindows[w]);
      }));
    }
  }

  std::printf("channel windows, %d runs each\n", runs);
  Report("open the channel grid", gridTimes);
  Report("open the channel edit window", editTimes);
  Report("batch: every field of 128 channels", batchTimes);
  for (std::size_t w = 0; w < std::size(kSettingsWindows); ++w) {
    Report(std::string("open ") + kSettingsWindows[w], settingsTimes[w], kSettingsLimitMs);
  }
  ctx.ws.document = ctx.ws.SavedDocument;  // nothing to ask at the end
  main.CloseCurAllWindows();
  return 0;
}
