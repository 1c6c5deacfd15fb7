// frmMain: the file commands New, Open, Save and Save As, and the model dialog.
#include <QFileInfo>

#include "app/dialogs/frm_model_info.h"
#include "app/shell/main_window.h"
#include "core/document/document_file.h"

namespace veltro::app {

namespace {

core::Prompt Question(int textId, core::Buttons buttons, core::Icon icon) {
  core::Prompt prompt;
  prompt.textId = textId;
  prompt.buttons = buttons;
  prompt.icon = icon;
  return prompt;
}

}  // namespace

void frmMain::ShowFileError(const core::Error& error) {
  core::Prompt prompt = Question(core::DocumentErrorMessage(error), core::Buttons::Ok, core::Icon::Critical);
  // The file and the system's reason ("radio.dat: No space left on device")
  // below the message, so the user knows what to fix.
  if (!error.context.empty())
    prompt.text = (ctx_.LangText(prompt.textId) + QStringLiteral("\r\n\r\n")).toStdString() + error.context;
  ctx_.prompter().Ask(prompt);
}

bool frmMain::SaveDocument() {
  const auto saved = core::SaveDocumentFile(ctx_.ws, ctx_.files());
  if (!saved) {
    ShowFileError(saved.error());
    return false;
  }
  ShowMainTxt();
  return true;
}

// --- New -----------------------------------------------------------------------

void frmMain::mnuFileNew_Click() {
  CommitOpenEdits();
  if (core::IsModified(ctx_.ws)) {
    // Cancel here still goes on to the new-document question.
    if (ctx_.prompter().Ask(Question(9006, core::Buttons::YesNoCancel, core::Icon::Warning)) == core::Answer::Yes) {
      SaveBeforeReplacing();
    }
  }
  if (ctx_.prompter().Ask(Question(9026, core::Buttons::OkCancel, core::Icon::Warning)) != core::Answer::Ok) {
    // Initialize asked for the template's channels only for this new document.
    ctx_.ws.KeepTemplateChannels = false;
    return;
  }
  LoadNewDoc();
}

void frmMain::ToolbarNewFile() {
  CloseCurAllWindows();
  LoadNewDoc2();
}

// --- Open ----------------------------------------------------------------------

bool frmMain::OfferToSave() {
  CommitOpenEdits();
  if (!core::IsModified(ctx_.ws)) return true;
  const core::Answer answer = ctx_.prompter().Ask(Question(9006, core::Buttons::YesNoCancel, core::Icon::Warning));
  if (answer == core::Answer::Cancel) return false;
  // The changes are not given up unless they were saved.
  return answer == core::Answer::No || SaveBeforeReplacing();
}

void frmMain::mnuFileOpen_Click() {
  if (!OfferToSave()) return;
  const std::optional<QString> chosen = ctx_.fileDialogs().OpenFileName(this, FileFilter());
  if (!chosen) return;
  OpenDocument(chosen->toStdString());
}

void frmMain::OpenDocument(const std::string& path) {
  CloseCurAllWindows();
  const auto opened = core::OpenDocumentAt(ctx_.ws, ctx_.DocumentIo(), path);
  if (!opened) {
    // The document, its name and its windows stay as they were.
    ShowFileError(opened.error());
    OpenChannelGrid();
    return;
  }
  if (*opened == core::OpenOutcome::HandedOver) {
    EndProgramNow();
    return;
  }
  if (*opened == core::OpenOutcome::NotHandledDeclined) {
    OpenChannelGrid();
    return;
  }
  ctx_.ws.CurFilePath = path;
  ctx_.ws.IsUntitled = false;
  ResetUndoHistory();
  OpenChannelGrid();
  ShowMainTxt();
  Change_Language();
  CascadeChildWindows();
}

// --- Save, Save As ---------------------------------------------------------------

bool frmMain::SaveBeforeReplacing() {
  // An untitled document has no path of its own yet ("new.dat" would land
  // in whatever folder the program was started from): it gets a name first.
  if (ctx_.ws.IsUntitled) return SaveAsCommand();
  return SaveDocument();
}

bool frmMain::SaveCommand() {
  CommitOpenEdits();
  if (ctx_.ws.IsUntitled) return SaveAsCommand();
  const QString fileName = QFileInfo(QString::fromStdString(ctx_.ws.CurFilePath)).fileName();
  core::Prompt question = Question(9007, core::Buttons::OkCancel, core::Icon::Question);
  question.text = (QStringLiteral("\"") + fileName + QStringLiteral("\"") + ctx_.LangText(9007)).toStdString();
  if (ctx_.prompter().Ask(question) != core::Answer::Ok) return false;
  return SaveDocument();
}

bool frmMain::SaveAsCommand() {
  CommitOpenEdits();
  const std::optional<QString> chosen =
      ctx_.fileDialogs().SaveFileName(this, FileFilter(), QString::fromStdString(ctx_.ws.CurFilePath));
  if (!chosen) return false;
  // The new name is taken only when the document was written under it.
  const std::string previousPath = ctx_.ws.CurFilePath;
  const bool previousUntitled = ctx_.ws.IsUntitled;
  ctx_.ws.CurFilePath = chosen->toStdString();
  if (SaveDocument()) return true;
  ctx_.ws.CurFilePath = previousPath;
  ctx_.ws.IsUntitled = previousUntitled;
  return false;
}

void frmMain::mnuFileSave_Click() {
  SaveCommand();
}

void frmMain::mnuFileSaveAs_Click() {
  SaveAsCommand();
}

// --- Model ---------------------------------------------------------------------

void frmMain::mnuModelInfo_Click() {
  FrmModelInfo dialog(*this, this);
  dialog.exec();
}

}  // namespace veltro::app
