#include "programs/lab-physical/shared/sample_column_view.h"

#include <algorithm>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/grid/computed_text.h"
#include "framework/text/text_helpers.h"
#include "framework/view/grid_layout.h"

namespace vemtra {

namespace {

constexpr int kEnterDownRadio = 1171;
constexpr int kEnterAcrossRadio = 1172;
constexpr int kEnterDownPicture = 1173;
constexpr int kEnterAcrossPicture = 1174;
constexpr int kItemLabelWidth = 76;
constexpr int kSampleWidth = 84;
constexpr int kRowHeight = 17;
constexpr int kEditHeight = 21;
constexpr int kEntryStep = 24;

constexpr const char* kSampleBlock = "サンプル";

}  // namespace

GridProfile SampleGridProfile(const std::vector<ItemLine>& lines, int samples) {
  GridProfile p;
  p.shape = GridShape::ColumnRecords;
  p.columnRules = ColumnRules::FormView;
  p.columnKeys = ColumnKeys::Plain;
  p.records = samples;
  p.columns = ItemColumns(lines, kSampleBlock);
  p.captions = ItemCaptions(lines, kSampleBlock);
  p.fields = static_cast<int>(p.columns.size());
  for (size_t k = 0; k + 1 < p.columns.size(); ++k) p.syncFields.push_back(p.columns[k].controlId);
  p.recordHeadings = NumberedHeadings(samples, 5);
  p.recordWidth = kSampleWidth;
  p.labelHeading = "項目";
  p.labelWidth = kItemLabelWidth;
  p.keyKind = KeyKind::Text;
  p.keyField = 1;
  p.keyLabel = "No.";
  p.duplicateQuestion = 4000;
  p.deleteQuestion = 1013;
  p.firstField = p.columns.front().controlId;
  // Leaving the key entry: add only while no cell is selected, the grid
  // back at its top row.
  p.addToggleField = p.columns.front().controlId;
  p.addToggleToTop = true;
  p.enterDownRadio = kEnterDownRadio;
  p.enterAcrossRadio = kEnterAcrossRadio;
  p.enterDownPicture = kEnterDownPicture;
  p.enterAcrossPicture = kEnterAcrossPicture;
  return p;
}

plat::Layout BuildSampleColumnForm(const SampleColumnSpec& spec) {
  using plat::ControlKind;
  namespace st = plat::style;
  const GridProfile& g = spec.grid;
  plat::Layout out;
  auto label = [&out](const std::string& text, int x, int y, int w) {
    out.push_back({ControlKind::Static, -1, text, x, y + 3, w, 17});
  };

  // The launcher's sample number and depths.
  int y = 8;
  layout_parts::launcherFields(out, 8, y);

  // Which way Enter moves while a cell is edited.
  layout_parts::enterDirection(out, g, 440, y);

  // The label list and the grid; every item row shows.
  y = 38;
  const int listHeight = 20 + g.fields * kRowHeight + 4;
  const int labelX = 8;
  const int listWidth = g.records * g.recordWidth + 24;
  const int listX = layout_parts::columnGrid(out, g, labelX, y, listWidth, listHeight);

  // The entry edits with their captions, beside the grid.
  const int captionX = listX + listWidth + 16, captionW = 84;
  const int entryX = captionX + captionW + 2, entryW = 90;
  int ey = y;
  for (size_t k = 0; k < g.columns.size(); ++k) {
    const GridColumnDef& c = g.columns[k];
    const int captionId = k < g.captions.size() && g.captions[k].controlId > 0 ? g.captions[k].controlId : -1;
    out.push_back({ControlKind::Static, captionId, "", captionX, ey + 3, captionW, 17});
    out.push_back({ControlKind::Edit, c.controlId, "", entryX, ey, entryW, kEditHeight});
    if (c.controlId == spec.copyTarget) {
      // The computed value beside the entry it is copied into.
      out.push_back({ControlKind::Button, spec.copyButton, "←", entryX + entryW + 4, ey - 2, 28, 25});
      out.push_back({ControlKind::Edit, spec.computedId, "", entryX + entryW + 36, ey, 80, kEditHeight,
                     st::ReadOnly | st::NoTabStop});
      label(spec.computedLabel, entryX + entryW + 120, ey, 28);
    }
    ey += kEntryStep;
  }
  const int right = entryX + entryW + 150;

  // The record buttons under the grid, the mean beside them.
  y = std::max(y + listHeight, ey) + 10;
  layout_parts::recordButtonRow(out, g, labelX, y, 10);
  label(spec.meanLabel, captionX, y, captionW);
  out.push_back({ControlKind::Edit, spec.meanId, "", entryX, y + 2, entryW, kEditHeight});
  out.push_back({ControlKind::Button, spec.meanButton, spec.meanButtonText, entryX + entryW + 4, y, 64, 25});

  // The comment, OK and Cancel.
  y += 36;
  label("コメント", labelX, y, 56);
  out.push_back({ControlKind::Edit, spec.commentId, "", labelX + 60, y, right - 200 - labelX - 60, kEditHeight});
  out.push_back({ControlKind::Button, spec.okId, "OK", right - 184, y - 2, 88, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, spec.cancelId, "ｷｬﾝｾﾙ", right - 88, y - 2, 88, 25});
  return out;
}

CSampleColumnView::CSampleColumnView(const SampleColumnSpec& spec) : spec_(spec), grid_(*this, spec.grid) {
  SetFormGrid(&grid_);
  std::vector<ComputedInput> inputs;
  for (int id : spec.computeInputs) inputs.push_back(computed::Control(id));
  computed_.Declare(ComputedValue::OfField(spec.computedId, std::move(inputs), spec.compute).Preview());
}

void CSampleColumnView::CreateForm() {
  createControls(BuildSampleColumnForm(spec_));
  bind(spec_.copyButton, plat::Notify::Click, [this] { OnButtonCopy(); });
  bind(spec_.meanButton, plat::Notify::Click, [this] { OnButtonMean(); });
}

void CSampleColumnView::OnButtonCopy() {
  FillText(*this, spec_.copyTarget, getText(spec_.computedId));
  grid_.OnKillFocusField(spec_.copyTarget);
}

void CSampleColumnView::OnButtonMean() {
  std::vector<std::string> values;
  for (int sample = 1; sample <= spec_.grid.records; ++sample) values.push_back(grid_.Field(sample, spec_.grid.fields));
  setText(spec_.meanId, MeanOfNumbers(values));
}

// ---- the reader -----------------------------------------------------------------

void CSampleColumnView::OnLoadDataSheet() {
  const DataSheetTemplateTable& table = *spec_.table;
  GridRecords samples;
  ElementNameReader reader;
  // A sample goes into the next grid column when its last item is read, or
  // at its closing tag when that item is missing; the mean and the comment
  // fill their fields.
  RecordBlock block;
  block.firstField = 1;
  block.lastField = spec_.grid.fields;
  block.closeTemplate = BlockSpan(table, kSampleBlock).last;
  block.endAtLastField = true;
  block.onRecord = [&samples](const std::vector<std::string>& record) { samples.push_back(record); };
  const int blocks = reader.AddRecordBlockState(table, ControlSink(*this, table), block);
  reader.SetState(blocks, 0, Recognition::NotCounted);
  reader.ReadFile(CurrentRun().g_strDataSheetPath);
  // Samples beyond the grid's columns are reported, never dropped silently.
  grid_.StartUp(samples);
}

// ---- the writer -------------------------------------------------------------------

bool CSampleColumnView::WriteDataSheet() {
  const DataSheetTemplateTable& table = *spec_.table;
  const FieldValues controls = ControlValues(*this, table);
  const TemplateSpan block = BlockSpan(table, kSampleBlock);
  DataSheetWriter writer;
  writer.AddTemplates(table, 0, block.first - 1, controls);
  // One block per column up to the last used one, blank columns included.
  writer.AddRecordBlocks(table, block.first, block.last, grid_.GetLastUsedColumn(),
                         [this](int sample, int k) { return grid_.Field(sample, k); });
  writer.AddTemplates(table, block.last + 1, table.lastIndex(), controls);
  return WriteSheet(writer);
}

}  // namespace vemtra
