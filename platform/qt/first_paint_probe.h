#pragma once
// The measurement hook of the start-up benchmark (tools/bench), shared by
// the programs' entry point and the bare window the benchmark compares them
// with, so that both are timed alike. With VEMTRA_BENCH_EXIT_ON_PAINT=1 in
// the environment a window prints "first-paint-ms <ms>" on stdout once it
// has been painted for the first time, and "first-paint-cpu-ms <ms>", the
// processor time the process had used by then, then quits. The time counts from
// VEMTRA_BENCH_LAUNCH_NS, the monotonic clock's reading (ns) when the
// launcher started the process; without it, from the process's start time in
// /proc (10 ms steps). Nothing else in the programs reads these variables.
// Header only: the bare window links nothing but Qt.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace plat::bench {

inline double monotonicMs(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Milliseconds since the process was started.
inline double msSinceLaunch() {
  if (const char* launched = std::getenv("VEMTRA_BENCH_LAUNCH_NS"))
    return monotonicMs(CLOCK_MONOTONIC) - std::strtod(launched, nullptr) / 1e6;
  std::ifstream stat("/proc/self/stat");
  std::string line;
  std::getline(stat, line);
  // Field 22 (start time in clock ticks since boot) follows the command name in brackets.
  std::istringstream rest(line.substr(line.rfind(')') + 2));
  std::string field;
  for (int i = 3; i <= 22 && rest >> field; ++i) {
  }
  return monotonicMs(CLOCK_BOOTTIME) - std::strtod(field.c_str(), nullptr) * 1e3 / sysconf(_SC_CLK_TCK);
}

inline bool exitOnFirstPaint() { return qEnvironmentVariable("VEMTRA_BENCH_EXIT_ON_PAINT") == "1"; }

class FirstPaintProbe : public QObject {
public:
  explicit FirstPaintProbe(QWidget& window) : window_(window) { qApp->installEventFilter(this); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!fired_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &window_) {
      fired_ = true;
      // The rest of this paint pass (the window's controls) finishes first.
      QTimer::singleShot(0, this, [] {
        std::printf("first-paint-ms %.3f\nfirst-paint-cpu-ms %.3f\n", msSinceLaunch(),
                    monotonicMs(CLOCK_PROCESS_CPUTIME_ID));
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

}  // namespace plat::bench
