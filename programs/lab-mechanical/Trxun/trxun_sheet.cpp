#include "programs/lab-mechanical/Trxun/trxun_sheet.h"

#include "framework/datasheet/sheet_recognition.h"
#include "framework/datasheet/xml_text.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/readings/readings_text.h"
#include "framework/text/text_helpers.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"
#include "platform/ui/backend.h"
#include "programs/lab-mechanical/Trxun/trxun_tables.h"

namespace vemtra::trxun {

std::string CarryStageField(std::string_view value) {
  std::string kept;
  for (char c : value)
    if (c != '"' && c != '\n') kept += c;
  if (kept.find(',') != std::string::npos) return "\"" + kept + "\"";
  return kept;
}

std::string JoinStageFields(const std::vector<std::string>& fields) {
  std::string text;
  for (const auto& f : fields) text += CarryStageField(f) + ",";
  return text;
}

namespace {

// Sets a control's text as the window text is set. A drop-down list (the
// coded drainage combo) keeps the code as its text and shows the item that
// the code begins.
void setControlText(plat::Window& form, int id, const std::string& text) {
  plat::Control* c = form.find(id);
  if (!c) return;
  if (c->kind == plat::ControlKind::Combo && c->comboStyle == plat::ComboStyle::DropDownList) {
    SetCodedListText(form, id, text);
    return;
  }
  form.setText(id, text);
}

enum class State { None, Header, Specimen, Stage, AfterStage, Between, Trailer, Graph };

// The summary of the graph section stops growing once it is longer than
// this many bytes.
constexpr size_t kSummaryBytes = 5;

class Reader {
public:
  Reader(plat::Window& form, SheetRead& out) : form_(form), out_(out) { clearRow(); }

  void feed(const std::string& line) {
    if (line == "\r\n") return;
    const std::string name = GetTextBetween(line, "<", ">");
    const std::string emptyName = GetTextBetween(line, "<", "/>");

    if (state_ == State::Graph && name != "/試験情報") {
      copyGraphLine(line);
      return;
    }
    if (name == "試験情報") {
      enter(State::Header, 0);
    } else if (name == "供試体") {
      stageText_.clear();
      enter(State::Specimen, 0);
    } else if (name == "圧密過程") {
      stage_.assign(kStageFields + 1, std::string());
      stageHasElement_ = false;
      enter(State::Stage, kStageBlockFirst);
    } else if (name == "/圧密過程" && state_ == State::Stage) {
      // A block without any element is an empty block: no stage.
      if (stageHasElement_)
        stageText_ += JoinStageFields(std::vector<std::string>(stage_.begin() + 1, stage_.end()));
      enter(State::AfterStage, 0);
    } else if (name == "主応力差最大時") {
      CountRecognisedSheetLine();
      state_ = State::Specimen;
    } else if (name == "/供試体") {
      row_[kStageField - 1] = stageText_;
      out_.specimens.push_back(row_);
      clearRow();
      enter(State::Between, 0);
    } else if (name == "強度定数") {
      enter(State::Trailer, 0);
    } else if (name.find("グラフ DTD_version") != std::string::npos) {
      CountRecognisedSheetLine();
      state_ = State::Graph;
      out_.graphSection = true;
      copyGraphLine(line);
    } else if (name == "/試験情報") {
      enter(State::Trailer, 0);
      form_.setText(kGraphSummary, summary_);
    } else {
      value(line, name, emptyName);
    }
  }

private:
  void enter(State s, int match) {
    CountRecognisedSheetLine();
    state_ = s;
    match_ = match;
  }
  void clearRow() { row_.assign(kSpecimenFields, std::string()); }

  void copyGraphLine(const std::string& line) {
    out_.graphText += line;
    if (plat::cp932Length(summary_) <= kSummaryBytes)
      summary_ += DecodeXmlValue(GetTextBetween(line, ">", "<")) + " ";
  }

  void value(const std::string& line, const std::string& name, const std::string& emptyName) {
    bool empty = false;
    switch (state_) {
      case State::Header: {
        const DataSheetTemplateTable& t = HeaderTable();
        const int i = FindValueTemplate(t, match_ + 1, t.lastIndex() - 1, name, emptyName, empty);
        if (i < 0) return;
        const int id = t.controlOfField(t.fieldIndex(i));
        if (id > 0) setControlText(form_, id, empty ? std::string() : valueOf(line));
        match_ = i;
        return;
      }
      case State::Specimen: {
        // The stage elements belong to a "<圧密過程>" block only.
        const DataSheetTemplateTable& t = SpecimenTable();
        int i = FindValueTemplate(t, match_ + 1, kStageBlockFirst - 1, name, emptyName, empty);
        if (i < 0)
          i = FindValueTemplate(t, std::max(match_ + 1, kStageBlockLast + 1), t.lastIndex() - 1, name, emptyName, empty);
        if (i < 0) return;
        const int column = t.controlOfField(t.fieldIndex(i));
        if (column >= 1 && column <= kSpecimenFields) row_[column - 1] = empty ? std::string() : valueOf(line);
        match_ = i;
        return;
      }
      case State::Stage: {
        const DataSheetTemplateTable& t = SpecimenTable();
        const int i = FindValueTemplate(t, match_ + 1, kStageBlockLast - 1, name, emptyName, empty);
        if (i < 0) return;
        const int k = t.fieldIndex(i) - kFirstStageTableField + 1;
        if (k >= 1 && k <= kStageFields) stage_[k] = empty ? std::string() : valueOf(line);
        stageHasElement_ = true;
        match_ = i;
        return;
      }
      case State::Trailer: {
        // Repeated elements (a comment on several lines) collect their values.
        const DataSheetTemplateTable& t = TrailerTable();
        const int i = FindValueTemplate(t, match_ + 1, t.lastIndex() - 1, name, emptyName, empty);
        if (i < 0) return;
        const int id = t.controlOfField(t.fieldIndex(i));
        if (empty) {
          match_ = i;
          return;
        }
        if (id > 0) setControlText(form_, id, form_.getText(id) + valueOf(line));
        match_ = i - 1;
        return;
      }
      default:
        return;
    }
  }

  static std::string valueOf(const std::string& line) { return DecodeXmlValue(GetTextBetween(line, ">", "<")); }

  plat::Window& form_;
  SheetRead& out_;
  State state_ = State::None;
  int match_ = 0;
  std::vector<std::string> row_;
  std::string stageText_;
  std::vector<std::string> stage_;
  bool stageHasElement_ = false;
  std::string summary_;
};

}  // namespace

SheetRead ReadSheet(plat::Window& form, const std::string& path) {
  SheetRead out;
  auto lines = plat::readBinaryLines(path, kMaxSheetLineBytes);
  if (!lines) return out;
  out.opened = true;
  Reader reader(form, out);
  for (const auto& line : *lines) reader.feed(line);
  return out;
}

DataSheetWriter BuildSheet(const plat::Window& form, const CListGrid& grid, const ScratchSection& graphs) {
  DataSheetWriter w;
  w.AddTable(HeaderTable(), ControlValues(form, HeaderTable()));

  const DataSheetTemplateTable& spec = SpecimenTable();
  const int last = grid.GetLastUsedRow();
  for (int r = 1; r <= last; ++r) {
    const FieldValues rowValues = [&grid, &spec, r](int k) { return grid.Field(r, spec.controlOfField(k)); };
    w.AddTemplates(spec, 0, kStageBlockFirst - 1, rowValues);
    w.AddReadingBlocks(spec, kStageBlockFirst, kStageBlockLast, ReadingGroups(grid.Field(r, kStageField), kStageFields));
    w.AddTemplates(spec, kStageBlockLast + 1, spec.lastIndex(), rowValues);
  }

  const DataSheetTemplateTable& trailer = TrailerTable();
  const FieldValues controls = ControlValues(form, trailer);
  w.AddTemplates(trailer, 0, kTrailerGraphOpen - 1, controls);
  graphs.AddTo(w);
  w.AddTemplates(trailer, kTrailerGraphClose + 1, trailer.lastIndex(), controls);
  return w;
}

}  // namespace vemtra::trxun
