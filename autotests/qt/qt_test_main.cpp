// The GUI tests run in one QApplication on Qt's offscreen platform (unless
// QT_QPA_PLATFORM names another), with the fonts the programs use.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/qt_fonts.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  plat::installFonts();
  return RUN_ALL_TESTS();
}
