#pragma once
// The texts the channel windows show for stored values: committed frequency
// forms, the entries of the coded columns, and list lookups.
#include <QString>
#include <QStringList>
#include <vector>

#include "core/common/text_source.h"

namespace veltro::app {

// The receive frequency as an editor commits it: "000.00000" for a number,
// "" for an empty text, the text itself otherwise (the store refuses it).
QString CommittedRxText(const QString& typed);
// A typed transmit entry as the cell shows it until the row is redrawn:
// "+5.00000" for "+5", "440.00000" for "440".
QString ProvisionalTxText(const QString& typed);

// Language texts as list entries.
QStringList TextList(const core::TextSource& texts, const std::vector<int>& numbers);
// The whole tone list with entry 0 = offText.
QStringList ToneEntries(const QString& offText);
// The entry at value, or entry 0 when value lies outside the list.
QString EntryOrFirst(const QStringList& entries, int value);

// A column title that does not fit on one line of `width` pixels, broken
// between words: at the last blank, or where Latin letters meet Chinese
// ("CTCSS/DCS" / "解码"); a title without such a place is left to wrap.
QString WrappedTitle(const QString& title, int textWidth, int width);
// Where the title breaks (the index of the second line's first character), or -1.
qsizetype TitleBreak(const QString& title);

}  // namespace veltro::app
