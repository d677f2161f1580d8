/*
 * Gives the sampling-record form its spec-driven behaviour on top of CTableFormView. CreateForm
 * adds fixed combo items, marks coded combos and binds the sketch button and colour list.
 * OnLoadDataSheet reads the sheet's fields into controls, sets the line-break box, then fills the
 * lists. WriteDataSheet takes each field's text from SheetValue. The multi-line text is the only
 * control whose breaks are converted, both ways, between the sheet's "\n" and CR LF.
 */
#include "programs/field-groundwater/shared/sampling_record_view.h"

#include <algorithm>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/folders/folders.h"
#include "framework/text/text_helpers.h"
#include "programs/field-groundwater/shared/sampling_lists.h"

namespace vemtra {

namespace {

const char* const kSheetBreak = "\\n";  // a line break as the sheet holds it
const char* const kTextBreak = "\r\n";

bool contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

CSamplingRecordView::CSamplingRecordView(SamplingRecordSpec spec)
    : CTableFormView(spec.form), sampling_(std::move(spec)) {}

void CSamplingRecordView::CreateForm() {
  CTableFormView::CreateForm();
  for (const auto& [id, items] : sampling_.comboItems)
    for (const std::string& item : items) addString(id, item);
  for (int id : sampling_.codedCombos) MarkCodeCombo(*this, id);
  const SketchButtonIds s = sampling_.sketch;
  // The ids are copied into the lambda, so the click uses the ids the spec held when the form was
  // created.
  if (s.button > 0) bind(s.button, plat::Notify::Click, [this, s] { OnButtonSketchName(*this, s.serial, s.sketch); });
  if (sampling_.colourList > 0)
    bind(sampling_.colourList, plat::Notify::SelChange,
         [this] { AppendPickedColour(*this, sampling_.colourList, sampling_.colourText); });
}

void CSamplingRecordView::OnFieldKillFocus(int controlId) {
  if (contains(sampling_.codedCombos, controlId)) KeepComboCodeNumber(*this, controlId);
}

// ---- start-up ---------------------------------------------------------------------

std::vector<NewSheetText> CSamplingRecordView::NewSheetTexts() const {
  // A new sheet presets the sketch name only when both a preset text and a sketch control are
  // given.
  if (sampling_.sketchPreset.empty() || sampling_.sketch.sketch <= 0) return {};
  return {{sampling_.sketch.sketch, sampling_.sketchPreset}};
}

void CSamplingRecordView::OnLoadDataSheet() {
  const DataSheetTemplateTable& table = *spec().table;
  bool readBreak = false;
  // Each element in template order; a template matched by name stays open
  // for a repeated line, whose value replaces, or is appended to, the text.
  ElementNameReader reader;
  const int body = reader.AddState(
      table,
      [&](int field, const std::string& value, bool) {
        const int id = table.controlOfField(field);
        // A field whose control id is 0 or less has no control and is read past.
        if (id <= 0) return;
        std::string text = value;
        // readBreak records whether any value read for the multi-line text held a break; after
        // reading, it decides the check box.
        if (id == sampling_.multiLineText && text.find(kSheetBreak) != std::string::npos) {
          readBreak = true;
          text = ReplaceAll(text, kSheetBreak, kTextBreak);
        }
        // Appended controls (a repeated comment line) gather each value onto their text; every
        // other control keeps only the last value read.
        setText(id, contains(sampling_.appendedControls, id) ? getText(id) + text : text);
      },
      true);
  reader.AddSectionLine("試験情報", body, 0);
  reader.ReadFile(CurrentRun().g_strDataSheetPath);
  // The check box says whether the line breaks of the text read are kept.
  if (sampling_.lineBreakCheckBox > 0) SetButtonCheck(*this, readBreak ? 1 : 0, sampling_.lineBreakCheckBox);
  FillLists();
}

void CSamplingRecordView::FillLists() {
  if (sampling_.colourList > 0) FillColourList(*this, CurrentRun().g_strBaseFolder + "\\Mst\\C0.mst", sampling_.colourList);
  if (sampling_.soilNameCombo > 0) FillComboFromMasterFile(*this, CurrentRun().g_strSoilMasterPath, sampling_.soilNameCombo);
  FillComboLists(*this, sampling_.lists);
}

// ---- OK ------------------------------------------------------------------------------

std::string CSamplingRecordView::SheetValue(int controlId) const {
  const std::string text = getText(controlId);
  // Every other control is written exactly as shown; the controlId <= 0 check stops id 0 from
  // matching an unset multiLineText of 0.
  if (controlId != sampling_.multiLineText || controlId <= 0) return text;
  // The sheet holds one line per element: a break is kept as "\n" or dropped.
  return ReplaceAll(text, kTextBreak, IsButtonChecked(*this, sampling_.lineBreakCheckBox) ? kSheetBreak : "");
}

bool CSamplingRecordView::WriteDataSheet() {
  const DataSheetTemplateTable& table = *spec().table;
  DataSheetWriter writer;
  writer.AddTable(table, [&](int field) {
    const int id = table.controlOfField(field);
    // A field without a control is written empty.
    return id > 0 ? SheetValue(id) : std::string();
  });
  return WriteSheet(writer);
}

bool CSamplingRecordView::SaveProgramLists() { return SaveComboLists(*this, sampling_.lists); }

}  // namespace vemtra
