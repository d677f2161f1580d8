// The yardstick of the start-up benchmark: a bare Qt Widgets window started
// the way a program's window is (a QApplication, one QMainWindow shown),
// which prints "first-paint-ms <ms>" once it has been painted for the first
// time and quits, timed by the programs' own measurement hook
// (platform/qt/first_paint_probe.h).
#include <QApplication>
#include <QMainWindow>

#include <memory>

#include "platform/qt/first_paint_probe.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("bare");
  window.resize(921, 691);
  std::unique_ptr<plat::bench::FirstPaintProbe> probe;
  if (plat::bench::exitOnFirstPaint()) probe = std::make_unique<plat::bench::FirstPaintProbe>(window);
  window.show();
  return app.exec();
}
