#include "programs/lab-physical/Mmden/mmden_view.h"

#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_recognition.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/xml_text.h"
#include "framework/text/text_helpers.h"
#include "platform/files/file_io.h"
#include "programs/lab-physical/Mmden/mmden_tables.h"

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
int blockTemplate(const mmden::DensityBlock& b, int j) { return b.blockStart + 1 + j; }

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
    writer.AddTemplates(table, next, b.blockStart - 1, controls);
    // The block once per trial, each time with the trial's three controls;
    // written even when they are empty.
    for (int k = 1; k <= kTrials; ++k) {
      auto trial = [this, &table, &b, k](int field) {
        for (int j = 0; j < 3; ++j)
          if (table.fieldIndex(blockTemplate(b, j)) == field) return getText(TrialControl(b, k, j));
        return std::string();
      };
      writer.AddTemplates(table, b.blockStart, b.blockEnd, trial);
    }
    next = b.blockEnd + 1;
  }
  writer.AddTemplates(table, next, table.lastIndex(), controls);
  return WriteSheet(writer);
}

// ---- reader ---------------------------------------------------------------------

void CMmdenView::OnLoadDataSheet() {
  state_ = 0;
  match_ = 0;
  block_ = -1;
  trialsRead_[0] = trialsRead_[1] = 0;
  auto lines = plat::readBinaryLines(CurrentRun().g_strDataSheetPath, kMaxSheetLineBytes);
  if (!lines) return;
  for (const auto& line : *lines) ReadSheetLine(line);
}

void CMmdenView::ReadSheetLine(const std::string& line) {
  if (line == "\r\n") return;
  const DataSheetTemplateTable& table = mmden::SheetTable();
  const std::string name = GetTextBetween(line, "<", ">");
  const std::string emptyName = GetTextBetween(line, "<", "/>");
  auto value = [&] { return DecodeXmlValue(GetTextBetween(line, ">", "<")); };

  if (name == "試験情報" || name == "/試験情報") {
    CountRecognisedSheetLine();  // the values are read only from here on
    state_ = name == "試験情報" ? 1 : 2;
    match_ = 0;
    return;
  }
  for (int d = 0; d < 2; ++d) {
    const auto& b = kBlocks[d];
    if (name == b.blockName) {
      // A block starts: its values are staged until it ends.
      block_ = d;
      for (auto& s : staged_) s.clear();
      return;
    }
    if (name == std::string("/") + b.blockName) {
      // The staged values go to the next trial; a sixth block is ignored.
      if (trialsRead_[d] < kTrials) {
        ++trialsRead_[d];
        for (int j = 0; j < 3; ++j) setText(TrialControl(b, trialsRead_[d], j), staged_[j]);
      }
      block_ = -1;
      return;
    }
  }
  if (name == kBlocks[mmden::kMaximum].sectionName) {
    trialsRead_[mmden::kMaximum] = 0;
    return;
  }
  if (name == "一般") {
    match_ = 0;
    return;
  }
  if (state_ < 1) return;

  if (block_ >= 0) {
    // Inside a block each element is staged in its place in the block.
    const auto& b = kBlocks[block_];
    for (int j = 0; j < 3; ++j) {
      const std::string templName = DataSheetTemplateTable::ElementName(table.templateAt(blockTemplate(b, j)));
      if (templName == name) {
        staged_[j] = value();
        return;
      }
      if (templName == emptyName) {
        staged_[j].clear();
        return;
      }
    }
    return;
  }

  // The means are searched from the top of the table.
  if (name == "最小密度_平均値ρdmin" || name == "最大密度_平均値ρdmax") match_ = 0;
  for (int i = match_ + 1; i < table.lastIndex(); ++i) {
    const int k = table.fieldIndex(i);
    if (k <= 0) continue;
    const std::string templName = DataSheetTemplateTable::ElementName(table.templateAt(i));
    if (templName.empty()) continue;
    if (templName != name && templName != emptyName) continue;
    const int id = table.controlOfField(k);
    if (id > 0) setText(id, templName == name ? value() : std::string());
    match_ = i;
    return;
  }
}

}  // namespace vemtra

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Mmden 砂の最小密度最大密度試験 Vemtra2026",
    .sizeRule = true, .widthShare = 0.86, .heightShare = 0.86, .position = 20,
    .helpDialog = 130, .keyDialog = 131, .keySettingsCommand = 32772,
    .helpCommand = 32771,
    .helpMenuText = "ヘルプ＆操作案内(&H)",
    .help = {.caption = "Mmden > 操作案内", .openButton = 1000},
    .keyCaption = "設定　入力キーに対する]動作応答",
    .okForm = vemtra::OkForm::TableDrivenNoSettings,
};

VEMTRA_REGISTER_PROGRAM(Mmden, kProgramFacts, vemtra::mmden::Strings(), [] { return std::make_unique<vemtra::CMmdenView>(); });
