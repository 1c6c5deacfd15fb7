#pragma once
// The open and save file dialogs, behind a seam so the widget tests can
// answer them. filter: "Text (*.dat)" style; an empty result is "cancelled".
// The save dialog adds the filter's extension to a name typed without one.
#include <QString>
#include <optional>

class QWidget;

namespace veltro::app {

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  virtual std::optional<QString> OpenFileName(QWidget* parent, const QString& filter) = 0;
  // preset: the file name (or path) the dialog starts with.
  virtual std::optional<QString> SaveFileName(QWidget* parent, const QString& filter, const QString& preset) = 0;
};

// The platform's own dialogs.
class QtFileDialogs : public FileDialogs {
 public:
  std::optional<QString> OpenFileName(QWidget* parent, const QString& filter) override;
  std::optional<QString> SaveFileName(QWidget* parent, const QString& filter, const QString& preset) override;
};

}  // namespace veltro::app
