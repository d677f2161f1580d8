#pragma once
// The generic data-sheet writer. A program's writer lists what goes into the
// sheet, in order: the templates of its tables (filled from controls or grid
// cells), scratch sections copied in whole, single lines. Nothing touches the
// file until Write, which refuses a sheet with an over-long line and replaces
// the file atomically, so a failed write leaves the previous sheet as it was.
//
//   DataSheetWriter w;
//   w.AddTable(table, ControlValues(view, table));
//   if (!w.Write(g_strDataSheetPath)) ...   // nothing written
#include <functional>
#include <string>
#include <vector>

#include "framework/datasheet/template_table.h"
#include "platform/files/file_io.h"

namespace plat {
class Window;
}

namespace vemtra {

// The value of field k (1-based) of a table.
using FieldValues = std::function<std::string(int field)>;

// Field values from the controls of a window: the text of the field's
// control, empty when it has none.
FieldValues ControlValues(const plat::Window& window, const DataSheetTemplateTable& table);

class DataSheetWriter {
public:
  // A line that would not fit the reader's line buffer: a template's, or a
  // line copied as it stands (a literal line, a scratch section's line),
  // which has no table.
  struct OverlongLine {
    const DataSheetTemplateTable* table = nullptr;
    int templateIndex = -1;
    int field = 0;
    size_t excessBytes = 0;
    std::string copiedElement;  // the copied line's element name
    // The element the line holds.
    std::string ElementName() const;
  };

  // Templates from..to (inclusive) of a table; `omit` may leave single
  // templates out.
  void AddTemplates(const DataSheetTemplateTable& table, int from, int to, const FieldValues& values,
                    const std::function<bool(int index)>& omit = {});
  void AddTable(const DataSheetTemplateTable& table, const FieldValues& values,
                const std::function<bool(int index)>& omit = {}) {
    AddTemplates(table, 0, table.lastIndex(), values, omit);
  }
  // Templates from..to once for each record 1..records (a block per grid
  // record, blank records included), field k of record r from values(r, k).
  void AddRecordBlocks(const DataSheetTemplateTable& table, int from, int to, int records,
                       const std::function<std::string(int record, int field)>& values);
  // The same for the given records only, in the given order (a writer that
  // leaves records out or orders them).
  void AddRecordBlocks(const DataSheetTemplateTable& table, int from, int to, const std::vector<int>& records,
                       const std::function<std::string(int record, int field)>& values);
  // One block of templates open..close per reading group (the readings of a
  // grid row: steps, cycles, stages): the value templates between them take
  // the group's values in order (missing ones empty). With no group the
  // block is written once as its bare pair of tags, open and close, so that
  // the element is there to be read back.
  void AddReadingBlocks(const DataSheetTemplateTable& table, int open, int close,
                        const std::vector<std::vector<std::string>>& groups);
  // A literal line (UTF-8, without its line end).
  void AddLine(const std::string& line);
  // The lines of a scratch section file, copied byte for byte (a last line
  // without its line end gains one); nothing when the file does not open.
  // Returns whether it opened.
  bool AddScratchSection(const std::string& windowsPath);

  // The sheet's bytes so far (code page 932, CR LF).
  const std::string& bytes() const { return bytes_; }
  const std::vector<OverlongLine>& overlongLines() const { return overlong_; }

  enum class Result { Written, Overlong, NotWritten };
  // Replaces the file atomically. Writes nothing when a line is over-long.
  // What was read of the data sheet is forgotten when it is the file
  // written (sheet_file_lines.h).
  Result Write(const std::string& windowsPath, plat::Durability durability = plat::Durability::Durable) const;

private:
  // Notes the line of bytes_ from `start` (without its CR LF) when over-long.
  void NoteCopiedLine(size_t start);

  std::string bytes_;
  std::vector<OverlongLine> overlong_;
};

// Tells the user that a value is too long for its line of the sheet.
void ReportOverlongValue(const std::string& elementName, size_t excessBytes);

// A dialog's section file (a scratch file in the work folder) from a
// writer: replaced atomically; an over-long value or a file that cannot be
// written is reported, nothing is written and false is returned.
bool WriteSectionFile(const DataSheetWriter& writer, const std::string& windowsPath);

}  // namespace vemtra
