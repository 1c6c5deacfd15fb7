/*
 * Turns typed and stored values into the texts the channel grids show: frequency entries are
 * rewritten with five decimals, coded columns get their entry lists from language texts or the
 * tone list, and column titles too wide for their column are split into two lines. The functions
 * share no state; each result depends only on its arguments and the core helpers.
 */
#include "app/channels/grid_texts.h"

#include <cmath>

#include "core/channels/tone_list.h"
#include "core/common/numeric_text.h"

namespace veltro::app {

// A text that does not parse comes back unchanged. The sign is split off so that the integer part
// can be padded to three digits: when the magnitude formats as "12.50000", the point is at index
// 2, so one "0" is prepended, giving "012.50000"; -7 gives "-007.00000".
QString CommittedRxText(const QString& typed) {
  if (typed.isEmpty()) return typed;
  const auto value = core::ParseNumber(typed.toStdString());
  if (!value) return typed;
  QString digits = QString::fromStdString(core::FormatFixed(std::fabs(*value), 5));
  const qsizetype point = digits.indexOf(QLatin1Char('.'));
  // Only pads; an integer part of three or more digits keeps its length.
  if (point < 3) digits.prepend(QString(3 - point, QLatin1Char('0')));
  return *value < 0 ? QStringLiteral("-") + digits : digits;
}

// Unlike CommittedRxText, blanks are trimmed before parsing and nothing is padded. A sign the user
// typed is kept, even "+", which formatting the value alone would drop: "+5" becomes "+" followed
// by "5.00000".
QString ProvisionalTxText(const QString& typed) {
  const QString trimmed = QString::fromStdString(core::TrimBlanks(typed.toStdString()));
  const auto value = core::ParseNumber(trimmed.toStdString());
  if (!value) return typed;
  const QString magnitude = QString::fromStdString(core::FormatFixed(std::fabs(*value), 5));
  if (trimmed.startsWith(QLatin1Char('+')) || trimmed.startsWith(QLatin1Char('-'))) {
    return trimmed.left(1) + magnitude;
  }
  // An unsigned entry is formatted with the value's own sign.
  return QString::fromStdString(core::FormatFixed(*value, 5));
}

// One entry per number, in the order given; a repeated number gives a repeated entry.
QStringList TextList(const core::TextSource& texts, const std::vector<int>& numbers) {
  QStringList entries;
  for (int number : numbers) entries.append(QString::fromStdString(texts.Text(number)));
  return entries;
}

QStringList ToneEntries(const QString& offText) {
  QStringList entries;
  entries.reserve(core::kToneCount);
  for (const std::string& entry : core::ToneList(offText.toStdString())) entries.append(QString::fromStdString(entry));
  return entries;
}

// Scans from the end, so the last place that qualifies wins. A character counts as wide from
// U+2E80 up. For "CTCSS/DCS解码", i = 9 has 'S' before '解', so the result is 9. The loop stops at 1,
// so 0 is never returned, and an empty or one-character title gives -1.
qsizetype TitleBreak(const QString& title) {
  const auto wide = [](QChar c) { return c.unicode() >= 0x2E80; };
  for (qsizetype i = title.size() - 1; i > 0; --i) {
    if (title[i - 1] == QLatin1Char(' ')) return i;
    if (wide(title[i - 1]) != wide(title[i]) && title[i] != QLatin1Char(' ')) return i;
  }
  return -1;
}

// Both halves are trimmed so that the blank at the break neither ends the first line nor starts
// the second; a -1 from TitleBreak leaves the title whole.
QString WrappedTitle(const QString& title, int textWidth, int width) {
  if (textWidth <= width) return title;
  const qsizetype at = TitleBreak(title);
  if (at <= 0) return title;
  return title.left(at).trimmed() + QLatin1Char('\n') + title.mid(at).trimmed();
}

// An empty list gives an empty text, so at(0) is never called on it.
QString EntryOrFirst(const QStringList& entries, int value) {
  if (entries.isEmpty()) return {};
  return value >= 0 && value < entries.size() ? entries.at(value) : entries.at(0);
}

}  // namespace veltro::app
