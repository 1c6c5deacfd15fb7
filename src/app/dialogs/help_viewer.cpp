/*
 * Turns a language and a context number into a help page path by trying candidates in order. The
 * candidates are the exact page, then the page of its hundred, then index.html. HelpViewer shows
 * that page, or a short notice when the path is empty. ShowHelp looks for a viewer by object name
 * among the direct children of the owner's top-level window, and creates one that deletes itself
 * on close when none is found.
 */
#include "app/dialogs/help_viewer.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace veltro::app {

QString HelpFolder(const std::string& programFolder, core::LanguageId language) {
  // Any language other than Chinese uses help/en.
  const QString sub = language == core::LanguageId::Chinese ? QStringLiteral("help/zh") : QStringLiteral("help/en");
  return QDir(QString::fromStdString(programFolder)).filePath(sub);
}

QString HelpTopicPath(const std::string& programFolder, core::LanguageId language, int contextNumber) {
  const QDir folder(HelpFolder(programFolder, language));
  QStringList candidates;
  // A context number of 0 or less skips straight to index.html.
  if (contextNumber > 0) {
    candidates << QStringLiteral("%1.html").arg(contextNumber);
    // Integer division drops the last two digits: 3102 / 100 * 100 = 3100. For 3100 itself both
    // candidates are the same file.
    candidates << QStringLiteral("%1.html").arg(contextNumber / 100 * 100);
  }
  candidates << QStringLiteral("index.html");
  for (const QString& name : candidates) {
    const QString path = folder.filePath(name);
    // isFile rejects folders as well as missing paths.
    if (QFileInfo(path).isFile()) return path;
  }
  return {};
}

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("HelpViewer"));
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  browser_->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(640, 520);
  // Keeps the window title on the current page's title as links are followed.
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] { setWindowTitle(browser_->documentTitle()); });
}

void HelpViewer::ShowPage(const QString& path, const QString& missingName) {
  if (path.isEmpty()) {
    // The name is HTML-escaped before it goes into the markup.
    browser_->setHtml(QStringLiteral("<p>The help file <b>%1</b> was not found.</p>").arg(missingName.toHtmlEscaped()));
    setWindowTitle(QStringLiteral("Help"));
    return;
  }
  browser_->setSource(QUrl::fromLocalFile(path));
  setWindowTitle(browser_->documentTitle());
}

HelpViewer* ShowHelp(QWidget* owner, const std::string& programFolder, core::LanguageId language, int contextNumber) {
  // Without an owner there is no window to search, so each such call creates a new viewer without
  // a parent.
  QWidget* top = owner != nullptr ? owner->window() : nullptr;
  HelpViewer* viewer =
      top != nullptr ? top->findChild<HelpViewer*>(QStringLiteral("HelpViewer"), Qt::FindDirectChildrenOnly) : nullptr;
  if (viewer == nullptr) {
    viewer = new HelpViewer(top);
    // Deleted on close, so the next call after closing finds no child and builds a fresh viewer.
    viewer->setAttribute(Qt::WA_DeleteOnClose);
  }
  const QString path = HelpTopicPath(programFolder, language, contextNumber);
  // The missing name given is the index.html path, since that is the last candidate tried.
  viewer->ShowPage(path, QDir(HelpFolder(programFolder, language)).filePath(QStringLiteral("index.html")));
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
  return viewer;
}

}  // namespace veltro::app
