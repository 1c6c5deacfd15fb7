#include "app/shell/main_tree_panel.h"

#include <QAction>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace veltro::app {

namespace {
constexpr int kKeyRole = Qt::UserRole + 1;
}

QString NodeKey(const QTreeWidgetItem* item) {
  return item ? item->data(0, kKeyRole).toString() : QString();
}

MainTreePanel::MainTreePanel(QWidget* parent)
    : QWidget(parent), header_(new QLabel(this)), hideButton_(new QToolButton(this)), tree_(new QTreeWidget(this)) {
  setObjectName(QStringLiteral("PicTree"));
  header_->setObjectName(QStringLiteral("LabelModel"));
  // The header keeps the window's own font: a bold face is a second font to
  // load at every start (a tenth of the start-up work beyond a bare window).
  header_->setAlignment(Qt::AlignCenter);

  // A button, not a toolbar of one: a toolbar builds its overflow button
  // (and loads that button's icon) at every start.
  hideButton_->setObjectName(QStringLiteral("Toolbar1"));
  hideButton_->setAutoRaise(true);
  hideButton_->setIconSize(QSize(12, 12));
  auto* hide = new QAction(style()->standardIcon(QStyle::SP_TitleBarCloseButton), QString(), hideButton_);
  hide->setObjectName(QStringLiteral("删除"));
  hide->setData(QStringLiteral("删除"));
  hideButton_->setDefaultAction(hide);
  connect(hide, &QAction::triggered, this, &MainTreePanel::hideRequested);

  tree_->setObjectName(QStringLiteral("TreeView1"));
  tree_->setHeaderHidden(true);
  tree_->setRootIsDecorated(true);
  connect(tree_, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item, int) { emit nodeClicked(NodeKey(item)); });
  // The keyboard reaches the nodes as a click does.
  connect(tree_, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item, int) { emit nodeClicked(NodeKey(item)); });

  auto* top = new QHBoxLayout;
  top->setContentsMargins(0, 0, 0, 0);
  top->addWidget(header_, 1);
  top->addWidget(hideButton_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  layout->addLayout(top);
  layout->addWidget(tree_, 1);
}

void MainTreePanel::Rebuild(const QString& rootText, const QList<QPair<QString, QString>>& nodes) {
  tree_->clear();
  auto* root = new QTreeWidgetItem(tree_, QStringList(rootText));
  root->setData(0, kKeyRole, QStringLiteral("N0"));
  for (const auto& [key, text] : nodes) {
    auto* node = new QTreeWidgetItem(root, QStringList(text));
    node->setData(0, kKeyRole, key);
  }
  root->setExpanded(true);
}

void MainTreePanel::SetRootText(const QString& text) {
  if (QTreeWidgetItem* root = Node(QStringLiteral("N0"))) root->setText(0, text);
}

QTreeWidgetItem* MainTreePanel::Node(const QString& key) const {
  for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* root = tree_->topLevelItem(i);
    if (NodeKey(root) == key) return root;
    for (int j = 0; j < root->childCount(); ++j) {
      if (NodeKey(root->child(j)) == key) return root->child(j);
    }
  }
  return nullptr;
}

}  // namespace veltro::app
