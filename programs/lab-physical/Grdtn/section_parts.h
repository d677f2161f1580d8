#pragma once
// What the two section dialogs of Grdtn with a list grid share (the sieve
// analysis, dialog 134, and the fraction passing 2 mm, dialog 135): the
// summary they hand back, the blocks written from the rows text of the
// sieve dialogs, and the blocks of their layouts.
#include <string>
#include <utility>
#include <vector>

#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/template_table.h"
#include "platform/ui/resource.h"

namespace plat {
class Window;
}

namespace vemtra {
class CListGrid;
}

namespace vemtra::grdtn {

// The entry check of the grids keyed by a sieve or an elapsed time: the
// grid's own (some entry, a number, the range), then a key of zero or below
// is refused with 4012 too, so that 4012 always means "not taken".
int ValidatePositiveKey(CListGrid& grid, int count, int report);

// What a grid dialog's section file holds besides its head values: the
// reading blocks (one grid row each) and the blocks of the sieve dialog's
// rows (nine fields each, joined into the rows text).
struct GridSectionShape {
  std::vector<std::string> restartLines;  // section lines that restart the search ("ふるい分析")
  std::string rowBlock;                   // "残留分分析"
  int rowFirstTemplate = 0, rowLastTemplate = 0;
  int firstRowField = 0, lastRowField = 0;
  std::string groupBlock;                 // "通過分ふるい分析"
  int groupFirstTemplate = 0, groupLastTemplate = 0;
  int firstGroupField = 0, lastGroupField = 0;
  std::string end;                        // "/ふるい分析": nothing is read after it
};
// The shape of a section whose row and group blocks are named so: their
// templates and fields as the table holds them.
GridSectionShape GridSectionShapeOf(const DataSheetTemplateTable& table, std::vector<std::string> restartLines,
                                    const std::string& rowBlock, const std::string& groupBlock, std::string end);
struct GridSectionContents {
  std::vector<std::vector<std::string>> rows;
  std::string rowsText;
};
// Reads the section file: head values go into their controls (silently),
// a block with any value read gives a row or a group.
GridSectionContents ReadGridSection(plat::Window& dialog, const std::string& path,
                                    const DataSheetTemplateTable& table, const GridSectionShape& shape);

// Writes the head of a section (templates 0..last) from the dialog's
// controls and returns its summary: each value, empty ones too, followed by
// ",", while the summary is shorter than 12 bytes.
std::string AddHeadWithSummary(DataSheetWriter& writer, const plat::Window& dialog,
                               const DataSheetTemplateTable& table, int last);

// The rows text of a sieve dialog (nine fields a group) as blocks of the
// templates first..last (an opening tag, nine value lines, a closing tag):
// one block per group holding a field; an empty text gives the opening and
// closing tags once.
void AddSieveRowBlocks(DataSheetWriter& writer, const DataSheetTemplateTable& table, int first, int last,
                       const std::string& rowsText);

// The water contents of three samples: a column of edits per sample (No,
// ma, mb, mc and the water content captioned `waterLabel`, top down), then
// the mean. Returns the y below it.
int AddWaterContentBlock(plat::Layout& out, int x, int y, const int (&ids)[3][5], int meanId,
                         const std::string& meanLabel, const std::string& waterLabel = "w");

// Labelled edits, `perRow` to a row of cells `cellWidth` wide (the label
// `labelWidth` of it). Returns the y below them.
int AddLabelledEdits(plat::Layout& out, int x, int y, const std::vector<std::pair<std::string, int>>& items,
                     int perRow, int cellWidth, int labelWidth);

// The entry fields of a row-records grid above it, each under its heading
// and as wide as its column. Returns the y below them.
struct GridEntry {
  std::string heading;
  int id;
  int width;
};
int AddGridEntryRow(plat::Layout& out, int x, int y, const std::vector<GridEntry>& fields);

}  // namespace vemtra::grdtn
