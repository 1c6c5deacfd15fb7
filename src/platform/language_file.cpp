/*
 * Turns language files into UTF-8 text for the core. ReadLanguageFile reads at most one byte past
 * the size cap, so a file that is too large can be detected and rejected as unreadable.
 * LanguageBytesToUtf8 strips a UTF-8 byte-order mark and keeps well-formed UTF-8 unchanged,
 * decoding anything else as GBK.
 */
#include "platform/language_file.h"

#include <QFile>
#include <QStringDecoder>

#include "core/shell/settings_paths.h"

namespace veltro::platform {

namespace {
// Far above any real language file; a larger file is not one.
constexpr qint64 kMaxLanguageFileSize = 4 << 20;

std::string ToStd(const QByteArray& bytes) {
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
}  // namespace

std::string LanguageBytesToUtf8(const QByteArray& bytes) {
  QByteArray content = bytes;
  if (content.startsWith("\xEF\xBB\xBF")) content.remove(0, 3);

  QStringDecoder utf8(QStringDecoder::Utf8);
  [[maybe_unused]] const QString decoded = utf8(content);
  // The decoded text is thrown away; decoding only serves to set hasError, and the original bytes
  // are returned, so valid UTF-8 passes through byte for byte.
  if (!utf8.hasError()) return ToStd(content);

  QStringDecoder gbk("GBK");
  if (!gbk.isValid()) return ToStd(content);  // no converter: keep the bytes
  const QString asGbk = gbk(content);
  return asGbk.toStdString();
}

std::string ReadLanguageFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.read(kMaxLanguageFileSize + 1);
  if (file.error() != QFileDevice::NoError || bytes.size() > kMaxLanguageFileSize) return {};
  return LanguageBytesToUtf8(bytes);
}

core::LanguageTexts LoadLanguageTexts(const std::string& programFolder, core::LanguageId id) {
  return core::LanguageTexts::FromProfileText(ReadLanguageFile(core::LanguageFilePath(programFolder, id)));
}

}  // namespace veltro::platform
