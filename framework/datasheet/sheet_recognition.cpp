#include "framework/datasheet/sheet_recognition.h"

#include "platform/text/utf8.h"

namespace vemtra {

namespace {
int g_recognised = 0;
bool g_damaged = false;
}  // namespace

void BeginSheetRecognition() {
  g_recognised = 0;
  g_damaged = false;
}
void CountRecognisedSheetLine() { ++g_recognised; }
int RecognisedSheetLines() { return g_recognised; }

bool SheetUnreadable(std::string_view bytes) {
  if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos) return false;
  return g_recognised == 0 || SheetInAnotherEncoding(bytes);
}

bool SheetInUtf8(std::string_view bytes) { return plat::isUtf8Text(bytes); }

bool SheetInUtf16(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return true;
  // Without its byte-order mark: the sheet's first character ("<", a blank)
  // is ASCII, a NUL byte beside it (no text in code page 932 holds one).
  if (bytes.size() < 2) return false;
  const unsigned char first = static_cast<unsigned char>(bytes[0]), second = static_cast<unsigned char>(bytes[1]);
  return (first == 0) != (second == 0) && first < 0x80 && second < 0x80;
}

bool SheetInAnotherEncoding(std::string_view bytes) { return SheetInUtf16(bytes) || SheetInUtf8(bytes); }

void NoteSheetDamage(SheetDamage) { g_damaged = true; }
bool SheetDamaged() { return g_damaged; }

}  // namespace vemtra
