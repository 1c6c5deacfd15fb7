// veltro-cps: the desktop program. The start routine lives in app/shell.
#include <QApplication>

#include "app/shell/program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return veltro::app::RunProgram();
}
