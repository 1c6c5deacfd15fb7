// veltro-cps: the desktop program. The start routine lives in app/shell.
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "app/shell/program.h"
#include "app/shell/start_routine.h"

int main(int argc, char** argv) {
  // The usage text needs no display.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(veltro::app::AppUsageText(), stdout);
      return 0;
    }
  }
  QApplication app(argc, argv);
  return veltro::app::RunProgram();
}
