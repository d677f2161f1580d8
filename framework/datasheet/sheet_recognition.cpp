#include "framework/datasheet/sheet_recognition.h"

namespace vemtra {

namespace {
int g_recognised = 0;
}  // namespace

void BeginSheetRecognition() { g_recognised = 0; }
void CountRecognisedSheetLine() { ++g_recognised; }
int RecognisedSheetLines() { return g_recognised; }

}  // namespace vemtra
