#include "app/widgets/lazy_file_icon.h"

#include <QIconEngine>
#include <memory>

namespace veltro::app {

namespace {

class LazyFileIconEngine : public QIconEngine {
 public:
  explicit LazyFileIconEngine(QString path) : path_(std::move(path)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Loaded().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Loaded().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Loaded().pixmap(size, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Loaded().availableSizes(mode, state);
  }
  bool isNull() override { return Loaded().isNull(); }
  QString key() const override { return QStringLiteral("LazyFileIcon"); }
  QIconEngine* clone() const override { return new LazyFileIconEngine(path_); }

 private:
  const QIcon& Loaded() {
    if (!icon_) icon_ = std::make_unique<QIcon>(path_);
    return *icon_;
  }

  QString path_;
  std::unique_ptr<QIcon> icon_;
};

}  // namespace

QIcon LazyFileIcon(const QString& path) {
  return QIcon(new LazyFileIconEngine(path));
}

}  // namespace veltro::app
