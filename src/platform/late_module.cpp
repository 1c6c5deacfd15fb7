/*
 * Finds and loads an optional shared module on first use. ModuleFolders lists the data folder and,
 * when it differs, lib/veltro-cps beside the executable's parent folder. Function walks those
 * folders in order and stops at the first one that holds the file.
 */
#include "platform/late_module.h"

#include <QFileInfo>
#include <QLibrary>

namespace veltro::platform {

std::vector<std::string> ModuleFolders(const std::string& programFolder, const std::string& executableFolder) {
  std::vector<std::string> folders{programFolder};
  const std::string installed =
      QFileInfo(QString::fromStdString(executableFolder + "/../lib/veltro-cps")).absoluteFilePath().toStdString();
  if (installed != programFolder) folders.push_back(installed);
  return folders;
}

LateModule::LateModule(std::string fileName, std::vector<std::string> folders)
    : fileName_(std::move(fileName)), folders_(std::move(folders)) {}

void* LateModule::Function(const char* symbol) {
  error_.clear();
  for (const std::string& folder : folders_) {
    const QString path = QString::fromStdString(folder + "/" + fileName_);
    // A file that is found but fails to load, or lacks the symbol, ends the search; later folders
    // are not tried.
    if (!QFileInfo::exists(path)) continue;
    // Loaded once for the run: QLibrary keeps a loaded module until the end.
    QLibrary module(path);
    if (!module.load()) {
      error_ = module.errorString().toStdString();
      return nullptr;
    }
    if (void* function = reinterpret_cast<void*>(module.resolve(symbol))) return function;
    error_ = path.toStdString() + ": " + symbol + " is missing";
    return nullptr;
  }
  error_ = fileName_ + " is missing from";
  for (const std::string& folder : folders_) error_ += " " + folder;
  return nullptr;
}

}  // namespace veltro::platform
