#include "app/shell/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace veltro::app {

QtTranslations::~QtTranslations() {
  if (installed_ && QCoreApplication::instance()) QCoreApplication::removeTranslator(&translator_);
}

void QtTranslations::Apply(core::LanguageId id) {
  if (!QCoreApplication::instance()) return;
  if (installed_) {
    QCoreApplication::removeTranslator(&translator_);
    installed_ = false;
  }
  if (id != core::LanguageId::Chinese) return;
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // A missing translation leaves Qt's English button texts; nothing else depends on it.
  if (translator_.load(QStringLiteral("qtbase_zh_CN"), folder)) {
    installed_ = QCoreApplication::installTranslator(&translator_);
  }
}

}  // namespace veltro::app
