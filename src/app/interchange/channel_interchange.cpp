/*
 * Channel import, export, clipboard copy and paste, and print preview for the main window. Each
 * path calls SetSaveEditData on the main window before it reads the document. File import and
 * paste both go through RunImport. RunImport runs the preview parse, the preview dialog, a check
 * that anything would be stored, and a yes/no question naming the channels to be replaced. Only
 * then does it import and refresh the grids and the main text. Export asks for options, then a
 * file, and reports the count written. Printing loads a module at run time and hands it the sheet
 * as HTML.
 */
#include "app/interchange/channel_interchange.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

#include "app/interchange/frm_export_channels.h"
#include "app/interchange/frm_import_preview.h"
#include "app/print/sheet_preview_module.h"
#include "app/shell/child_form.h"
#include "app/shell/child_forms.h"
#include "app/shell/main_window.h"
#include "core/interchange/channel_export.h"
#include "core/interchange/channel_import.h"
#include "core/interchange/channel_sheet.h"
#include "core/interchange/csv_table.h"
#include "platform/late_module.h"

namespace veltro::app {

namespace {

constexpr int kOverwriteQuestion = 34012;
constexpr int kNotAChannelList = 34013;
constexpr int kNothingToImport = 34014;
constexpr int kFileFilter = 34015;
constexpr int kWritten = 34020;
constexpr int kEmptyClipboard = 34021;
constexpr int kPasteCaption = 34026;
constexpr int kPreviewCaption = 34205;
constexpr int kNoPrintModule = 34206;
// Used for both read and write failures, so neither message says which file step failed.
constexpr int kFileError = 9002;

void Tell(frmMain& main, const QString& text, core::Icon icon = core::Icon::Warning) {
  // Text id 0 with the text composed here, and an OK button only.
  main.context().prompter().Ask(core::Prompt{0, text.toStdString(), core::Buttons::Ok, icon});
}

ChannelGridForm* Grid(frmMain& main) {
  // Null when the channel grid form is not open, so SelectedChannels then returns an empty list.
  return main.ChildAs<ChannelGridForm>(QLatin1String(form::kChannelGrid));
}

// The grid's selected channels (its current row when nothing more is selected).
std::vector<int> SelectedChannels(frmMain& main) {
  ChannelGridForm* grid = Grid(main);
  return grid ? grid->SelectedChannels() : std::vector<int>{};
}

// Preview, question, then the import as one change of the working document.
void RunImport(frmMain& main, const std::string& text, const core::ImportOptions& options, const QString& caption) {
  AppContext& ctx = main.context();
  main.SetSaveEditData();
  const auto preview = core::PreviewImport(text, ctx.ws, options);
  // On a failed preview, its error context fills the placeholder of the not-a-channel-list text.
  if (!preview) {
    Tell(main, ctx.LangText(kNotAChannelList).arg(QString::fromStdString(preview.error().context)));
    return;
  }
  FrmImportPreview dialog(*preview, ctx.texts(), caption, &main);
  if (dialog.exec() != QDialog::Accepted) return;
  // An accepted preview that would store nothing is reported and ends the import.
  if (!preview->AnyStored()) {
    Tell(main, ctx.LangText(kNothingToImport));
    return;
  }
  const std::vector<int> replaced = preview->ReplacedChannels();
  if (!replaced.empty()) {
    QStringList numbers;
    for (const int ch : replaced) numbers << QString::number(ch);
    // The replaced channel numbers are joined with commas, for example "3, 7". Any answer but Yes
    // ends the import before anything changes.
    const core::Prompt question{0,
                                ctx.LangText(kOverwriteQuestion).arg(numbers.join(QStringLiteral(", "))).toStdString(),
                                core::Buttons::YesNo, core::Icon::Question};
    if (ctx.prompter().Ask(question) != core::Answer::Yes) return;
  }
  const core::ChannelContext channels{ctx.ws, ctx.prompter(), main.channelViews()};
  // The text is parsed again with the same options; the preview result is not reused here.
  core::ImportChannels(text, channels, options);
  main.channelViews().reShowAllGrid();
  main.ShowMainTxt();
}

}  // namespace

void ImportChannelsFromFile(frmMain& main) {
  AppContext& ctx = main.context();
  const auto path = ctx.fileDialogs().OpenFileName(&main, ctx.LangText(kFileFilter));
  // A cancelled dialog or an empty path ends quietly.
  if (!path || path->isEmpty()) return;
  // The read is capped at kMaxCsvBytes. Any read failure gets the generic file-error text.
  const auto bytes = ctx.files().Read(path->toStdString(), core::kMaxCsvBytes);
  if (!bytes) {
    Tell(main, ctx.LangText(kFileError));
    return;
  }
  // The file's bytes are taken as text byte for byte, with default import options.
  RunImport(main, std::string(bytes->begin(), bytes->end()), {}, ctx.LangText(FrmImportPreview::kCaption));
}

void ExportChannels(frmMain& main) {
  AppContext& ctx = main.context();
  main.SetSaveEditData();
  const std::vector<int> selected = SelectedChannels(main);
  // The options dialog gets the selection count for its selected-only choice.
  FrmExportChannels options(ctx.texts(), static_cast<int>(selected.size()), &main);
  if (options.exec() != QDialog::Accepted) return;
  const auto path = ctx.fileDialogs().SaveFileName(&main, ctx.LangText(kFileFilter), QStringLiteral("channels.csv"));
  if (!path || path->isEmpty()) return;
  // Without selected-only, an empty channel list is passed instead of the selection.
  const std::vector<int> channels = options.SelectedOnly() ? selected : std::vector<int>{};
  const std::string csv = core::ChannelsAsCsv(ctx.ws.document, options.AllFields(), channels);
  if (!ctx.files().WriteAtomic(path->toStdString(), core::Bytes(csv.begin(), csv.end()))) {
    Tell(main, ctx.LangText(kFileError));
    return;
  }
  // Reports the exportable count for the same channel list and the file name without its folder.
  Tell(main,
       ctx.LangText(kWritten)
           .arg(core::ExportableChannelCount(ctx.ws.document, channels))
           .arg(QFileInfo(*path).fileName()),
       core::Icon::Information);
}

void CopyChannelRows(frmMain& main) {
  main.SetSaveEditData();
  const std::vector<int> channels = SelectedChannels(main);
  // With nothing selected or nothing exportable, the clipboard keeps its old text.
  if (channels.empty() || core::ExportableChannelCount(main.context().ws.document, channels) == 0) return;
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(core::ChannelsAsTabText(main.context().ws.document, false, channels)));
}

void PasteChannelRows(frmMain& main) {
  AppContext& ctx = main.context();
  const QString text = QGuiApplication::clipboard()->text();
  // A clipboard holding only whitespace counts as empty.
  if (text.trimmed().isEmpty()) {
    Tell(main, ctx.LangText(kEmptyClipboard));
    return;
  }
  // Rows without a Location column go to the grid's current row and on.
  ChannelGridForm* grid = Grid(main);
  // Without an open grid, the rows start at row 1.
  const core::ImportOptions options{true, grid ? grid->CurrentRow() : 1};
  RunImport(main, text.toStdString(), options, ctx.LangText(kPasteCaption));
}

void PrintChannelSheet(frmMain& main) {
  AppContext& ctx = main.context();
  main.SetSaveEditData();
  const std::string name = QFileInfo(QString::fromStdString(ctx.ws.CurFilePath)).fileName().toStdString();
  const QString html = QString::fromStdString(core::ChannelSheetHtml(ctx.ws, ctx.texts(), name));
  // The print module is looked for in the program folder and in the application's folder.
  platform::LateModule module(
      kPrintModuleFile,
      platform::ModuleFolders(ctx.folders().program, QCoreApplication::applicationDirPath().toStdString()));
  const auto preview = reinterpret_cast<PreviewSheetFunction>(module.Function(kPreviewSheetSymbol));
  // Null when the module or its symbol could not be loaded; the module's error text fills the
  // message.
  if (!preview) {
    Tell(main, ctx.LangText(kNoPrintModule).arg(QString::fromStdString(module.error())));
    return;
  }
  preview(&main, ctx.LangText(kPreviewCaption), html);
}

}  // namespace veltro::app
