/*
 * Applies the core list and check decisions to Qt controls: the entries are read back from the
 * combo box each time as plain strings, handed to the core functions, and the chosen index is set
 * on the box.
 */
#include "app/widgets/list_binding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QStringList>

namespace veltro::app {

void FillList(QComboBox* list, const core::ListEntries& entries) {
  QStringList items;
  items.reserve(static_cast<qsizetype>(entries.size()));
  for (const std::string& entry : entries) items.append(QString::fromStdString(entry));
  list->clear();
  list->addItems(items);
  // Adding items to an empty box selects the first one; setting -1 clears that, so a freshly
  // filled list shows nothing.
  list->setCurrentIndex(-1);
}

core::ListEntries EntriesOf(const QComboBox* list) {
  core::ListEntries entries;
  for (int i = 0; i < list->count(); ++i) entries.push_back(list->itemText(i).toStdString());
  return entries;
}

void ShowListIndex(QComboBox* list, int index) {
  list->setCurrentIndex(core::ShowListIndex(EntriesOf(list), index));
}

void ShowListText(QComboBox* list, const QString& text) {
  list->setCurrentIndex(core::ShowListTextIndex(EntriesOf(list), text.toStdString()));
}

void StoreListIndex(const QComboBox* list, core::Int16& target) {
  core::StoreListIndex(list->currentIndex(), target);
}

void StoreListNumber(const QComboBox* list, core::Int16& target) {
  core::StoreListNumber(EntriesOf(list), list->currentIndex(), target);
}

void SetCheckValue(QCheckBox* check, int value) {
  check->setChecked(core::SetCheckValue(value));
}

}  // namespace veltro::app
