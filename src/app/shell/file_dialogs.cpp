#include "app/shell/file_dialogs.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace veltro::app {

std::optional<QString> QtFileDialogs::OpenFileName(QWidget* parent, const QString& filter) {
  const QString path = QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
  if (path.isEmpty()) return std::nullopt;
  return path;
}

std::optional<QString> QtFileDialogs::SaveFileName(QWidget* parent, const QString& filter, const QString& preset) {
  QFileDialog dialog(parent, QString(), preset, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without an extension still lands in a file the open filter
  // shows; a dialog without a filter adds nothing.
  const QRegularExpressionMatch suffix = QRegularExpression(QStringLiteral("\\(\\*\\.(\\w+)\\)")).match(filter);
  if (suffix.hasMatch()) dialog.setDefaultSuffix(suffix.captured(1));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

}  // namespace veltro::app
