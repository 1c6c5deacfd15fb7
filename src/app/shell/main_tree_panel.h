#pragma once
// The left panel of the main window: the header label with the model's
// display name, the panel's button Toolbar1 (key "删除", which hides the
// panel; a flat tool button, as on a toolbar of its own) and the navigation
// tree TreeView1.
#include <QWidget>

class QLabel;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace veltro::app {

class MainTreePanel : public QWidget {
  Q_OBJECT
 public:
  explicit MainTreePanel(QWidget* parent = nullptr);

  QTreeWidget* tree() const { return tree_; }
  QLabel* header() const { return header_; }
  QToolButton* hideButton() const { return hideButton_; }

  // Rebuilds the tree: root "N0" with the model's name, then the nodes given
  // as (key, text) in order.
  void Rebuild(const QString& rootText, const QList<QPair<QString, QString>>& nodes);
  void SetRootText(const QString& text);
  // The node of a key ("N1"), or nullptr.
  QTreeWidgetItem* Node(const QString& key) const;

 signals:
  void nodeClicked(const QString& key);
  void hideRequested();

 private:
  QLabel* header_;
  QToolButton* hideButton_;
  QTreeWidget* tree_;
};

// The key a tree item carries.
QString NodeKey(const QTreeWidgetItem* item);

}  // namespace veltro::app
