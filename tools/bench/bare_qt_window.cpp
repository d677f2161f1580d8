// The yardsticks of the start-up benchmark: a Qt Widgets window started the
// way a program's window is (a QApplication, one QMainWindow shown), which
// prints "first-paint-ms <ms>" once it has been painted for the first time
// and quits, timed by the programs' own measurement hook
// (platform/qt/first_paint_probe.h).
//
//   vemtra-bench-bare-window          an empty window
//   vemtra-bench-bare-window --text   a window holding one Japanese label and
//                                     one line edit in the form font: text
//                                     drawn as the forms draw it
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>

#include <cstring>
#include <memory>

#include "platform/qt/first_paint_probe.h"
#include "platform/qt/qt_fonts.h"

int main(int argc, char** argv) {
  const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(text ? "text" : "bare");
  window.resize(921, 691);
  if (text) {
    plat::installFonts();
    auto* client = new QWidget(&window);
    auto* label = new QLabel(QString::fromUtf8("試料番号"), client);
    label->setGeometry(16, 16, 80, 16);
    auto* edit = new QLineEdit(QString::fromUtf8("T-1 含水比"), client);
    edit->setGeometry(104, 14, 120, 19);
    window.setCentralWidget(client);
  }
  std::unique_ptr<plat::bench::FirstPaintProbe> probe;
  if (plat::bench::exitOnFirstPaint()) probe = std::make_unique<plat::bench::FirstPaintProbe>(window);
  window.show();
  return app.exec();
}
