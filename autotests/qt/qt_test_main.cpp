// The GUI tests run in one QApplication on Qt's offscreen platform (unless
// QT_QPA_PLATFORM names another), the QApplication the programs run in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

#include "tools/program/qt_program.h"

// The offscreen platform says what it cannot do (window hints, raising,
// keyboard grabs) on every window; those notes are dropped.
static QtMessageHandler previousHandler = nullptr;
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith("This plugin does not support")) return;
  if (previousHandler) previousHandler(type, context, message);
  else std::fprintf(stderr, "%s\n", qPrintable(message));
}

int main(int argc, char** argv) {
  previousHandler = qInstallMessageHandler(quietOffscreenNotes);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  // The help copies the programs write for the desktop's application go
  // to a folder of this run, not into the user's cache.
  QTemporaryDir cache;
  qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
  vemtra::ProgramApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
