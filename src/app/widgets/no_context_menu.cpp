/*
 * Blocks a box's context menu with a filter object that is a named direct child of the box. The
 * name lets install, remove and query find it again, so installing adds at most one. The filter is
 * deleted with the box or on removal.
 */
#include "app/widgets/no_context_menu.h"

#include <QMouseEvent>
#include <QWidget>

namespace veltro::app {

namespace {

constexpr const char* kFilterName = "TextMenuBlock";

// Swallows every right-button event before the box sees it.
class RightButtonFilter : public QObject {
 public:
  explicit RightButtonFilter(QObject* parent) : QObject(parent) { setObjectName(QLatin1String(kFilterName)); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        // Only the right button is swallowed; left and middle button events go on to the box.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) return true;
        break;
      case QEvent::ContextMenu:
        return true;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }
};

RightButtonFilter* FilterOf(const QWidget* box) {
  return box->findChild<RightButtonFilter*>(QLatin1String(kFilterName), Qt::FindDirectChildrenOnly);
}

}  // namespace

void InstallTextMenuBlock(QWidget* box) {
  // A second installation would filter twice; one per box is enough.
  if (!box || FilterOf(box)) return;
  // The policy switches off the toolkit's own menu; the filter swallows the right-button clicks
  // and any ContextMenu event.
  box->setContextMenuPolicy(Qt::PreventContextMenu);
  box->installEventFilter(new RightButtonFilter(box));
}

void RemoveTextMenuBlock(QWidget* box) {
  if (!box) return;
  if (RightButtonFilter* filter = FilterOf(box)) {
    box->removeEventFilter(filter);
    delete filter;
  }
  // The default policy is restored even when no filter was found.
  box->setContextMenuPolicy(Qt::DefaultContextMenu);
}

bool HasTextMenuBlock(const QWidget* box) {
  return box && FilterOf(box) != nullptr;
}

}  // namespace veltro::app
