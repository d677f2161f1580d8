#include "programs/lab-mechanical/shared/specimen_prep_view.h"

#include <algorithm>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_recognition.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/text/text_helpers.h"
#include "framework/view/blocks_beyond_table.h"
#include "framework/view/grid_layout.h"
#include "platform/text/cp932.h"

namespace vemtra {

namespace {

constexpr int kEditHeight = 21;
constexpr int kComboHeight = 160;
constexpr int kLineStep = 27;
constexpr int kEntryStep = 23;
constexpr int kEntriesPerColumn = 8;
// The widest the grid may be inside the frame; it scrolls across beyond.
constexpr int kMaxListWidth = 820;

int CaptionWidth(const std::string& caption) {
  return caption.empty() ? 0 : static_cast<int>(plat::cp932Length(caption)) * 7 + 8;
}

}  // namespace

std::vector<PrepItem> PrepItems(const std::vector<PrepLine>& block) {
  std::vector<PrepItem> items;
  for (const PrepLine& l : block)
    if (l.item.entry != 0) items.push_back(l.item);
  return items;
}

std::vector<SheetLine> PrepSheetLines(const std::vector<PrepLine>& block) {
  std::vector<SheetLine> lines;
  for (const PrepLine& l : block) lines.push_back(l.line);
  return lines;
}

GridProfile SpecimenPrepGrid(const std::vector<PrepItem>& items, int specimens, int columnWidth) {
  GridProfile p;
  p.shape = GridShape::ColumnRecords;
  p.columnRules = ColumnRules::FormView;
  p.columnKeys = ColumnKeys::SkipOnDown;
  // A reloaded sheet leaves no specimen current: the first entry typed
  // goes into a new specimen, not over specimen 1.
  p.startColumn = StartColumn::FirstWhenEmpty;
  p.records = specimens;
  p.fields = static_cast<int>(items.size());
  for (size_t k = 0; k < items.size(); ++k) {
    const PrepItem& item = items[k];
    const int kind = item.combo ? 0 : k + 1 == items.size() ? 2 : 1;
    p.columns.push_back({kind, item.entry, 1, item.label});
    if (item.combo) p.keepOnClear.push_back(item.entry);
  }
  // The combo items are entered in their combos only: a double-click does
  // not open them, Enter passes over them.
  p.dblClickNeedsEditKind = true;
  p.recordHeadings = NumberedHeadings(specimens, 4);
  p.recordWidth = columnWidth;
  p.labelHeading = "項目";
  p.labelWidth = columnWidth;
  p.keyKind = KeyKind::Text;
  p.keyField = 1;
  p.keyLabel = "供試体No.";
  p.stagedNeedsKey = true;
  p.duplicateQuestion = 4002;
  p.deleteQuestion = 1013;
  p.firstField = items.front().entry;
  p.addToggleField = items.front().entry;
  p.addToggleToTop = true;
  return p;
}

plat::Layout BuildSpecimenPrepForm(const SpecimenPrepSpec& spec) {
  using plat::ControlKind;
  namespace st = plat::style;
  const GridProfile& g = spec.grid;
  plat::Layout out;
  auto label = [&out](const std::string& text, int x, int y, int w) {
    if (!text.empty()) out.push_back({ControlKind::Static, -1, text, x, y + 3, w, 17});
  };

  // The launcher's sample number and depths.
  int y = 8;
  layout_parts::launcherFields(out, 8, y);

  // The test the specimens are for: the pick from the code list, "↑", the
  // standard number and the test name it copies.
  y += kLineStep + 4;
  label("試験基準", 8, y, 56);
  out.push_back({ControlKind::Combo, spec.standard.comboId, "", 66, y, 356, kComboHeight});
  out.push_back({ControlKind::Button, spec.standard.copyButton, "↑", 426, y - 1, 26, 23});
  y += kLineStep;
  label("基準番号", 8, y, 56);
  out.push_back({ControlKind::Edit, kStandardNumberId, "", 66, y, 110, kEditHeight});
  label("試験の名称", 188, y, 70);
  out.push_back({ControlKind::Edit, kStandardNameId, "", 260, y, 420, kEditHeight});

  // The sample information, row by row.
  for (const auto& row : spec.headerRows) {
    y += kLineStep;
    int x = 8;
    for (const PrepControl& c : row) {
      const bool ownText = c.kind == ControlKind::Button || c.kind == ControlKind::CheckBox;
      const int cw = ownText ? 0 : CaptionWidth(c.caption);
      if (!ownText) label(c.caption, x, y, cw);
      x += cw + 2;
      if (c.kind == ControlKind::Combo)
        out.push_back({ControlKind::Combo, c.id, "", x, y, c.width, kComboHeight, c.flags});
      else if (c.kind == ControlKind::Button || c.kind == ControlKind::CheckBox)
        out.push_back({c.kind, c.id, c.caption, x, y - 2, c.width, 25, c.flags});
      else
        out.push_back({c.kind, c.id, "", x, y, c.width, kEditHeight, c.flags});
      x += c.width + 14;
    }
  }

  // The label list and the grid, the record buttons under them.
  y += kLineStep + 4;
  const int labelX = 8;
  const int listWidth = std::min(g.records * g.recordWidth + 24, kMaxListWidth);
  const int listHeight = layout_parts::columnGridHeight(g, listWidth, spec.rowsShown);
  const int right = layout_parts::columnGrid(out, g, labelX, y, listWidth, listHeight) + listWidth;
  y += listHeight + 8;
  layout_parts::recordButtonRow(out, g, labelX, y, 10);

  // The entry fields under the buttons, eight to a column.
  y += 36;
  const int columns = (static_cast<int>(spec.items.size()) + kEntriesPerColumn - 1) / kEntriesPerColumn;
  const int colW = (right - labelX) / std::max(1, columns);
  const int captionW = 64, gap = 4, entryW = colW - captionW - gap - 12;
  for (size_t k = 0; k < spec.items.size(); ++k) {
    const PrepItem& item = spec.items[k];
    const int x = labelX + static_cast<int>(k / kEntriesPerColumn) * colW;
    const int ey = y + static_cast<int>(k % kEntriesPerColumn) * kEntryStep;
    label(item.caption ? item.caption : item.label, x, ey, captionW);
    if (item.combo)
      out.push_back({ControlKind::Combo, item.entry, "", x + captionW + gap, ey, entryW, kComboHeight});
    else
      out.push_back({ControlKind::Edit, item.entry, "", x + captionW + gap, ey, entryW, kEditHeight});
  }
  y += kEntriesPerColumn * kEntryStep + 10;

  // The comment, OK and Cancel.
  label("コメント", labelX, y, 56);
  out.push_back({ControlKind::Edit, spec.commentId, "", labelX + 60, y, right - 200 - labelX - 60, kEditHeight});
  out.push_back({ControlKind::Button, spec.okId, "OK", right - 184, y - 2, 88, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, spec.cancelId, "ｷｬﾝｾﾙ", right - 88, y - 2, 88, 25});
  return out;
}

CSpecimenPrepView::CSpecimenPrepView(const SpecimenPrepSpec& spec) : spec_(spec), grid_(*this, spec.grid) {
  SetFormGrid(&grid_);
  const auto& templates = spec.table->templates();
  for (int i = 0; i < static_cast<int>(templates.size()); ++i) {
    if (templates[i] == OpenTag("供試体") && blockFirst_ == 0) blockFirst_ = i;
    if (templates[i] == CloseTag("供試体")) blockLast_ = i;
  }
}

void CSpecimenPrepView::CreateForm() { createControls(BuildSpecimenPrepForm(spec_)); }

int CSpecimenPrepView::firstBlockField() const {
  for (int i = blockFirst_; i <= blockLast_; ++i)
    if (spec_.table->fieldIndex(i) > 0) return spec_.table->fieldIndex(i);
  return 0;
}

void CSpecimenPrepView::OnLoadDataSheet() {
  const DataSheetTemplateTable& table = *spec_.table;
  const FieldSink controls = ControlSink(*this, table);
  const FieldSink sink = [this, &table, controls](int field, const std::string& value, bool append) {
    if (table.controlOfField(field) > 0)
      controls(field, value, append);
    else
      OnHeadField(field, value);
  };
  GridRecords specimens;
  ElementNameReader reader;
  // A specimen's items are staged and go into the next column at
  // "</供試体>", in file order.
  RecordBlock block;
  block.firstField = firstBlockField();
  block.lastField = block.firstField + static_cast<int>(spec_.items.size()) - 1;
  block.closeTemplate = blockLast_;
  block.restartPosition = table.lastIndex();
  // A specimen that lost its number line is told at the start: the writer
  // writes every specimen with its number, and one without a number is
  // not written (OK names it where it holds values).
  bool numbered = false;
  block.onRecord = [&specimens, &numbered](const std::vector<std::string>& r) {
    if (!numbered) NoteSheetDamage(SheetDamage::LineMissing);
    numbered = false;
    specimens.push_back(r);
  };
  const int head = reader.AddState(table, sink);
  const int body = reader.AddRecordBlockState(table, sink, block);
  for (int i = blockFirst_; i <= blockLast_; ++i)
    if (table.fieldIndex(i) == block.firstField) {
      reader.AddElementAction(std::string(TextBetween(table.templates()[i], "<", ">")),
                              [&numbered] { numbered = true; });
      break;
    }
  const int tail = reader.AddState(table, sink);
  reader.AddSectionLine("試験情報", head, 0);
  reader.AddSectionLine("供試体", body, blockFirst_);
  reader.AddSectionLine("/試験情報", tail, blockLast_ + 1);
  AddReaderLines(reader, head);
  reader.SetState(head, 0, Recognition::NotCounted);
  reader.ReadFile(CurrentRun().g_strDataSheetPath);
  // Specimens beyond the grid's columns are reported, never dropped silently.
  grid_.StartUp(specimens);
  TellBlocksBeyondTables({spec_.table});
  OnSheetRead();

  FillComboLists(*this, spec_.lists);
  SetUpStandardCombo(*this, spec_.standard);
  if (!getText(kStandardNameId).empty()) setFocus(kStandardNumberId);
  OnStartedUp();
}

void CSpecimenPrepView::WriteHead(DataSheetWriter& writer, const std::function<std::string(int)>& controls) {
  writer.AddTemplates(*spec_.table, 0, blockFirst_ - 1, controls);
}

std::vector<int> CSpecimenPrepView::WrittenColumns() {
  std::vector<int> written;
  for (int c = 1, last = grid_.GetLastUsedColumn(); c <= last; ++c)
    if (grid_.IsRecordUsed(c)) written.push_back(c);
  return written;
}

// The head, a block for each column written (as a rule every column up to
// the last used one that holds any text, in grid order), the tail.
bool CSpecimenPrepView::WriteDataSheet() {
  const DataSheetTemplateTable& table = *spec_.table;
  const FieldValues controls = ControlValues(*this, table);
  const std::vector<int> written = WrittenColumns();
  const int offset = firstBlockField() - 1;
  DataSheetWriter writer;
  WriteHead(writer, controls);
  writer.AddRecordBlocks(table, blockFirst_, blockLast_, written,
                         [this, offset](int c, int k) { return grid_.Field(c, k - offset); });
  writer.AddTemplates(table, blockLast_ + 1, table.lastIndex(), controls);
  return WriteSheet(writer);
}

bool CSpecimenPrepView::SaveProgramLists() { return SaveComboLists(*this, spec_.lists); }

}  // namespace vemtra
