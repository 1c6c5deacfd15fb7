#pragma once
// The one base of the settings windows. From a window's binding table
// (core/editors/field_binding.h) it builds a label and a control per shown
// row, in table order (the tab order), in the row's column; each label ends
// 100 twips left of its field. It adds Help (F1 too) and Close, makes
// Enter move on like Tab, and opens in this order: texts and list entries,
// the write-back of what the window shows, showing the record, the enable
// rules. A user's choice in a list (`activated`) or a click on a check box
// stores at once, re-applies the enable rules and calls AfterStore.
//
// A window derives from it, builds what is its own in the hooks, and calls
// Open() at the end of its constructor.
#include <QString>
#include <QWidget>
#include <vector>

#include "app/editors/editor_context.h"
#include "app/shell/child_form.h"
#include "core/editors/field_binding.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace veltro::app {

class SettingsWindow : public QWidget, public virtual SettingsForm {
  Q_OBJECT
 public:
  struct Spec {
    const char* formName;            // objectName: "FrmOptFeatures"
    int caption;                     // window caption text number
    int helpContext;                 // help page of CommandHelp and F1
    const core::BindingTable* rows;  // may be empty for a window of its own make
  };

  SettingsWindow(EditorContext ctx, Spec spec, QWidget* parent = nullptr);
  ~SettingsWindow() override;

  // --- ChildForm / SettingsForm ---------------------------------------------
  // Caption, labels, list entries and buttons from the current language.
  void ChangShowByLanguage() override;
  void ReshowFromDocument() override;

  // The built controls by objectName (nullptr for a hidden or unknown one).
  QComboBox* List(const std::string& control) const;
  QCheckBox* Check(const std::string& control) const;
  QLabel* LabelOf(const std::string& control) const;

  QPushButton* CommandHelp = nullptr;
  QPushButton* CommandClose = nullptr;
  // The tab pages of rows with a page (nullptr when no row has one).
  QTabWidget* SSTab1 = nullptr;

 protected:
  // Builds, applies the texts, writes back, shows and enables.
  void Open();

  // --- hooks ----------------------------------------------------------------
  // The control of a Custom row (its label is built by the base).
  virtual QWidget* BuildCustomField(const core::FieldBinding& /*row*/) { return nullptr; }
  // Controls of the window's own below the rows.
  virtual void BuildExtra(QVBoxLayout* /*content*/) {}
  virtual void ApplyTexts() {}
  // What opening leaves in the document; by default the table's write-back.
  virtual void WriteBack();
  // Shows the window's own controls (the rows are shown by the base).
  virtual void ShowCustom() {}
  virtual void ApplyEnables() {}
  virtual void AfterStore(const core::FieldBinding& /*row*/) {}

  // A value still being typed is stored before the window goes.
  void closeEvent(QCloseEvent* event) override;

  // --- for the windows ------------------------------------------------------
  EditorContext& ctx() { return ctx_; }
  core::RadioDocument& doc() { return ctx_.doc(); }
  const core::BindingTable& rows() const { return *spec_.rows; }
  // Refills a list from the document and the texts, then shows its value.
  void RefillList(const core::FieldBinding& row);
  void ShowRow(const core::FieldBinding& row);
  // Shows every row and the window's own controls.
  void ShowAll();
  void SetEnabled(const std::string& control, bool enabled);
  // Closes the sub-window the window sits in (or the window itself).
  void CloseWindow();

 private:
  struct BuiltRow {
    const core::FieldBinding* row;
    QLabel* label;
    QWidget* field;
  };
  void BuildRows(QVBoxLayout* content);
  void BuildButtons(QVBoxLayout* content);
  void FitCaption();
  void Store(const core::FieldBinding& row);
  const BuiltRow* Built(const std::string& control) const;
  void ShowHelp();

  EditorContext ctx_;
  Spec spec_;
  std::vector<BuiltRow> built_;
  std::vector<int> tabTexts_;  // caption text of each tab page
};

}  // namespace veltro::app
