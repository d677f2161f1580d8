#pragma once
// The lines of a data sheet, or of a scratch file that holds a section of
// one, as every reader of the suite takes them: whole, whatever their
// length (a line longer than the writer's limit comes whole, and the writer
// then refuses it: template_table.h), and each ending in CR LF, whatever
// line end the file has (CR LF, LF or a CR alone).
//
// The run's data sheet (RunState::g_strDataSheetPath) comes as
// sheet_mend.h mends it: from "<試験情報>" on, every block closed, a
// value line cut partway ended. Every reader, of the start-up and of a
// dialog after it, takes those lines, so that what it shows is what OK
// writes. A sheet in another encoding than code page 932 (UTF-8 beyond
// ASCII, UTF-16), which the start-up tells it cannot read, gives no line:
// the form shows a new sheet, and OK writes that. The readers of the start-up share one read of the file, which
// the start-up then forgets (ForgetDataSheet); a later reader reads the
// file again, and so does one after the sheet was written
// (DataSheetWriter::Write).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/datasheet/sheet_recognition.h"

namespace vemtra {

// The lines of a sheet's bytes, still in code page 932; a last line without
// a line end gets none.
std::vector<std::string> SheetLineBytes(std::string_view bytes);

// Lines of a file, shared by the readers that take them; null when the
// file does not open.
using SheetFileLines = std::shared_ptr<const std::vector<std::string>>;

// The lines of the file, decoded (the data sheet's mended).
SheetFileLines ReadSheetLines(const std::string& windowsPath);
// The same in code page 932.
SheetFileLines ReadSheetLineBytes(const std::string& windowsPath);

// The run's data sheet as it was read: its bytes as the file held them
// (nullopt when it does not open) and its damage.
const std::optional<std::string>& DataSheetBytes();
std::optional<SheetDamage> DataSheetDamage();
// Whether the run's data sheet is a new one: none there yet, or one that
// holds no line of a sheet (nothing but blanks and the launcher's lines).
// A sheet that lacks a line lost it, and is no new sheet.
bool DataSheetIsNew();
// What was read of the data sheet is forgotten: the next reader reads the
// file again. `windowsPath` other than the data sheet's forgets nothing.
void ForgetDataSheet();
void ForgetDataSheetAt(const std::string& windowsPath);

}  // namespace vemtra
