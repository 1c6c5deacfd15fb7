// veltro-cps: the desktop program. The start routine lives in app/shell.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel placeholder(QStringLiteral("Veltro CPS"));
  placeholder.show();
  return app.exec();
}
