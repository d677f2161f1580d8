#pragma once
// The helper block every program compiles in with its form view: cutting
// values out of the lines of the suite's text files (XML lines of the data
// sheet, comma-separated lines of the settings file and the soil-name list),
// the number test, the first line of a file, button states and the parts of
// a "yyyy-mm-dd" date.
//
// Texts are UTF-8. The indexes these functions return are byte offsets into
// the text as given, so a caller can cut the same string with them; the
// delimiters are ASCII, so whether and where a delimiter is found is the
// same as in the code page 932 bytes of the file. Byte limits (the 1,999
// byte field, the 499 byte first line, the 10 byte date) count code page
// 932 bytes.
#include <string>
#include <string_view>
#include <vector>

#include "framework/app/run_state.h"

namespace plat {
class Window;
}

namespace vemtra {

// ---- text -----------------------------------------------------------------

// Whether the text, after its leading white space, starts with one of
// "1234567890.+-" (a blank text does not).
bool StartsLikeNumber(std::string_view text);

// Whether the text is empty or white space only.
bool IsBlankText(std::string_view text);

// The text without the blanks and tabs at its end, which the reader of a
// sheet's value drops (LineValue): a value as it reads back.
std::string_view WithoutTrailingBlanks(std::string_view text);

// Rough pixel width of a text in the form's proportional font.
int FormTextWidth(const std::string& s);

// `value` with `decimals` digits after the point, as printf's "%.Nf"
// writes it, whatever its size.
std::string FixedText(double value, int decimals);

// The mean of the texts that start like a number (StartsLikeNumber), "%g";
// empty when none does.
std::string MeanOfNumbers(const std::vector<std::string>& texts);

// One field of a comma-separated text, read up to a line feed or the end.
// A double quote switches quoting on and off and is not copied; a comma
// inside quotes belongs to the field; a carriage return is copied like any
// other byte. Returns the index just after the comma that ended the field,
// or 0 when the field ended at a line feed or at the end of the text.
int ReadCsvField(std::string& out, std::string_view text);

// The n-th comma-separated field (1-based) in `out`, cut to 1,999 bytes:
// 1 when the text has it; 0 when it has fewer fields; -1 when the text is
// empty (out empty in both cases). A text that ends with a comma has no
// empty field after it.
int GetCommaField(std::string& out, std::string_view text, int n);

// Index of the first delimiter, -1 when absent; out := the text before it
// when that index is above 0, else empty.
int GetTextBefore(std::string& out, std::string_view text, std::string_view delimiter);

// Index of the first delimiter + 1, 0 when absent; out := the text after the
// delimiter (empty when absent).
int GetTextAfter(std::string& out, std::string_view text, std::string_view delimiter);

// A line read with its line end ("\n" or "\r\n"), without it.
std::string WithoutLineEnd(std::string line);

// The text after the first opening delimiter and before the next closing
// delimiter, trailing blanks, tabs and line ends removed; empty when either
// delimiter is missing. ("<", ">") gives an XML line's element name,
// ("<", "/>") the name of an empty element; a line's value, which may hold
// a "<", is LineValue's (framework/datasheet/xml_text.h).
std::string GetTextBetween(std::string_view text, std::string_view open, std::string_view close);
// The same, as a view into `text`.
std::string_view TextBetween(std::string_view text, std::string_view open, std::string_view close);

// Index of the first delimiter + 1, 0 when absent; out := the text before the
// delimiter, or the whole text when the delimiter is absent or stands first.
int GetTextBeforeOrAll(std::string& out, std::string_view text, std::string_view delimiter);

// Every occurrence of `search` replaced by `replacement`, left to right,
// without overlap. An empty search text gives the text unchanged.
std::string ReplaceAll(std::string_view text, std::string_view search, std::string_view replacement);

// The first line of a file (read as text), at most 499 bytes, without its
// line end; empty when the file is missing or cannot be opened.
std::string ReadFirstLine(const std::string& windowsPath);

// ---- buttons ----------------------------------------------------------------

// 1 when the button is checked or indeterminate, else 0.
int IsButtonChecked(const plat::Window& window, int id);
// 1 when the button is exactly checked, else 0.
int IsCheckBoxOn(const plat::Window& window, int id);
// The raw check state (0, 1 or 2).
int GetButtonCheck(const plat::Window& window, int id);
void SetButtonCheck(plat::Window& window, int state, int id);

// BN_CLICKED of a keep-on-add check box: the run's keep-on-add flag
// (g_bKeepOnAdd, run_state.h) := the box's check state.
void OnClickedKeepOnAdd(const plat::Window& window, int id);

// ---- dates ------------------------------------------------------------------

// Part of a "yyyy-mm-dd" text: 1 year (bytes 1-4), 2 month (bytes 6-7),
// 3 day (bytes 9-10); any other part gives the empty string. An empty text
// shows message 4013 and a text shorter than 10 bytes message 4010 (with
// "年月日 yyyy-mm-dd"); both give the empty string.
std::string GetDateFieldText(std::string_view text, int part);

// -1 when GetDateFieldText gives the empty string; the part's integer value
// when it starts like a number and lies in range (year 1900-3000, month 1-12,
// day 1-31); else 0.
int GetDateFieldValue(std::string_view text, int part);

// The value of a date part's text, as GetDateFieldValue gives it: -1 for an
// empty text, the integer when the text starts like a number and lies in
// the part's range, else 0.
int DatePartValue(std::string_view partText, int part);

// ---- write failures -----------------------------------------------------------

// Tells the user that a file could not be written, naming its path.
void ReportFileNotWritten(const std::string& windowsPath);

// While the files of one step are written (the start-up's scratch files, of
// which a read-only or full work folder refuses every one), failures are
// gathered: ReportFileNotWritten notes the path, and the end of the step
// tells them all in one message, each path once.
void BeginGatheringWriteFailures();
void EndGatheringWriteFailures();

}  // namespace vemtra
