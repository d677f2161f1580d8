#include "programs/lab-mechanical/Cyliq/cyliq_view.h"

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/template_places.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/readings/readings_text.h"
#include "framework/text/text_helpers.h"
#include "framework/view/typed_fields.h"
#include "programs/lab-mechanical/Cyliq/cyliq_tables.h"
#include "programs/lab-mechanical/Cyliq/waveform_dlg.h"
#include "programs/lab-mechanical/shared/specimen_order.h"

namespace vemtra {

using namespace cyliq;

namespace {

const SpecimenColumnSpec& spec() {
  static const SpecimenColumnSpec s = [] {
    SpecimenColumnSpec p;
    p.layout = FormLayout;
    p.grid = SpecimenGridProfile;
    p.comboItems = {
        {1052, {"1  セルの中", "2  セルの外", ""}},
        {1053, {"1  有", "2  無", ""}},
        {1054, {"ラテックス", ""}},
        {1055, {"1  補正有", "2  補正無", "3  影響除去", ""}},
        {kWaveform, {"正弦波", "3角波", ""}},
    };
    p.comboLists = {
        kSoilName,
        {{kSampleState, "試料の状態"}, {kPreparation, "供試体の作成方法"}, {kSaturation, "飽和方法"}},
        {},
    };
    p.okId = kOk;
    p.cancelId = kCancel;
    p.specimenNo = kSpecimenNo;
    p.sketchProposal = kSketchProposal;
    p.graphButton = kGraphButton;
    p.graphSummary = kGraphSummary;
    p.graphProfile = GraphProfile;
    p.graphTitles = GraphTitles;
    return p;
  }();
  return s;
}

}  // namespace

CCyliqView::CCyliqView() : CSpecimenColumnView(spec()) {}

void CCyliqView::CreateForm() {
  CSpecimenColumnView::CreateForm();
  bind(kWaveformButton, plat::Notify::Click, [this] { OnButtonWaveform(); });
  bind(kSketchDown, plat::Notify::Click, [this] { OnButtonSketchName(); });
}

// ---- start-up -------------------------------------------------------------------

void CCyliqView::BuildTemplateMaps() {
  HeadTable().BuildIndexMap();
  SpecimenTable().BuildIndexMap();
  TailTable().BuildIndexMap();
}

// What the element-name reader cannot do itself: a specimen's waveform
// text is built from its records, each record's five values followed by
// ","; a record without any value line adds nothing. The lines run these
// actions, then are read as any line.
void CCyliqView::AddWaveformActions(ElementNameReader& reader) {
  reader.AddLineAction("供試体", [this] {
    waveform_.clear();
    inRecord_ = false;
  });
  reader.AddLineAction("両振幅軸ひずみ", [this] {
    record_.assign(kRecordValues, std::string());
    inRecord_ = true;
    recordRead_ = false;
  });
  // A record whose closing line is missing is kept all the same.
  reader.AddBlock("両振幅軸ひずみ", "/両振幅軸ひずみ", [this] {
    if (!inRecord_) return;
    // The bare pair an empty waveform text is written as adds no record.
    if (recordRead_)
      for (const std::string& v : record_) waveform_ += PackCommaField(v) + ",";
    inRecord_ = false;
  });
}

// The start-up has deleted an earlier run's scratch file: a sheet without
// a graph section leaves none.
void CCyliqView::OnLoadDataSheet() {
  GridRecords specimens;
  ElementNameReader reader;
  const FieldSink ignore = [](int, const std::string&, bool) {};
  const TemplateSpan records = RecordSpan();
  const int firstRecordField = SpecimenTable().fieldIndex(records.first + 1);
  RecordBlock block;
  block.firstField = 1;
  block.lastField = SpecimenTable().fieldCount();
  block.closeTemplate = TemplateIndex(SpecimenTable(), CloseTag("供試体"));
  block.restartPosition = 0;
  block.onRecord = [this, &specimens](const std::vector<std::string>& staged) {
    std::vector<std::string> items(kItems);
    for (int k = 1; k <= static_cast<int>(staged.size()); ++k)
      if (const int item = ItemOfTableField(k)) items[item - 1] = staged[k - 1];
    items[kWaveformItem - 1] = waveform_;
    waveform_.clear();
    specimens.push_back(std::move(items));
  };
  const FieldSink recordSink = [this, firstRecordField](int k, const std::string& value, bool) {
    const int v = k - firstRecordField;
    if (!inRecord_ || v < 0 || v >= kRecordValues) return;
    record_[v] = value;
    recordRead_ = true;
  };
  const int head = reader.AddState(HeadTable(), ControlSink(*this, HeadTable()));
  const int specimen = reader.AddRecordBlockState(SpecimenTable(), ignore, block);
  const int record = reader.AddState(SpecimenTable(), recordSink);
  // The apparatus, the rubber sleeve and the comment: a repeated element
  // adds its value to the control's text.
  const int tail = reader.AddState(TailTable(), ControlSink(*this, TailTable()), true);
  reader.AddSectionLine("試験情報", head, 0);
  reader.AddSectionLine("供試体", specimen, 0);
  reader.AddSectionLine("両振幅軸ひずみ", record, records.first);
  reader.AddSectionLine("/両振幅軸ひずみ", specimen, records.last);
  reader.AddSectionLine("/波形記録", specimen, records.last);
  reader.AddSectionLine("試験装置", tail, 0);
  reader.AddSectionLine("/試験情報", tail, TemplateIndex(TailTable(), CloseTag("試験情報")));
  reader.SetState(head, 0, Recognition::NotCounted);
  waveform_.clear();
  inRecord_ = false;
  AddWaveformActions(reader);
  LoadSheet(reader);
  FinishLoad(specimens);
  SetButtonCheck(*this, 1, kSortCheck);
}

// ---- OK ---------------------------------------------------------------------------

// The head, a block for each specimen (grid order, or by number with 1079
// ticked; its records one block of five values each), the tail with the
// graph section in place of its two graph tags.
bool CCyliqView::WriteDataSheet() {
  const FieldValues head = ControlValues(*this, HeadTable());
  const FieldValues tail = ControlValues(*this, TailTable());
  const DataSheetTemplateTable& s = SpecimenTable();
  const TemplateSpan records = RecordSpan();
  DataSheetWriter w;
  w.AddTable(HeadTable(), head);
  for (int column : SpecimenColumnsToWrite(grid_, IsButtonChecked(*this, kSortCheck))) {
    const FieldValues values = [this, column](int k) {
      const int item = ItemOfTableField(k);
      return item > 0 ? grid_.Field(column, item) : std::string();
    };
    w.AddTemplates(s, 0, records.first - 1, values);
    w.AddReadingBlocks(s, records.first, records.last,
                       ReadingGroups(grid_.Field(column, kWaveformItem), kRecordValues));
    w.AddTemplates(s, records.last + 1, s.lastIndex(), values);
  }
  // The graph section stands between "</ゴムスリーブ>" and "</試験情報>".
  w.AddTemplates(TailTable(), 0, TemplateIndex(TailTable(), CloseTag("ゴムスリーブ")), tail);
  sections_.AddTo(w, kGraphSection);
  w.AddTemplates(TailTable(), TemplateIndex(TailTable(), CloseTag("試験情報")), TailTable().lastIndex(), tail);
  return WriteSheet(w);
}

// ---- own handlers ---------------------------------------------------------------------

bool CCyliqView::CellCurrent() const {
  const int row = grid_.state().currentRow;
  const int column = grid_.state().currentColumn;
  return row >= 1 && row <= kItems && column >= 1 && column <= kSpecimens;
}

void CCyliqView::OnButtonSketchName() {
  setText(kSketch, "SK" + getText(kSketchProposal));
  if (CellCurrent()) grid_.UpdateSelectedFromFields();
}

void CCyliqView::OnButtonWaveform() {
  cyliq::CWaveformDlg dlg;
  dlg.m_strText = getText(kWaveformText);
  if (dlg.doModal() != plat::IDOK) return;
  if (!TakeDialogText(*this, kWaveformText, dlg.m_strText)) return;
  m_bChanged = 1;
  if (CellCurrent()) grid_.UpdateSelectedFromFields();
}

}  // namespace vemtra
