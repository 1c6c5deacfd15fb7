/*
 * Defines an icon engine that keeps the files sorted by side and decodes each into its own QIcon
 * only when a draw or pixmap request first picks it. Size and null queries are answered from the
 * sides and the files' existence alone. LazyFileIcon wraps the engine in a QIcon.
 */
#include "app/widgets/lazy_file_icon.h"

#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <QPaintDevice>
#include <algorithm>
#include <optional>

namespace veltro::app {

namespace {

class LazyFileIconEngine : public QIconEngine {
 public:
  explicit LazyFileIconEngine(QList<IconFile> files) : files_(std::move(files)) {
    // Sorting lets IndexFor walk upward and stop at the first file large enough; icons_ keeps one
    // empty slot per file, in the same order.
    std::sort(files_.begin(), files_.end(), [](const IconFile& a, const IconFile& b) { return a.side < b.side; });
    icons_.resize(files_.size());
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    // The device pixel ratio makes the choice by physical pixels: a 16 x 16 rect on a ratio-2
    // screen asks for the file suited to 32.
    For(rect.size() * scale).paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  // Answered from the files' sides (the pictures are square), without
  // decoding one: a picture is never drawn larger than it is.
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    if (files_.isEmpty()) return {};
    // Asking 300 x 300 of a set whose largest file is 256 answers 256 x 256.
    const int side = std::min({size.width(), size.height(), files_[IndexFor(size)].side});
    return {side, side};
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return For(size).pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return For(size * scale).pixmap(size, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const IconFile& file : files_) sizes.append(QSize(file.side, file.side));
    return sizes;
  }
  // Asked by every setWindowIcon: answered from the files' presence, so that
  // setting the icon decodes nothing.
  bool isNull() override {
    return std::none_of(files_.begin(), files_.end(), [](const IconFile& file) { return QFileInfo::exists(file.path); });
  }
  QString key() const override { return QStringLiteral("LazyFileIcon"); }
  QIconEngine* clone() const override { return new LazyFileIconEngine(files_); }

 private:
  qsizetype IndexFor(const QSize& size) const {
    const int wanted = std::max(size.width(), size.height());
    qsizetype index = 0;
    while (index + 1 < files_.size() && files_[index].side < wanted) ++index;
    return index;
  }

  const QIcon& For(const QSize& size) {
    if (files_.isEmpty()) return empty_;
    const qsizetype index = IndexFor(size);
    if (!icons_[index]) icons_[index].emplace(files_[index].path);
    return *icons_[index];
  }

  QList<IconFile> files_;
  QList<std::optional<QIcon>> icons_;
  QIcon empty_;
};

}  // namespace

QIcon LazyFileIcon(QList<IconFile> files) {
  return QIcon(new LazyFileIconEngine(std::move(files)));
}

}  // namespace veltro::app
