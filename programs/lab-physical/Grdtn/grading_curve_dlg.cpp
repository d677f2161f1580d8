/*
 * Dialog 136 edits the grain-size accumulation curve section of Grdtn's sheet. CurveTable builds
 * the section's templates once from curveLines. Parts locates within that table the sieve and
 * sedimentation row blocks, their size fields and the first graph field. On opening, LoadSection
 * reads the scratch file and stages each row's pair, putting it into the next row of edits when
 * the block closes; other fields go to their controls or to graph_. OK writes the non-empty rows
 * and then the rest of the section through SectionWriter, and returns a short summary in
 * m_strSampleNo.
 */
#include "programs/lab-physical/Grdtn/grading_curve_dlg.h"

#include <iterator>
#include <vector>

#include "framework/app/program_table.h"
#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/graph/graph_one_dlg.h"
#include "framework/grid/list_grid.h"
#include "framework/keys/enter_key.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "platform/files/file_io.h"
#include "platform/ui/messages.h"
#include "programs/lab-physical/shared/sheet_lines.h"

namespace vemtra {

namespace grdtn {

// The ids are not in numeric order (row 6 is {1015, 1000}), so rows are reached only through this
// table and never by arithmetic on ids.
const int kSieveRowIds[kSieveRows][2] = {{1002, 1003}, {1004, 1006}, {1007, 1010}, {1011, 1012}, {1013, 1014},
                                         {1015, 1000}, {1001, 1005}, {1008, 1009}, {1016, 1017}, {1018, 1019},
                                         {1020, 1021}, {1022, 1023}, {1024, 1025}};
const int kSedimentRowIds[kSedimentRows][2] = {{1026, 1027}, {1028, 1029}, {1030, 1031}, {1032, 1033}, {1034, 1035},
                                               {1036, 1037}, {1038, 1039}, {1040, 1041}, {1042, 1043}};
// There is one proposal per sieve row, largest first. onInitDialog uses them only when no sieve
// row was read.
const char* const kProposedSieveSizes[kSieveRows] = {"75",  "53",    "37.5",  "26.5",  "19",    "9.5",  "4.75",
                                                     "2",   "0.85",  "0.425", "0.250", "0.106", "0.075"};

namespace {

constexpr int kSampleNoId = 1089;
// The edits whose focus loss marks the section as changed.
constexpr int kChangeMarkers[] = {1010, 1049, 1050};

constexpr const char* kSieveBlock = "粒径加積曲線_ふるい分析";
constexpr const char* kSedimentBlock = "粒径加積曲線_沈降分析";

// A labelled edit of the size information: its element (after
// "粒径加積曲線_"), its control and its label.
struct Labelled {
  const char* element;
  int id;
  const char* label;
};
// Each entry supplies both the section's field (curveLines) and the form's label and edit
// (create). The table order is therefore also the on-screen order.
const Labelled kFractions[] = {
    {"粗礫分", 1044, "粗礫"},   {"中礫分", 1045, "中礫"},   {"細礫分", 1046, "細礫"},
    {"粗砂分", 1047, "粗砂"},   {"中砂分", 1048, "中砂"},   {"細砂分", 1049, "細砂"},
    {"シルト分", 1050, "シルト"}, {"粘土分", 1051, "粘土"},   {"ふるい通過百分率2", 1052, "2mm"},
    {"ふるい通過百分率425", 1053, "425μ"}, {"ふるい通過百分率75", 1054, "75μ"},
};
const Labelled kCharacteristics[] = {
    {"最大粒径", 1055, "最大"}, {"粒径60", 1056, "D60"}, {"粒径50", 1057, "D50"}, {"粒径30", 1058, "D30"},
    {"粒径10", 1059, "D10"},   {"均等係数", 1060, "Uc"}, {"曲率係数", 1061, "Uc'"}, {"土粒子密度", 1069, "ρs"},
};

// The rows' edits are written row by row and the graph entry is kept by
// the dialog: their fields have no control.
std::vector<SheetLine> curveLines() {
  const std::string c = "粒径加積曲線";
  std::vector<SheetLine> lines = {Open(c)};
  for (const std::string part : {"ふるい分析", "沈降分析"}) {
    lines.push_back(Open(c + "_" + part));
    // These row fields have control 0. LoadSection and SectionWriter reach them through the field
    // indices in Parts, not through a control.
    lines.push_back(Field(c + part + "_粒径", 0));
    lines.push_back(Field(c + part + "_通過百分率", 0));
    lines.push_back(Close(c + "_" + part));
  }
  lines.push_back(Open(c + "_粒径情報"));
  for (const Labelled& f : kFractions) lines.push_back(Field(c + "_" + f.element, f.id, f.label));
  for (const Labelled& f : kCharacteristics) lines.push_back(Field(c + "_" + f.element, f.id, f.label));
  lines.push_back(Field(c + "_分散剤名", kAgentCombo));
  lines.push_back(Field(c + "_溶液濃度", kConcentrationCombo));
  lines.push_back(Field(c + "_溶液添加量", kAmountEdit));
  lines.push_back(Field(c + "_石分の重量百分率", 1073));
  for (const SheetLine& g : GraphEntryLines()) lines.push_back(g);
  lines.push_back(Close(c + "_粒径情報"));
  lines.push_back(Close(c));
  // This closes an element that is opened outside this table. Writing the section therefore ends
  // the enclosing element as well.
  lines.push_back(Close("試験情報"));
  return lines;
}

// The parts of the section: the row blocks, the size and percentage fields
// of a row of each, the first field of the graph entry.
struct CurveParts {
  TemplateSpan sieve, sediment;
  int sieveSize = 0, sedimentSize = 0;
  int firstGraphField = 0;
};

const CurveParts& Parts() {
  // The parts are computed once on the first call, from the already built CurveTable. Each size
  // field is the template right after its block's opening line, and the percentage is the next
  // field.
  static const CurveParts parts = [] {
    const DataSheetTemplateTable& table = CurveTable();
    CurveParts p;
    p.sieve = BlockSpan(table, kSieveBlock);
    p.sediment = BlockSpan(table, kSedimentBlock);
    p.sieveSize = table.fieldIndex(p.sieve.first + 1);
    p.sedimentSize = table.fieldIndex(p.sediment.first + 1);
    // The graph entry's first field is the one after the "グラフ基本情報" opening line. Every field index
    // from this one on belongs to graph_.
    p.firstGraphField = table.fieldIndex(BlockSpan(table, "グラフ基本情報").first + 1);
    return p;
  }();
  return parts;
}

}  // namespace

DataSheetTemplateTable& CurveTable() {
  static DataSheetTemplateTable table(curveLines());
  return table;
}

const GraphTitleTable& GraphTitles() {
  static const GraphTitleTable titles = {{"1", "粒径加積曲線", "0"}, {"", "", ""}};
  return titles;
}

}  // namespace grdtn

using namespace grdtn;

// program_ is kept as a reference, so the ProgramInfo passed in must outlive the dialog.
CGradingCurveDlg::CGradingCurveDlg(std::string sectionPath, const ProgramInfo& program)
    : CTypedFieldsDialog(136), path_(std::move(sectionPath)), program_(program) {}

void CGradingCurveDlg::create() {
  using plat::ControlKind;
  namespace st = plat::style;
  caption = "Grdtn > 粒径加積曲線";
  const int width = 760;
  rect = {0, 0, width, 468};
  plat::Layout out = {
      {ControlKind::Static, -1, "試料番号", 12, 11, 56, 17},
      {ControlKind::Edit, kSampleNoId, "", 70, 8, 200, 21, st::ReadOnly | st::NoTabStop},
  };
  // The rows of the sieve and the sedimentation analysis.
  auto rows = [&out](const char* caption, int x, const int (*ids)[2], int count) {
    // The height is 40 for the caption and headers, 24 per row and 10 below. For 13 sieve rows
    // that is 362, ending at 398. For 9 sedimentation rows it is 266, ending at 302, above the
    // graph group at 310.
    out.push_back({ControlKind::GroupBox, -1, caption, x, 36, 180, 20 + 20 + count * 24 + 10});
    out.push_back({ControlKind::Static, -1, "粒径", x + 12, 56, 72, 17});
    out.push_back({ControlKind::Static, -1, "百分率", x + 92, 56, 72, 17});
    for (int r = 0; r < count; ++r) {
      out.push_back({ControlKind::Edit, ids[r][0], "", x + 12, 76 + r * 24, 76, 21});
      out.push_back({ControlKind::Edit, ids[r][1], "", x + 92, 76 + r * 24, 76, 21});
    }
  };
  rows("ふるい分析", 8, kSieveRowIds, kSieveRows);
  rows("沈降分析", 196, kSedimentRowIds, kSedimentRows);
  // Labelled edits in a framed column.
  auto column = [&out](const char* caption, int x, const auto& items) {
    // kFractions has 11 items, giving a height of 20 + 264 + 8 = 292 that ends at 328, above the
    // agent group at 336. kCharacteristics has 8 items, giving 220.
    const int count = static_cast<int>(std::size(items));
    out.push_back({ControlKind::GroupBox, -1, caption, x, 36, 180, 20 + count * 24 + 8});
    for (int i = 0; i < count; ++i) {
      out.push_back({ControlKind::Static, -1, items[i].label, x + 12, 59 + i * 24, 64, 17});
      out.push_back({ControlKind::Edit, items[i].id, "", x + 80, 56 + i * 24, 88, 21});
    }
  };
  column("", 384, kFractions);
  column("", 572, kCharacteristics);
  const plat::Layout rest = {
      {ControlKind::GroupBox, -1, "", 196, 310, 180, 86},
      {ControlKind::Button, kGraphButton, "グラフ情報", 208, 330, 100, 25},
      {ControlKind::Edit, kGraphDisplay, "", 208, 362, 156, 21, st::ReadOnly | st::NoTabStop},
      {ControlKind::GroupBox, -1, "", 384, 336, 368, 80},
      {ControlKind::Static, -1, "分散剤名", 396, 359, 60, 17},
      {ControlKind::Combo, kAgentCombo, "", 458, 356, 150, 160},
      {ControlKind::Static, -1, "溶液濃度", 616, 359, 56, 17},
      {ControlKind::Combo, kConcentrationCombo, "", 674, 356, 70, 80},
      {ControlKind::Static, -1, "添加量", 396, 387, 60, 17},
      {ControlKind::Edit, kAmountEdit, "", 458, 384, 104, 21},
      {ControlKind::Button, kMlButton, "ml", 566, 383, 36, 23},
      {ControlKind::Static, -1, "石分", 616, 387, 56, 17},
      {ControlKind::Edit, 1073, "", 674, 384, 70, 21},
      {ControlKind::Button, plat::IDOK, "OK", width - 8 - 2 * 88 - 8, 430, 88, 26, st::DefaultButton},
      {ControlKind::Button, plat::IDCANCEL, "ｷｬﾝｾﾙ", width - 8 - 88, 430, 88, 26},
  };
  out.insert(out.end(), rest.begin(), rest.end());
  createControls(out);

  bind(kGraphButton, plat::Notify::Click, [this] { OnButtonGraphInfo(); });
  bind(kMlButton, plat::Notify::Click, [this] { OnButtonMl(); });
  // Leaving one of them marks a change once its text is not the one the
  // dialog opened with: the focus passing through changes nothing.
  for (int id : kChangeMarkers)
    bind(id, plat::Notify::KillFocus, [this, id] {
      // openedTexts_[id] inserts an empty string for an id not yet recorded. Before onInitDialog
      // records the texts, any non-empty text counts as a change.
      if (getText(id) != openedTexts_[id]) m_bChanged = 1;
    });
}

bool CGradingCurveDlg::onInitDialog() {
  m_bChanged = 0;
  setTextSilently(kSampleNoId, m_strSampleNo);
  // The empty item lets the concentration be cleared from the list.
  addString(kConcentrationCombo, "飽和溶液");
  addString(kConcentrationCombo, "");
  // The section is loaded before ShowGraph because the reader fills graph_.
  const bool hasSieveRows = LoadSection();
  ShowGraph();
  FillComboLists(*this, {0, {{kAgentCombo, "分散剤"}}, {}});
  // The texts are taken after loading and list filling, so loaded values do not count as a change.
  // The proposed sizes come later, but none of them is a marker (1010 is a percentage edit).
  for (int id : kChangeMarkers) openedTexts_[id] = getText(id);
  NoteFieldsFilled();
  if (!hasSieveRows)
    for (int r = 0; r < kSieveRows; ++r) setTextSilently(kSieveRowIds[r][0], kProposedSieveSizes[r]);
  std::string summary;
  // Notes the section as SectionWriter would write it right after loading, together with its path.
  // The summary built here is thrown away.
  shown_.Note(SectionWriter(summary), path_);
  // A new section starts with focus on the first percentage edit because its size is already
  // proposed. False is returned only in that case.
  if (hasSieveRows) return true;
  setFocus(kSieveRowIds[0][1]);
  return false;
}

bool CGradingCurveDlg::LoadSection() {
  const DataSheetTemplateTable& table = CurveTable();
  const CurveParts& parts = Parts();
  // The size and the percentage of a row of either block, staged.
  std::vector<std::string> staged(parts.sedimentSize + 2);
  int counted = 0;
  int sieveRows = 0, sedimentRows = 0;
  auto sink = [&](int field, const std::string& value, bool) {
    if (field < static_cast<int>(staged.size())) {
      staged[field] = value;
      ++counted;
    } else if (field >= parts.firstGraphField) {
      graph_.setField(field - parts.firstGraphField + 1, value);
    } else if (int id = table.controlOfField(field); id > 0) {
      setTextSilently(id, value);
    }
  };
  auto restart = [&] {
    for (auto& s : staged) s.clear();
    counted = 0;
  };
  // One row of edits from the staged pair; rows beyond the dialog's are
  // only counted.
  auto commit = [&](const int (*ids)[2], int capacity, int& rows, int sizeField) {
    // A block close with nothing read adds no row. Rows past the capacity still raise the count:
    // 15 sieve blocks fill 13 rows and leave sieveRows at 15 for the report below.
    if (counted > 0) {
      if (rows < capacity) {
        setTextSilently(ids[rows][0], staged[sizeField]);
        setTextSilently(ids[rows][1], staged[sizeField + 1]);
      }
      ++rows;
    }
    restart();
  };

  // A block's closing line hands its row on and searches the next row from
  // the block's start.
  ElementNameReader reader;
  const int state = reader.AddState(table, sink);
  reader.AddSectionLine("粒径加積曲線", state, 0);
  reader.AddSectionLine("粒径加積曲線_粒径情報", state, 0);
  for (const auto& [block, span] : {std::pair{kSieveBlock, parts.sieve}, std::pair{kSedimentBlock, parts.sediment}}) {
    reader.AddSectionLine(block, state, 0);
    reader.AddSectionLine(std::string("/") + block, state, span.first);
    // Opening a block clears the staging, so values from earlier fields cannot leak into the row.
    reader.AddLineAction(block, restart);
  }
  reader.AddLineAction(std::string("/") + kSieveBlock,
                       [&] { commit(kSieveRowIds, kSieveRows, sieveRows, parts.sieveSize); });
  reader.AddLineAction(std::string("/") + kSedimentBlock,
                       [&] { commit(kSedimentRowIds, kSedimentRows, sedimentRows, parts.sedimentSize); });
  // A file that cannot be read returns false, just as an empty one does, so the proposed sieve
  // sizes are filled in.
  if (!reader.ReadFile(path_)) return false;
  // More rows than the dialog holds: said plainly, not cut silently.
  if (sieveRows > kSieveRows) ReportRecordsNotShown(sieveRows, kSieveRows);
  if (sedimentRows > kSedimentRows) ReportRecordsNotShown(sedimentRows, kSedimentRows);
  return sieveRows > 0;
}

void CGradingCurveDlg::ShowGraph() {
  // Shows the graph number, repetition number and title joined by commas.
  setText(kGraphDisplay, graph_.graphNo + "," + graph_.repetitionNo + "," + graph_.title);
}

void CGradingCurveDlg::OnButtonGraphInfo() {
  GraphOneDlgProfile profile;
  profile.resourceId = program_.graphDialog;
  profile.caption = GraphOneDlgProfile::CaptionOf(program_.id);
  // A cancelled graph dialog leaves the display and the change mark as they are.
  if (!RunGraphOneDialog(profile, GraphTitles(), graph_)) return;
  ShowGraph();
  m_bChanged = 1;
}

// Each click appends again: "10" becomes "10ml" and then "10mlml".
void CGradingCurveDlg::OnButtonMl() { setText(kAmountEdit, getText(kAmountEdit) + "ml"); }

DataSheetWriter CGradingCurveDlg::SectionWriter(std::string& summary) const {
  const DataSheetTemplateTable& table = CurveTable();
  summary.clear();
  int values = 0;
  auto collect = [&](const std::string& value) {
    // The summary keeps the first four non-empty values. With sieve rows (75, 100) and (53, 98) it
    // is "75,100,53,98,", and everything after that is ignored. Sedimentation rows are never
    // summarised.
    if (value.empty() || values >= 4) return;
    summary += value + ",";
    ++values;
  };

  DataSheetWriter writer;
  // Writes template 0 only, the section's opening line.
  writer.AddTemplates(table, 0, 0, {});
  auto rows = [&](const int (*ids)[2], int count, int first, int last, int sizeField, bool summarised) {
    for (int r = 0; r < count; ++r) {
      const std::string size = getText(ids[r][0]), percent = getText(ids[r][1]);
      // Empty rows are skipped. LoadSection fills rows one after another, so a gap left in the
      // dialog closes up on the next opening.
      if (size.empty() && percent.empty()) continue;
      // Within the row block, the size field takes the size and the block's other field takes the
      // percentage.
      writer.AddTemplates(table, first, last, [&](int k) { return k == sizeField ? size : percent; });
      if (summarised) {
        collect(size);
        collect(percent);
      }
    }
  };
  const CurveParts& parts = Parts();
  rows(kSieveRowIds, kSieveRows, parts.sieve.first, parts.sieve.last, parts.sieveSize, true);
  rows(kSedimentRowIds, kSedimentRows, parts.sediment.first, parts.sediment.last, parts.sedimentSize, false);
  // Writes everything after the sedimentation block through to the last template. The values come
  // from graph_ or from the field's control, and fields with control 0 are written empty.
  writer.AddTemplates(table, parts.sediment.last + 1, table.lastIndex(), [&](int k) {
    std::string value;
    if (k >= parts.firstGraphField)
      value = graph_.field(k - parts.firstGraphField + 1);
    else if (const int id = table.controlOfField(k); id > 0)
      value = getText(id);
    collect(value);
    return value;
  });
  return writer;
}

void CGradingCurveDlg::onOK() {
  std::string summary;
  // A section that cannot be written is reported; the dialog stays open.
  if (!shown_.Write(SectionWriter(summary), path_)) return;
  if (!SaveComboLists(*this, {0, {{kAgentCombo, "分散剤"}}, {}})) return;
  m_strSampleNo = summary;
  endDialog(plat::IDOK);
}

void CGradingCurveDlg::onCancel() {
  // Confirmation is asked for only when a change was marked or a field was typed in.
  if (!CancelConfirmed(m_bChanged == 1 || FieldsTyped())) return;
  endDialog(plat::IDCANCEL);
}

bool CGradingCurveDlg::preTranslateKey(const plat::KeyEvent& key) {
  return HandleFormEnterKey(*this, key, CurrentRun().g_nEnterKeyAction);
}

}  // namespace vemtra
