// veltro-cli print DOC.dat -o SHEET.pdf [--paper A4|Letter]: the printable
// channel sheet as a PDF file.
#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <cstdio>
#include <memory>
#include <string>

#include "cli/cli_args.h"
#include "cli/cli_environment.h"
#include "cli/commands.h"
#include "core/interchange/channel_sheet.h"
#include "platform/sheet_printing.h"

namespace veltro::cli {

namespace {

constexpr const char* kCommand = "print";
constexpr qreal kMarginMm = 15;

// The GUI library's application without a display (the offscreen platform
// unless one is chosen). Its start-up notice about a missing runtime folder
// means nothing to a command-line user and is left out.
std::unique_ptr<QGuiApplication> GuiWithoutDisplay() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "veltro-cli";
  static char* argv[] = {name, nullptr};
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (!text.startsWith(QLatin1String("QStandardPaths:"))) std::fprintf(stderr, "%s\n", qPrintable(text));
      });
  auto app = std::make_unique<QGuiApplication>(argc, argv);
  qInstallMessageHandler(previous);
  return app;
}

}  // namespace

int RunPrint(const Words& words) {
  std::string error;
  const auto args = Args::Parse(words, {"-o", "--paper"}, {}, error);
  if (!args) return UsageError(error, kCommand);
  if (args->positional().size() != 1) return UsageError("exactly one document file is expected", kCommand);
  const auto out = args->Value("-o");
  if (!out) return UsageError("the output file (-o SHEET.pdf) is missing", kCommand);
  const std::string paper = args->Value("--paper").value_or("A4");
  if (paper != "A4" && paper != "Letter")
    return UsageError("--paper takes A4 or Letter, not '" + paper + "'", kCommand);
  const std::string& docPath = args->positional().front();
  if (SameFile(docPath, *out)) return UsageError("the output would replace the document", kCommand);

  const auto app = GuiWithoutDisplay();
  CliEnvironment env;
  if (const int status = OpenDocumentOrFail(env, docPath)) return status;
  const std::string name = QFileInfo(QString::fromStdString(docPath)).fileName().toStdString();

  // The PDF is made in memory and written as one atomic file.
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setTitle(QStringLiteral("Channel Sheet"));
    writer.setPageSize(QPageSize(paper == "A4" ? QPageSize::A4 : QPageSize::Letter));
    writer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
    platform::PrintHtmlSheet(QString::fromStdString(core::ChannelSheetHtml(env.ws, env.english, name)), writer);
  }
  const QByteArray& bytes = pdf.data();
  if (const auto written = env.files.WriteAtomic(*out, core::Bytes(bytes.begin(), bytes.end())); !written) {
    return FailWith(env, 9002, written.error().context);
  }
  return 0;
}

}  // namespace veltro::cli
