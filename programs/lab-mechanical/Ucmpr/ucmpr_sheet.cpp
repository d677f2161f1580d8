#include "programs/lab-mechanical/Ucmpr/ucmpr_sheet.h"

#include "framework/datasheet/sheet_recognition.h"
#include "framework/datasheet/xml_text.h"
#include "framework/readings/readings_text.h"
#include "framework/text/text_helpers.h"
#include "platform/files/file_io.h"
#include "programs/lab-mechanical/Ucmpr/ucmpr_tables.h"

namespace vemtra::ucmpr {

namespace {

enum class State { None, Head, Specimen, Step, Tail };

class Reader {
public:
  Reader(plat::Window& form, SheetRead& out) : form_(form), out_(out) { clearSpecimen(); }

  void feed(const std::string& line) {
    if (line == "\r\n") return;
    const std::string name = GetTextBetween(line, "<", ">");
    const std::string emptyName = GetTextBetween(line, "<", "/>");
    if (name == "試験情報") {
      enter(State::Head, 0);
    } else if (name == "/試料情報" && state_ == State::Head) {
      // Nothing of the head follows: a sheet without specimens goes on
      // with its graph entry and comment.
      enter(State::Tail, 0);
    } else if (name == "供試体") {
      // Each block starts from nothing, whatever the one before left.
      clearSpecimen();
      enter(State::Specimen, 0);
    } else if (name == "軸圧縮過程") {
      // A step's values are searched among the step templates, wherever
      // the block stands in the specimen.
      step_.assign(kStepValues, std::string());
      enter(State::Step, kStepOpen);
    } else if (name == "/軸圧縮過程" && state_ == State::Step) {
      takeStep();
      enter(State::Specimen, 0);
    } else if (name == "試験結果" && state_ == State::Specimen) {
      enter(State::Specimen, 0);
    } else if (name == "/供試体" && (state_ == State::Specimen || state_ == State::Step)) {
      row_[kReadingsField] = preview_;
      out_.specimens.push_back(row_);
      out_.readings.push_back(readings_);
      clearSpecimen();
      enter(State::Tail, 0);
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

  void clearSpecimen() {
    row_.assign(kSpecimenFields + 1, std::string());
    readings_.clear();
    preview_.clear();
    steps_ = 0;
  }

  // A step with at least one value joins the readings text (an empty pair
  // stands for no step); the first three also show in the grid.
  void takeStep() {
    bool any = false;
    for (const std::string& v : step_) any = any || !v.empty();
    if (!any) return;
    std::string text;
    for (const std::string& v : step_) text += CarryCommaField(v) + ",";
    readings_ += text;
    if (++steps_ <= 3) preview_ += text;
  }

  void value(const std::string& line, const std::string& name, const std::string& emptyName) {
    bool empty = false;
    switch (state_) {
      case State::Head: {
        const DataSheetTemplateTable& t = HeadTable();
        const int i = FindValueTemplate(t, match_ + 1, 4, name, emptyName, empty);
        if (i < 0) return;
        form_.setText(t.controlOfField(t.fieldIndex(i)), empty ? std::string() : valueOf(line));
        match_ = i;
        return;
      }
      case State::Step: {
        const DataSheetTemplateTable& t = SpecimenTable();
        const int i = FindValueTemplate(t, match_ + 1, kStepClose - 1, name, emptyName, empty);
        if (i < 0) return;
        step_[t.fieldIndex(i) - kFirstStepTableField] = empty ? std::string() : valueOf(line);
        match_ = i;
        return;
      }
      case State::Specimen: {
        const DataSheetTemplateTable& t = SpecimenTable();
        const int i = FindValueTemplate(t, match_ + 1, t.lastIndex(), name, emptyName, empty);
        if (i < 0) return;
        const int f = GridFieldOfTableField(t.fieldIndex(i));
        if (f >= 1) row_[f] = empty ? std::string() : valueOf(line);
        match_ = i;
        return;
      }
      case State::Tail: {
        const DataSheetTemplateTable& t = TailTable();
        const int i = FindValueTemplate(t, match_ + 1, kTailComment, name, emptyName, empty);
        if (i < 0) return;
        const std::string text = empty ? std::string() : valueOf(line);
        const int k = t.fieldIndex(i);
        if (k <= GraphEntry::kFieldCount)
          out_.graph.setField(k, text);
        else
          form_.setText(kComment, text);
        match_ = i;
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
  std::vector<std::string> step_;
  std::string readings_;
  std::string preview_;
  int steps_ = 0;
};

}  // namespace

SheetRead ReadSheet(plat::Window& form, const std::string& path) {
  SheetRead out;
  auto lines = plat::readBinaryLines(path, kMaxSheetLineBytes);
  if (!lines) return out;
  Reader reader(form, out);
  for (const auto& line : *lines) reader.feed(line);
  return out;
}

DataSheetWriter BuildSheet(const plat::Window& form, const CListGrid& grid, const GraphEntry& graph) {
  DataSheetWriter w;
  w.AddTable(HeadTable(), ControlValues(form, HeadTable()));
  const DataSheetTemplateTable& spec = SpecimenTable();
  const int last = grid.GetLastUsedRow();
  for (int r = 1; r <= last; ++r) {
    const FieldValues cells = [&grid, r](int k) {
      const int f = GridFieldOfTableField(k);
      return f >= 1 ? grid.Field(r, f) : std::string();
    };
    w.AddTemplates(spec, 0, kStepOpen - 1, cells);
    w.AddReadingBlocks(spec, kStepOpen, kStepClose, ReadingGroups(grid.ItemData(r - 1), kStepValues));
    w.AddTemplates(spec, kStepClose + 1, spec.lastIndex(), cells);
  }
  const DataSheetTemplateTable& tail = TailTable();
  w.AddTable(tail, [&form, &graph](int k) {
    return k <= GraphEntry::kFieldCount ? graph.field(k) : form.getText(kComment);
  });
  return w;
}

}  // namespace vemtra::ucmpr
