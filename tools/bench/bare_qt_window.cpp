// The yardstick of the start-up benchmark: a bare Qt Widgets window started
// the way a program's window is (a QApplication, one QMainWindow shown),
// which prints "first-paint-ms <ms>" once it has been painted for the first
// time and quits. The time counts from VEMTRA_BENCH_LAUNCH_NS (the monotonic
// clock's reading in ns when the launcher started the process), as the
// programs' own measurement hook counts it.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

double msSinceLaunch() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  double now = ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
  const char* launched = std::getenv("VEMTRA_BENCH_LAUNCH_NS");
  return launched ? now - std::strtod(launched, nullptr) / 1e6 : -1;
}

class FirstPaintProbe : public QObject {
public:
  explicit FirstPaintProbe(QWidget& window) : window_(window) { qApp->installEventFilter(this); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!fired_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &window_) {
      fired_ = true;
      QTimer::singleShot(0, this, [] {
        std::printf("first-paint-ms %.3f\n", msSinceLaunch());
        std::fflush(stdout);
        QCoreApplication::quit();
      });
    }
    return false;
  }

private:
  QWidget& window_;
  bool fired_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("bare");
  window.resize(921, 691);
  FirstPaintProbe probe(window);
  window.show();
  return app.exec();
}
