// Lqplm: the data sheet of the liquid limit and plastic limit tests of
// soils. Two column-entry grids on one form, typed in place only: up to six
// liquid-limit trials and three plastic-limit trials. "計算" gives the
// liquid limit, the plastic limit and the plasticity index; one flow-curve
// graph entry; the writer lists the liquid-limit trials by their number of
// drops.
//
// The two grids share the cell editor 1180. The view keeps which grid owns
// the editor and routes the editor's notifications and the keys to it; a
// click on the other grid first ends the open edit of the one.
#include "programs/lab-physical/Lqplm/lqplm_view.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/app/framework_strings.h"
#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/graph/graph_one_dlg.h"
#include "framework/grid/list_grid.h"
#include "framework/keys/enter_key.h"
#include "framework/readings/record_order.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "framework/times/number_text.h"
#include "framework/view/data_sheet_view.h"
#include "programs/lab-physical/Lqplm/lqplm_tables.h"

namespace vemtra::lqplm {

namespace {

// The mean of the cells that start like a number, printed with as many
// decimals as the longest fraction among them (at least one).
struct TrialMean {
  int count = 0;
  double mean = 0;
  std::string text;  // empty when no cell counts
};

TrialMean MeanOfTrials(const std::vector<std::string>& cells) {
  TrialMean m;
  double sum = 0;
  size_t decimals = 1;
  for (const std::string& cell : cells) {
    if (!StartsLikeNumber(cell)) continue;
    sum += TextToReal(cell);
    m.count++;
    if (size_t dot = cell.find('.'); dot != std::string::npos) decimals = std::max(decimals, cell.size() - dot - 1);
  }
  if (m.count == 0) return m;
  m.mean = sum / m.count;
  char format[32];
  std::snprintf(format, sizeof format, "%%.%df", static_cast<int>(std::min<size_t>(decimals, 300)));
  const int size = std::snprintf(nullptr, 0, format, m.mean);
  m.text.resize(static_cast<size_t>(std::max(size, 0)) + 1);
  std::snprintf(m.text.data(), m.text.size(), format, m.mean);
  m.text.resize(static_cast<size_t>(std::max(size, 0)));
  return m;
}

// The liquid-limit trials in ascending order of their number of drops
// (atoi), equal drops in column order; a trial whose drops are no number
// follows them in column order, an empty column is left out.
RecordOrder DropsOrder() {
  RecordOrder order;
  order.keys = {RecordKey{1, KeyNumber::Integer, {}}};
  order.direction = KeyDirection::Ascending;
  order.ties = KeyTies::KeepOrder;
  order.unkeyed = UnkeyedReadings::Last;
  order.blank = BlankRecords::LeftOut;
  return order;
}

}  // namespace

class CLqplmView : public CDataSheetView {
public:
  CLqplmView() {
    SetFormGrid(&liquid_);
    AddEntryGrid(&plastic_);
    // Bound after the grids bound theirs, so these take the place of the
    // grids' own handlers for the shared editor and the lists' clicks.
    for (CListGrid* g : {&liquid_, &plastic_}) {
      bind(g->profile().listId, plat::Notify::Click, [this, g](const plat::NotifyInfo& i) {
        Activate(*g);
        g->OnClickGrid(i);
      });
      bind(g->profile().listId, plat::Notify::DblClick, [this, g](const plat::NotifyInfo& i) {
        Activate(*g);
        g->OnDblClkGrid(i);
      });
    }
    bind(kCellEditor, plat::Notify::SetFocus, [this] { active_->OnSetFocusCellEdit(); });
    bind(kCellEditor, plat::Notify::KillFocus, [this] { active_->OnKillFocusCellEdit(); });
  }

  void CreateForm() override {
    createControls(LqplmForm());
    bind(kOk, plat::Notify::Click, [this] { OnButtonOk(); });
    bind(kDeleteLiquid, plat::Notify::Click, [this] { DeleteColumn(liquid_); });
    bind(kDeletePlastic, plat::Notify::Click, [this] { DeleteColumn(plastic_); });
    bind(kCalculate, plat::Notify::Click, [this] { OnButtonCalculate(); });
    bind(kGraphButton, plat::Notify::Click, [this] { OnButtonGraphInfo(); });
  }

  // WL and Wp: the means of the water contents of the trials, each with the
  // decimals of its longest entry; Ip from the unrounded means.
  void OnButtonCalculate() {
    const TrialMean wl = MeanOfTrials(Column(liquid_, LiquidGrid().fields));
    const TrialMean wp = MeanOfTrials(Column(plastic_, PlasticGrid().fields));
    setText(kWL, wl.text);
    setText(kWp, wp.text);
    std::string ip;
    if (wl.count >= 1 && wp.count >= 1) {
      char text[64];
      std::snprintf(text, sizeof text, "%g", wl.mean - wp.mean);
      ip = text;
    }
    setText(kIp, ip);
  }

  void OnButtonGraphInfo() {
    GraphOneDlgProfile profile;
    profile.resourceId = programInfo().graphDialog;
    profile.caption = GraphOneDlgProfile::CaptionOf(programInfo().id);
    if (RunGraphOneDialog(profile, GraphTitles(), graph_)) {
      ShowGraphSummary();
      m_bChanged = 1;  // a graph entry counts whatever the grids hold
    }
  }

  // OK. An edit of the plastic-limit grid is ended first, in two steps as
  // its pointer zone says (the editor, then its list); otherwise the form's
  // OK with the liquid-limit grid.
  void OnButtonOk() {
    plastic_.TrackPointer();
    GridState& p = plastic_.state();
    if (p.editing == 1 && p.mouseZone == zone::Editor) {
      p.mouseZone = zone::List;
      return;
    }
    if (p.editing == 1 && p.mouseZone == zone::List) {
      p.mouseZone = zone::Outside;
      plastic_.OnLButtonDown();
      return;
    }
    CDataSheetView::OnButtonOk();
  }

  // The keys go to the grid that owns the editor; outside editing Enter
  // follows the Enter-key setting.
  bool preTranslateKey(const plat::KeyEvent& key) override {
    if (active_->PreTranslateKey(key)) return true;
    if (active_->state().editing == 1 || focusId() <= 0) return false;
    return HandleFormEnterKey(*this, key, CurrentRun().g_nEnterKeyAction);
  }

  CListGrid& liquid() { return liquid_; }
  CListGrid& plastic() { return plastic_; }

protected:
  // OK is bound by the view itself (above).
  int OkButtonId() const override { return 0; }
  int CancelButtonId() const override { return kCancel; }

  // One changed flag for both grids.
  int GridChangedFlag() const override { return liquid_.state().changed || plastic_.state().changed ? 1 : 0; }
  void SetGridChangedFlag(int v) override {
    liquid_.state().changed = v;
    plastic_.state().changed = v;
  }
  // Cancel asks while either grid holds a trial.
  int GridUsedRows() const override { return std::max(liquid_.GetLastUsedColumn(), plastic_.GetLastUsedColumn()); }

  void OnLoadDataSheet() override {
    graph_ = GraphEntry{};
    askDelete_ = 1;
    active_ = &liquid_;
    const DataSheetTemplateTable& table = SheetTable();
    const SheetParts& parts = Parts();
    const int firstGraphField = parts.firstGraphField;
    const FieldSink controls = ControlSink(*this, table);
    // The graph entry is taken wherever it stands; the results and the
    // comment only in the results section.
    auto graphSink = [this, firstGraphField](int k, const std::string& v, bool) {
      if (k >= firstGraphField && k < firstGraphField + GraphEntry::kFieldCount)
        graph_.setField(k - firstGraphField + 1, v);
    };
    auto resultsSink = [controls, graphSink](int k, const std::string& v, bool append) {
      graphSink(k, v, append);
      controls(k, v, append);
    };
    GridRecords liquidTrials, plasticTrials;
    ElementNameReader reader;
    // A trial goes into the next column at its last item (w) or at its
    // closing tag, whichever comes first.
    RecordBlock liquid;
    liquid.firstField = 1;
    liquid.lastField = LiquidGrid().fields;
    liquid.closeTemplate = parts.liquid.last;
    liquid.endAtLastField = true;
    liquid.restartPosition = 0;
    liquid.onRecord = [&liquidTrials](const std::vector<std::string>& r) { liquidTrials.push_back(r); };
    RecordBlock plastic;
    plastic.firstField = parts.firstPlasticField;
    plastic.lastField = parts.firstPlasticField + PlasticGrid().fields - 1;
    plastic.closeTemplate = parts.plastic.last;
    plastic.endAtLastField = true;
    plastic.restartPosition = parts.liquid.last;
    plastic.onRecord = [&plasticTrials](const std::vector<std::string>& r) { plasticTrials.push_back(r); };
    const int head = reader.AddState(table, graphSink);
    const int liquidState = reader.AddRecordBlockState(table, graphSink, liquid);
    const int plasticState = reader.AddRecordBlockState(table, graphSink, plastic);
    const int results = reader.AddState(table, resultsSink);
    reader.AddSectionLine("試験情報", head, 0);
    reader.AddSectionLine("液性限界試験", liquidState, 0);
    reader.AddSectionLine("塑性限界試験", plasticState, parts.liquid.last);
    reader.AddSectionLine("試験結果", results, parts.plastic.last);
    reader.SetState(head, 0, Recognition::NotCounted);
    reader.ReadFile(CurrentRun().g_strDataSheetPath);
    // Trials beyond a grid's columns are reported, never dropped silently.
    liquid_.StartUp(liquidTrials);
    plastic_.StartUp(plasticTrials);
    ShowGraphSummary();
  }

  // The head; the liquid-limit trials by their drops (taken from a copy:
  // the grid keeps its columns); every plastic-limit column up to the last
  // used one, in column order; the results, the graph entry and the tail.
  bool WriteDataSheet() override {
    const DataSheetTemplateTable& table = SheetTable();
    const SheetParts& parts = Parts();
    std::vector<Reading> trials;
    for (int c = 1, last = liquid_.GetLastUsedColumn(); c <= last; ++c) {
      Reading r;
      for (int k = 1; k <= LiquidGrid().fields; ++k) r.push_back(liquid_.Field(c, k));
      trials.push_back(r);
    }
    std::vector<int> liquidColumns;
    for (size_t i : OrderRecordIndices(trials, DropsOrder())) liquidColumns.push_back(static_cast<int>(i) + 1);
    std::vector<int> plasticColumns;
    for (int c = 1, last = plastic_.GetLastUsedColumn(); c <= last; ++c) plasticColumns.push_back(c);

    const FieldValues controls = ControlValues(*this, table);
    DataSheetWriter writer;
    writer.AddTemplates(table, 0, parts.liquid.first - 1, controls);
    writer.AddRecordBlocks(table, parts.liquid.first, parts.liquid.last, liquidColumns,
                           [this](int c, int k) { return liquid_.Field(c, k); });
    writer.AddRecordBlocks(table, parts.plastic.first, parts.plastic.last, plasticColumns,
                           [this, &parts](int c, int k) { return plastic_.Field(c, k - parts.firstPlasticField + 1); });
    writer.AddTemplates(table, parts.resultsFirst, table.lastIndex(), [this, controls, &parts](int k) {
      if (k >= parts.firstGraphField && k < parts.firstGraphField + GraphEntry::kFieldCount)
        return graph_.field(k - parts.firstGraphField + 1);
      return controls(k);
    });
    return WriteSheet(writer);
  }

private:
  // The grid `g` takes the work: an edit open in the other one ends first
  // (its text goes into its own cell).
  void Activate(CListGrid& g) {
    if (active_ != &g && active_->state().editing == 1) active_->OnLButtonDown();
    active_ = &g;
  }

  // Column delete of either grid; the question is asked once for both.
  void DeleteColumn(CListGrid& g) {
    Activate(g);
    g.state().askDelete = askDelete_;
    g.OnButtonDelete();
    askDelete_ = g.state().askDelete;
  }

  // Item `item` of every trial column up to the last used one.
  static std::vector<std::string> Column(const CListGrid& g, int item) {
    std::vector<std::string> cells;
    for (int c = 1, last = g.GetLastUsedColumn(); c <= last; ++c) cells.push_back(g.Field(c, item));
    return cells;
  }

  void ShowGraphSummary() { setText(kGraphSummary, graph_.graphNo + "," + graph_.repetitionNo + "," + graph_.title); }

  CListGrid liquid_{*this, LiquidGrid()};
  CListGrid plastic_{*this, PlasticGrid()};
  CListGrid* active_ = &liquid_;
  GraphEntry graph_;
  int askDelete_ = 1;
};

const plat::StringTable& Strings() {
  static const plat::StringTable strings =
      MergeStrings({&FrameworkStrings(), &ListGridStrings(), &ColumnEntryGridStrings()}, {});
  return strings;
}

std::unique_ptr<CDataSheetView> NewView() { return std::make_unique<CLqplmView>(); }

}  // namespace vemtra::lqplm
