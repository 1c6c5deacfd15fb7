// The yardstick of the start-up benchmark: the least a Qt Widgets program
// does to show a main window (a menu bar, a tool bar, a status bar and a
// central widget), then it quits as veltro-cps --exit-when-ready does.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
  window.addToolBar(QStringLiteral("Main"))->addAction(QStringLiteral("New"));
  window.setCentralWidget(new QLabel(QStringLiteral("Minimal")));
  window.statusBar()->showMessage(QStringLiteral("Ready"));
  window.resize(800, 600);
  window.show();
  QTimer::singleShot(0, &app, [] { QApplication::exit(0); });
  return app.exec();
}
