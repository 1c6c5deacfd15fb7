/*
 * Reuses the box's QStringListModel if it has one, else gives it a new one owned by the box, then
 * replaces its strings.
 */
#include "app/widgets/combo_entries.h"

#include <QComboBox>
#include <QStringListModel>

namespace veltro::app {

void SetComboEntries(QComboBox& box, const QStringList& entries) {
  auto* list = qobject_cast<QStringListModel*>(box.model());
  if (!list) {
    list = new QStringListModel(&box);
    box.setModel(list);
  }
  list->setStringList(entries);
}

}  // namespace veltro::app
