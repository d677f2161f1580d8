#include "programs/lab-physical/Mmden/mmden_view.h"

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/grid/list_grid.h"
#include "programs/lab-physical/Mmden/mmden_tables.h"
#include "programs/lab-physical/shared/sheet_lines.h"

namespace vemtra {

namespace {

using mmden::kBlocks;
using mmden::kTrials;
using mmden::TrialControl;

TableFormSpec mmdenSpec() {
  TableFormSpec spec;
  spec.table = &mmden::SheetTable();
  spec.layout = mmden::FormLayout();
  return spec;
}

// The template of value j of a density block.
int blockTemplate(const mmden::DensityBlock& b, int j) { return BlockSpan(mmden::SheetTable(), b.blockName).first + 1 + j; }

}  // namespace

CMmdenView::CMmdenView() : CTableFormView(mmdenSpec()) {}

void CMmdenView::CreateForm() {
  CTableFormView::CreateForm();
  bind(mmden::kMeans1, plat::Notify::Click, [this] { OnButtonMeans(); });
  bind(mmden::kMeans2, plat::Notify::Click, [this] { OnButtonMeans(); });
  for (const auto& b : kBlocks) {
    bind(b.copyButton, plat::Notify::Click, [this, b] { setText(b.typedMean, getText(b.computedMean)); });
    for (int k = 2; k <= kTrials; ++k)
      for (int j = 0; j < 3; ++j) {
        const int id = TrialControl(b, k, j);
        bind(id, plat::Notify::KillFocus, [this, id] { OnTrialKillFocus(id); });
      }
  }
}

void CMmdenView::OnButtonMeans() {
  for (const auto& b : kBlocks) {
    std::vector<int> inputs;
    for (int k = 1; k <= kTrials; ++k) inputs.push_back(TrialControl(b, k, 2));
    setText(b.computedMean, MeanOfNumberTexts(*this, inputs));  // empty when none counts
  }
}

// ---- entry check ----------------------------------------------------------------

bool CMmdenView::CheckTrialLength(int controlId, bool report) {
  const DataSheetTemplateTable& table = mmden::SheetTable();
  for (const auto& b : kBlocks)
    for (int k = 1; k <= kTrials; ++k)
      for (int j = 0; j < 3; ++j) {
        if (TrialControl(b, k, j) != controlId) continue;
        const int index = blockTemplate(b, j);
        if (size_t excess = ExcessLineBytes(table, index, getText(controlId))) {
          if (report) ReportOverlongValue(controlId, DataSheetTemplateTable::ElementName(table.templateAt(index)), excess);
          return false;
        }
        return true;
      }
  return true;
}

void CMmdenView::OnTrialKillFocus(int controlId) {
  // Leaving for OK or Cancel: OK refuses the value itself, Cancel drops it.
  const int to = focusId();
  const bool toButton = to == spec().okId || to == spec().cancelId;
  if (!CheckTrialLength(controlId, !toButton) && !toButton) setFocus(controlId);
}

// ---- writer ---------------------------------------------------------------------

bool CMmdenView::WriteDataSheet() {
  const DataSheetTemplateTable& table = mmden::SheetTable();
  // Trials 2 to 5 are not fields of the table: check them here, so that the
  // message names the control the user has to shorten.
  for (const auto& b : kBlocks)
    for (int k = 2; k <= kTrials; ++k)
      for (int j = 0; j < 3; ++j)
        if (const int id = TrialControl(b, k, j); !CheckTrialLength(id, true)) {
          setFocus(id);
          return false;
        }

  const FieldValues controls = ControlValues(*this, table);
  DataSheetWriter writer;
  int next = 0;
  for (const auto& b : kBlocks) {
    const TemplateSpan span = BlockSpan(table, b.blockName);
    writer.AddTemplates(table, next, span.first - 1, controls);
    // The block once per trial, each time with the trial's three controls;
    // written even when they are empty.
    for (int k = 1; k <= kTrials; ++k) {
      auto trial = [this, &table, &b, k](int field) {
        for (int j = 0; j < 3; ++j)
          if (table.fieldIndex(blockTemplate(b, j)) == field) return getText(TrialControl(b, k, j));
        return std::string();
      };
      writer.AddTemplates(table, span.first, span.last, trial);
    }
    next = span.last + 1;
  }
  writer.AddTemplates(table, next, table.lastIndex(), controls);
  return WriteSheet(writer);
}

// ---- reader ---------------------------------------------------------------------

// The sheet state searches the table; each determination's block is a
// record block whose three values go to the next of its five trials at the
// block's closing tag; blocks beyond the five are told at load, since OK
// writes five. A maximum-density section fills its trials from the first
// again, and the means are searched from the top of the table.
void CMmdenView::OnLoadDataSheet() {
  const DataSheetTemplateTable& table = mmden::SheetTable();
  const FieldSink sink = ControlSink(*this, table);
  int trialsRead[2] = {0, 0};
  int blocksRead[2] = {0, 0};
  ElementNameReader reader;
  const int sheet = reader.AddState(table, sink);
  for (const char* name : {"試験情報", "/試験情報", "一般"}) reader.AddSectionLine(name, sheet, 0);
  for (int d = 0; d < 2; ++d) {
    const mmden::DensityBlock& b = kBlocks[d];
    const TemplateSpan span = BlockSpan(table, b.blockName);
    RecordBlock block;
    block.firstField = table.fieldIndex(span.first + 1);
    block.lastField = block.firstField + 2;
    block.closeTemplate = span.last;
    block.restartPosition = span.last;
    block.onRecord = [this, &b, &trials = trialsRead[d],
                      &blocks = blocksRead[d]](const std::vector<std::string>& record) {
      ++blocks;
      if (trials >= kTrials) return;
      ++trials;
      for (int j = 0; j < 3; ++j) setText(TrialControl(b, trials, j), record[j]);
    };
    reader.AddSectionLine(b.blockName, reader.AddRecordBlockState(table, sink, block), span.first);
    const int mean = table.templatesOfControl(b.typedMean).front();
    reader.AddLineAction(DataSheetTemplateTable::ElementName(table.templateAt(mean)),
                         [&reader, sheet] { reader.SetState(sheet, 0); });
  }
  reader.AddLineAction(kBlocks[mmden::kMaximum].sectionName, [&trialsRead, &blocksRead] {
    trialsRead[mmden::kMaximum] = 0;
    blocksRead[mmden::kMaximum] = 0;
  });
  reader.ReadFile(CurrentRun().g_strDataSheetPath);
  for (const int blocks : blocksRead)
    if (blocks > kTrials) ReportRecordsNotShown(blocks, kTrials);
}

}  // namespace vemtra
