// veltro-cps --demo ends its simulated radios however it ends itself:
// SIGTERM, Ctrl+C, or killed outright.
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <filesystem>

#include "e2e/radio_fixture.h"

namespace veltro::test {
namespace {

// The simulated radios running as children of `parent`.
std::vector<qint64> RadiosOf(qint64 parent) {
  // Scans /proc, where each numeric folder is a process, and matches the Name and PPid lines of
  // its status file. The "\n" after the parent id stops 12 from matching 123. A process that ends
  // before its status file is opened is skipped.
  std::vector<qint64> radios;
  for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
    bool number = false;
    const qint64 pid = entry.toLongLong(&number);
    if (!number) continue;
    QFile status("/proc/" + entry + "/status");
    if (!status.open(QIODevice::ReadOnly)) continue;
    const QString text = QString::fromUtf8(status.readAll());
    if (text.contains("Name:\tveltro-radiosim") && text.contains("PPid:\t" + QString::number(parent) + "\n"))
      radios.push_back(pid);
  }
  return radios;
}

bool Running(qint64 pid) {
  QFile status("/proc/" + QString::number(pid) + "/status");
  // A zombie (State Z), or a process whose status file is gone, counts as not running.
  return status.open(QIODevice::ReadOnly) && !QString::fromUtf8(status.readAll()).contains("State:\tZ");
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  // Polls every 50 ms and checks once more after the limit, so a condition that comes true during
  // the last sleep still passes.
  for (int waited = 0; !done() && waited < timeoutMs; waited += 50) QThread::msleep(50);
  return done();
}

TEST(DemoShutdown, TheSimulatedRadiosEndWithTheProgram) {
  const std::string program = BinFolder() + "/veltro-cps";
  if (!std::filesystem::exists(program)) GTEST_SKIP() << "veltro-cps is not built";
  for (const int signal : {SIGTERM, SIGINT, SIGKILL}) {
    SCOPED_TRACE(signal);
    TempDir home;
    QProcess cps;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Fresh XDG folders keep each run's demo memories apart from the user's files and from the
    // other signals' runs; the count below relies on that.
    env.insert("XDG_DATA_HOME", QString::fromStdString((home.path() / "data").string()));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString((home.path() / "config").string()));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    cps.setProcessEnvironment(env);
    cps.start(QString::fromStdString(program), {"--demo", "--no-splash"});
    ASSERT_TRUE(cps.waitForStarted(20000));
    std::vector<qint64> radios;
    // Waits for exactly two veltro-radiosim children. Their ids are kept, because after the parent
    // ends they can no longer be found through it.
    ASSERT_TRUE(WaitUntil([&] { return (radios = RadiosOf(cps.processId())).size() == 2; }, 20000))
        << cps.readAllStandardError().toStdString();
    ::kill(static_cast<pid_t>(cps.processId()), signal);
    ASSERT_TRUE(cps.waitForFinished(20000));
    for (const qint64 radio : radios) EXPECT_TRUE(WaitUntil([&] { return !Running(radio); }, 10000)) << radio;
    // Two radios, two memories of their own.
    int memories = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(home.path()))
      memories += file.path().filename().string().rfind("demo-radio", 0) == 0 ? 1 : 0;
    EXPECT_EQ(memories, 2);
  }
}

}  // namespace
}  // namespace veltro::test
