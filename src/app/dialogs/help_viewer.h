#pragma once
// The help: HTML pages per language in the program folder (help/en, help/zh),
// one page per context number (3100.html, ...) and index.html as the default
// topic. They are shown in a help window of the program's own (a text
// browser), so help works without a web browser and links between pages
// stay inside the window.
#include <QString>
#include <QWidget>
#include <string>

#include "core/shell/lang_text.h"

class QTextBrowser;

namespace veltro::app {

QString HelpFolder(const std::string& programFolder, core::LanguageId language);

// The page for a context number: its own page when there is one, else the
// page of its hundred (3102 -> 3100.html), else the default topic. 0 asks for
// the default topic. "" when not even that exists.
QString HelpTopicPath(const std::string& programFolder, core::LanguageId language, int contextNumber = 0);

class HelpViewer : public QWidget {
  Q_OBJECT
 public:
  explicit HelpViewer(QWidget* parent = nullptr);
  // Shows the page (or says which help file is missing).
  void ShowPage(const QString& path, const QString& missingName);
  QTextBrowser* browser() const { return browser_; }

 private:
  QTextBrowser* browser_ = nullptr;
};

// Opens the help window of owner's top-level window at a topic (reusing the
// window when it is open) and returns it.
HelpViewer* ShowHelp(QWidget* owner, const std::string& programFolder, core::LanguageId language,
                     int contextNumber = 0);

}  // namespace veltro::app
