#pragma once
// Whether the reload recognised anything of the data sheet. A sheet of
// which not one line matched a template (saved in another encoding, or not
// a sheet at all) would be replaced by an empty sheet on OK; the start-up
// tells the user (CDataSheetView). So does a sheet saved in UTF-8 or
// UTF-16, of which the readers are given no line (sheet_file_lines.h): a
// reader whose element names are partly ASCII ("<ma>", "<t1>") would take
// those and lose every line with a Japanese name. The start-up begins a count
// before the program's reader runs. The element-name reader, the section
// split and the export-file reader count the lines they recognise
// themselves; a program's hand-written reader counts its own: the section
// lines it switches on, or the values it takes (what matters is none or
// some).
#include <string_view>

namespace vemtra {

// Starts the count at 0.
void BeginSheetRecognition();
// A reader recognised a line: a section line, a line of a template or an
// export file's marker.
void CountRecognisedSheetLine();
// The lines recognised since the count began.
int RecognisedSheetLines();

// Whether the sheet whose bytes the reload just read must be told as
// unreadable: it holds more than blanks, and the reader recognised none of
// its lines or it is text in another encoding (UTF-8 or UTF-16, of which
// the readers take no line: never a sheet in code page 932, whose element
// names are Japanese).
bool SheetUnreadable(std::string_view bytes);
// Whether a sheet's bytes are text in UTF-8, beyond ASCII.
bool SheetInUtf8(std::string_view bytes);
// Whether they are text in UTF-16: its byte-order mark in front, or without
// it, its first character ASCII, a NUL byte beside it.
bool SheetInUtf16(std::string_view bytes);
// Whether they are text in another encoding than code page 932: in UTF-8
// beyond ASCII, or in UTF-16.
bool SheetInAnotherEncoding(std::string_view bytes);

// What keeps a sheet from being read whole, though much of it was: the file
// ends inside a block, a block opens again before it was closed, the
// sheet's first section line is missing, a line is longer than the
// reader's line, a record lacks the line of one of its values, a
// record holds a line its layout does not hold there, or lines follow the
// root's closing line that ends the sheet. The start-up notes
// what the sheet's structure shows
// (sheet_mend.h); a reader notes what only it can see, where it meets
// it (once is enough). The start-up then tells the user once that OK
// writes only what the form shows and that Cancel leaves the file as it
// is.
enum class SheetDamage {
  CutShort,
  BlockReopened,
  FirstLineMissing,
  LongLine,
  LineMissing,
  LineOutOfPlace,
  AfterTheEnd
};
void NoteSheetDamage(SheetDamage damage);
// Whether anything was noted since the count began.
bool SheetDamaged();

}  // namespace vemtra
