/*
 * Starts and stops the simulated radios of --demo. Start runs StartOne for each of the kRadios
 * radios in turn and records each device. StartOne makes sure the radio's memory file holds a full
 * image, launches the simulator with that file as both image and save target, and reads the device
 * name from the simulator's first output line. Stop ends every process and forgets the devices;
 * the destructor and a failed Start both call it, so no radio of a half-started set keeps running.
 */
#include "app/shell/demo_radio.h"

#include <sys/prctl.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <csignal>

#include "app/shell/app_context.h"
#include "core/document/image_codec.h"
#include "core/document/new_document.h"

namespace veltro::app {

namespace {
constexpr int kStartTimeoutMs = 5000;
}

// Works on a separate Workspace that copies only the folders and the current model of ctx.ws, so
// the user's open document is untouched. KeepTemplateChannels keeps the template's channels in the
// new document.
bool WriteSampleImage(AppContext& ctx, const std::string& path) {
  core::Workspace sample;
  sample.programFolder = ctx.ws.programFolder;
  sample.rootFolder = ctx.ws.rootFolder;
  sample.current = ctx.ws.current;
  sample.document.DocVersion.Set(core::kProgramVersion);
  sample.KeepTemplateChannels = true;
  if (core::NewDocument(sample, ctx.DocumentIo(), ctx.Today()) != core::NewOutcome::Created) return false;
  core::ClearImage(sample);
  if (!core::EncodeImage(sample)) return false;
  return static_cast<bool>(ctx.files().WriteAtomic(path, core::Bytes(sample.image.begin(), sample.image.end())));
}

DemoRadio::~DemoRadio() {
  Stop();
}

QString DemoRadio::MemoryFile(const AppContext& ctx, int radio) {
  // Radio 0 keeps the plain name; radio 1 gets demo-radio-2.bin, so the number in the name is
  // radio + 1.
  const QString name =
      radio == 0 ? QStringLiteral("demo-radio.bin") : QStringLiteral("demo-radio-%1.bin").arg(radio + 1);
  return QString::fromStdString(ctx.folders().userData) + QStringLiteral("/demo/") + name;
}

std::optional<std::string> DemoRadio::Start(AppContext& ctx, QString& error, QString program) {
  if (program.isEmpty()) program = QCoreApplication::applicationDirPath() + QStringLiteral("/veltro-radiosim");
  for (int radio = 0; radio < kRadios; ++radio) {
    const auto device = StartOne(ctx, radio, program, error);
    if (!device) {
      Stop();
      return std::nullopt;
    }
    devices_.push_back(*device);
  }
  // front() is valid here: the loop either fills devices_ for both radios or returns early.
  return devices_.front();
}

std::optional<std::string> DemoRadio::StartOne(AppContext& ctx, int radio, const QString& program, QString& error) {
  const QString image = MemoryFile(ctx, radio);
  QDir().mkpath(QFileInfo(image).absolutePath());
  // A file of any other size, including a missing one (size 0), is replaced by a fresh sample
  // before the simulator reads it.
  if (QFileInfo(image).size() != core::kImageSize && !WriteSampleImage(ctx, image.toStdString())) {
    error = QStringLiteral("cannot write the demo radio's memory ") + image;
    return std::nullopt;
  }
  auto& process = *processes_.emplace_back(std::make_unique<QProcess>());
  process.setProgram(program);
  process.setArguments({QStringLiteral("--image"), image, QStringLiteral("--save"), image, QStringLiteral("--serial"),
                        QStringLiteral("DEMO-%1").arg(radio + 1)});
  process.setProcessChannelMode(QProcess::SeparateChannels);
  // Should this program be killed outright, the radio still ends (and saves).
  process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
  process.start();
  if (!process.waitForStarted(kStartTimeoutMs)) {
    error = QStringLiteral("cannot start ") + program + QStringLiteral(": ") + process.errorString();
    return std::nullopt;
  }
  // The radio's first line names its serial device.
  while (!process.canReadLine()) {
    // Loops until a whole line is buffered, since each read may bring only part of it. A wait that
    // times out ends the start, with the simulator's error output as the message.
    if (!process.waitForReadyRead(kStartTimeoutMs)) {
      error = QStringLiteral("the demo radio did not start: ") + QString::fromLocal8Bit(process.readAllStandardError());
      return std::nullopt;
    }
  }
  const QString device = QString::fromLocal8Bit(process.readLine()).trimmed();
  if (device.isEmpty()) {
    error = QStringLiteral("the demo radio named no device");
    return std::nullopt;
  }
  return device.toStdString();
}

void DemoRadio::Stop() {
  // SIGTERM lets each radio keep its memory in its --save file.
  for (const auto& process : processes_) {
    if (process->state() != QProcess::NotRunning) process->terminate();
  }
  // Every running radio is sent terminate first, so they shut down side by side; then each gets 2
  // s to finish before it is killed.
  for (const auto& process : processes_) {
    if (process->state() == QProcess::NotRunning) continue;
    if (!process->waitForFinished(2000)) {
      process->kill();
      process->waitForFinished(1000);
    }
  }
  processes_.clear();
  devices_.clear();
}

}  // namespace veltro::app
