#include "platform/qt/qt_fonts.h"

#include <QApplication>
#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <thread>

#include "platform/threads/helper_thread.h"

namespace plat {

namespace {

std::mutex loaderMutex;
// Joined at the latest when the process ends (a program whose start-up ends
// before it opens a window never waits for it otherwise).
struct Loader {
  std::thread thread;
  ~Loader() {
    if (thread.joinable()) thread.join();
  }
} loader;

}  // namespace

void startFontConfigLoad() {
  std::lock_guard<std::mutex> lock(loaderMutex);
  // FcInit builds fontconfig's process-wide configuration once; Qt's font
  // database calls it again and then takes the configuration already built.
  if (!loader.thread.joinable()) loader.thread = std::thread(offThisCpu([] { FcInit(); }));
}

void startFontDatabaseLoad() {
  std::lock_guard<std::mutex> lock(loaderMutex);
  loader.thread = std::thread(offThisCpu([configuration = std::move(loader.thread)]() mutable {
    if (configuration.joinable()) configuration.join();
    QFontDatabase::families();  // thread-safe; the database is the process's
  }));
}

void awaitFontConfigLoad() {
  std::lock_guard<std::mutex> lock(loaderMutex);
  if (loader.thread.joinable()) loader.thread.join();
}

void installFonts() {
  QFont::insertSubstitution(QString::fromUtf8(kFormFontName), "IPAPGothic");
  QFont::insertSubstitution(QString::fromUtf8(kFixedFontName), "IPAGothic");
  QFont::insertSubstitution("MS PGothic", "IPAPGothic");
  QFont::insertSubstitution("MS Gothic", "IPAGothic");
  QApplication::setFont(namedFont(kFormFontName, 9));
}

namespace {

// The system family a form's font name stands for. Asking for it by its own
// name spares the font database a failed look-up of the Windows name and the
// search through the system's fallback fonts that follows it.
QString systemFamily(const char* name) {
  QString n = QString::fromUtf8(name);
  if (n == QString::fromUtf8(kFormFontName) || n == "MS PGothic") return "IPAPGothic";
  if (n == QString::fromUtf8(kFixedFontName) || n == "MS Gothic") return "IPAGothic";
  return n;
}

}  // namespace

QFont namedFont(const char* name, int points) {
  QFont f(systemFamily(name));
  // The forms are laid out in pixels at 96 dots per inch.
  f.setPixelSize((points * 96 + 36) / 72);
  f.setStyleHint(QFont::SansSerif);
  // The glyphs are drawn as the font designs them, without hinting. The
  // desktop's usual light hinting runs FreeType's auto-hinter over every
  // Japanese glyph (a quarter of a form's first paint); its only effect is
  // to snap horizontal strokes to whole pixels, and the texts keep their
  // widths either way.
  f.setHintingPreference(QFont::PreferNoHinting);
  // Texts are laid out glyph by glyph from the font's character map, as
  // Windows draws them: no kerning, no ligatures, and none of the shaping
  // engine's work (a tenth of a form's start-up). Scripts that need shaping
  // still get it.
  f.setStyleStrategy(QFont::PreferNoShaping);
  return f;
}

}  // namespace plat
