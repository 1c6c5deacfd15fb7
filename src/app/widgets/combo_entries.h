#pragma once
// Fills a list box with many entries in one step: a plain list of strings
// behind the box, not an item object for each entry (the tone list has 1075
// entries and is filled when its editor first opens, and again after a
// language change). For a short list, setting the box's model costs more
// than the items it saves.
#include <QStringList>

class QComboBox;

namespace veltro::app {

void SetComboEntries(QComboBox& box, const QStringList& entries);

}  // namespace veltro::app
