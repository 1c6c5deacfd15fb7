#include "app/shell/demo_radio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/shell/app_context.h"
#include "core/document/image_codec.h"
#include "core/document/new_document.h"

namespace veltro::app {

namespace {
constexpr int kStartTimeoutMs = 5000;
}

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

QString DemoRadio::MemoryFile(const AppContext& ctx) {
  return QString::fromStdString(ctx.folders().userData) + QStringLiteral("/demo/demo-radio.bin");
}

std::optional<std::string> DemoRadio::Start(AppContext& ctx, QString& error, QString program) {
  const QString image = MemoryFile(ctx);
  QDir().mkpath(QFileInfo(image).absolutePath());
  if (QFileInfo(image).size() != core::kImageSize && !WriteSampleImage(ctx, image.toStdString())) {
    error = QStringLiteral("cannot write the demo radio's memory ") + image;
    return std::nullopt;
  }
  if (program.isEmpty()) program = QCoreApplication::applicationDirPath() + QStringLiteral("/veltro-radiosim");
  process_.setProgram(program);
  process_.setArguments({QStringLiteral("--image"), image, QStringLiteral("--save"), image});
  process_.setProcessChannelMode(QProcess::SeparateChannels);
  process_.start();
  if (!process_.waitForStarted(kStartTimeoutMs)) {
    error = QStringLiteral("cannot start ") + program + QStringLiteral(": ") + process_.errorString();
    return std::nullopt;
  }
  // The radio's first line names its serial device.
  while (!process_.canReadLine()) {
    if (!process_.waitForReadyRead(kStartTimeoutMs)) {
      error =
          QStringLiteral("the demo radio did not start: ") + QString::fromLocal8Bit(process_.readAllStandardError());
      Stop();
      return std::nullopt;
    }
  }
  const QString device = QString::fromLocal8Bit(process_.readLine()).trimmed();
  if (device.isEmpty()) {
    error = QStringLiteral("the demo radio named no device");
    Stop();
    return std::nullopt;
  }
  return device.toStdString();
}

void DemoRadio::Stop() {
  if (process_.state() == QProcess::NotRunning) return;
  // SIGTERM lets the radio keep its memory in the --save file.
  process_.terminate();
  if (!process_.waitForFinished(2000)) {
    process_.kill();
    process_.waitForFinished(1000);
  }
}

}  // namespace veltro::app
