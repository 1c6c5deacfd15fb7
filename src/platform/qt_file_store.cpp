/*
 * Implements the core file store on disk with Qt. Read rejects missing paths and folders with
 * their own messages, then reads one byte beyond maxBytes, so a longer file is reported as too
 * large instead of being cut short. WriteAtomic hands the bytes to WriteFileAtomically with the
 * injected system calls and turns any error text it returns into a file error.
 */
#include "platform/qt_file_store.h"

#include <QFile>
#include <QFileInfo>

#include "platform/atomic_file.h"

namespace veltro::platform {

namespace {
QString ToQt(const std::string& path) {
  return QString::fromStdString(path);
}

core::Error FileError(const std::string& path, const QString& reason) {
  return core::Error{core::ErrorCode::FileError, path + ": " + reason.toStdString()};
}
}  // namespace

bool QtFileStore::Exists(const std::string& path) const {
  return QFileInfo(ToQt(path)).isFile();
}

core::Result<core::Bytes> QtFileStore::Read(const std::string& path, std::size_t maxBytes) const {
  const QFileInfo info(ToQt(path));
  if (!info.exists()) return tl::unexpected(FileError(path, QStringLiteral("no such file")));
  if (info.isDir()) return tl::unexpected(FileError(path, QStringLiteral("is a folder")));
  QFile file(ToQt(path));
  if (!file.open(QIODevice::ReadOnly)) return tl::unexpected(FileError(path, file.errorString()));
  const QByteArray data = file.read(static_cast<qint64>(maxBytes) + 1);
  if (file.error() != QFileDevice::NoError) return tl::unexpected(FileError(path, file.errorString()));
  // With maxBytes 4, a five-byte file reads five bytes and fails here, while a four-byte file
  // passes.
  if (static_cast<std::size_t>(data.size()) > maxBytes) {
    return core::Fail(core::ErrorCode::WrongSize, path + ": file too large");
  }
  return core::Bytes(data.begin(), data.end());
}

core::Result<void> QtFileStore::WriteAtomic(const std::string& path, const core::Bytes& bytes) {
  const std::string error = WriteFileAtomically(path, bytes.data(), bytes.size(), *calls_);
  if (!error.empty()) return core::Fail(core::ErrorCode::FileError, error);
  return {};
}

}  // namespace veltro::platform
