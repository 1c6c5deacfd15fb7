#pragma once
// File > Compare With: the differences between the open document and another
// document file, or what a radio holds (read into a temporary document; the
// open one is not touched), field by field under the names `veltro-cli show`
// uses, so the user sees what a write would change before deciding.
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/shell/file_dialogs.h"
#include "core/common/file_store.h"
#include "core/common/process_starter.h"
#include "core/common/prompter.h"
#include "core/common/text_source.h"
#include "core/document/version_table.h"
#include "core/document/workspace.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace veltro::platform {
class FleetRunner;
}

namespace veltro::app {

struct CompareSetup {
  const core::Workspace& ws;
  const core::TextSource& texts;
  const core::VersionTable& versions;
  core::Prompter& prompter;
  FileDialogs& fileDialogs;
  core::FileStore& files;
  core::ProcessStarter& starter;
  QString fileFilter;
  // The radio's port; nullopt when none is present.
  std::function<std::optional<std::string>()> device;
  std::string password;
};

class FrmCompare : public QDialog {
  Q_OBJECT
 public:
  enum Column { kField, kThis, kOther };

  explicit FrmCompare(CompareSetup setup, QWidget* parent = nullptr);
  ~FrmCompare() override;

  // Compares with the document file at path; false (after saying why) when
  // it cannot be opened.
  bool CompareWithFile(const std::string& path);
  // Reads the radio into a temporary document; the list fills when it is done.
  void CompareWithRadio();
  bool IsReading() const;

  QTreeWidget* differenceList() const { return list_; }
  QString summary() const;

 signals:
  void comparisonShown();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ApplyTexts();
  void cmdFile_Click();
  void OnRadioRead();
  void Show(const core::RadioDocument& other, const QString& otherName);
  void Tell(const std::string& text, core::Icon icon);
  QString Text(int number) const;

  CompareSetup setup_;
  QTreeWidget* list_ = nullptr;
  QLabel* lblSummary_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QPushButton* cmdFile_ = nullptr;
  QPushButton* cmdRadio_ = nullptr;
  QPushButton* cmdClose_ = nullptr;
  std::unique_ptr<platform::FleetRunner> reader_;
};

}  // namespace veltro::app
