#pragma once
// CSpecimenListDlg: the specimens of a sheet in a row-records list grid, one
// row per specimen, each row owning a readings text (its item data) made of
// one or more parts (the consolidation readings, the axial-compression
// readings), each part edited in a reading dialog of its own. The list reads
// its section from a scratch file the main form split off the sheet and, on
// OK, writes it back: one block per used row, the readings of each part as
// repeated blocks inside it.
//
// A program describes its list as data (SpecimenListProfile: the grid's
// columns, the entry fields in groups, the section's templates, the parts)
// and derives its dialog to run the part dialogs:
//
//   class CSpecimenDlg : public CSpecimenListDlg {
//     bool EditPart(int part, std::string& text) override { ...run the dialog... }
//   };
//
// Pending readings: a part dialog's OK leaves its readings in the entry
// fields; until they reach a row (add, overwrite, the selected row taking
// the fields) a click on the list and OK ask question 132 first.
#include <string>
#include <utility>
#include <vector>

#include "framework/datasheet/template_table.h"
#include "framework/dictionary/common_dictionary.h"
#include "framework/grid/list_grid.h"
#include "framework/readings/record_order.h"
#include "framework/view/shown_section.h"
#include "platform/ui/window.h"

namespace vemtra {

class DataSheetWriter;

// One part of the readings text.
struct SpecimenReadingsPart {
  int openTemplate = 0;   // "<圧密過程>": the index of the reading block's first template
  int closeTemplate = 0;  // "</圧密過程>"
  int buttonId = 0;       // runs the part's dialog
  std::string pendingWord;  // %1 of question 132 at OK ("圧密過程")
  int previewReadings = 2;  // readings the part's cell shows after loading
  // A reading holding a fixed number of nested blocks (the ten cycles of a
  // loading stage): the reading's fields are its own value templates, then
  // nestedCount times those between nestedOpenTemplate and
  // nestedCloseTemplate. Every nested block is written, empty ones too.
  int nestedOpenTemplate = 0;
  int nestedCloseTemplate = 0;
  int nestedCount = 0;
  // Reading blocks are kept empty too; the writer ends at the first reading
  // whose first field is empty, the first one always written (an empty
  // text gives one empty block). Else a reading is kept when one of its
  // values is not empty and every reading is written.
  bool emptyReadingsKept = false;
  // The writer's limit (0: none); a block read with more is reported, as is
  // a reading with values in more nested blocks than nestedCount.
  int maxReadingsWritten = 0;
};

// A sketch-name button: the control it fills with its prefix and the
// specimen number's suffix ("SK" + "03.TIF").
struct SpecimenSketchButton {
  int buttonId = 0;
  int targetId = 0;
  std::string prefix;
};

// An entry field of the form, in its group; `lineBreak` starts a new line
// of its frame with it.
struct SpecimenEntry {
  std::string label;
  int controlId = 0;
  int width = 44;
  plat::ControlKind kind = plat::ControlKind::Edit;
  unsigned style = 0;
  bool lineBreak = false;
};
struct SpecimenEntryGroup {
  std::string caption;  // a frame's caption ("" for no frame)
  std::vector<SpecimenEntry> entries;
  bool newLine = false;  // the group starts a new line of groups
};

struct SpecimenListProfile {
  int resourceId = 131;
  std::string captionSuffix = " > 供試体";  // after the caller's caption prefix
  std::string scratchFile = "\\B0000.tmp";  // in the work folder
  int rows = 16;
  std::string keyLabel = "供試体No";
  // The grid's columns (field k is columns[k - 1]); the parts' columns are
  // among them (edit kind 0), filled by the list itself.
  std::vector<GridColumnDef> columns;
  std::vector<SpecimenEntryGroup> groups;
  // The section's templates of one specimen, first the block's opening
  // line, last its closing line. Value templates outside the parts are the
  // grid's columns in order; each part's opening template takes the next
  // column number; the value templates inside a part are its reading's
  // fields 1, 2, ...
  std::vector<std::string> templates;
  std::vector<SpecimenReadingsPart> parts;
  // %1 of question 132 on a click while readings are pending (or an entry
  // typed that no row holds).
  std::string pendingWordAny;
  // Combo items of the dialog resource: {control, items}.
  std::vector<std::pair<int, std::vector<std::string>>> comboItems;
  // Controls.
  int sampleNoId = 1093;  // read-only: the sample number in, the summary out
  int summaryId = 0;      // a hidden edit that takes the summary in its place (0: none)
  int specimenNoId = 1002;
  // The sketch's file name (all 0: the list has no sketch).
  int sketchSuffixId = 1099;  // read-only: "%02d.TIF" of the specimen number
  std::vector<SpecimenSketchButton> sketches = {{1098, 1092, "SK"}};
  int addId = 1064, overwriteId = 1065, deleteId = 1068, moveUpId = 1104, moveDownId = 1105;
  std::string addCaption = "追加", overwriteCaption = "上書き", deleteCaption = "行削除";
  // A check box, ticked at each opening, that writes the rows in ascending
  // order of the integer value of their specimen numbers (0: none).
  int sortBoxId = 0;
  std::string sortBoxCaption;
  // Combos filled from the common dictionary at opening and saved to it on OK.
  std::vector<DictionaryCombo> dictionary;
  // Entry fields whose focus loss does not reach the selected row.
  std::vector<int> unsyncedFields;
  // Hidden edits with remembered states passed on to a part dialog (0: none).
  std::vector<int> hiddenEdits;
  // The question OK asks while readings are pending (%1 the part's word).
  int pendingQuestionOnOk = 132;
  // Coded combos cut before their first blank when left ("1 正弦波" keeps "1").
  std::vector<int> codeCombos;
  // Entry fields that add, overwrite and delete leave alone while their
  // check box is off: {field's control, check box}.
  std::vector<std::pair<int, int>> keepOnClearUnlessChecked;
  // The summary: non-empty values, each followed by ",", while it is at
  // most this many code page 932 bytes long.
  int summaryMaxBytes = 10;
};

class CSpecimenListDlg : public plat::Dialog {
public:
  CSpecimenListDlg(SpecimenListProfile profile, std::string captionPrefix);
  ~CSpecimenListDlg() override;

  // In: the sample number; out (after OK): the section's summary.
  std::string m_strSampleNo;
  // In and out: the remembered states ("%d") the hidden edits carry to the
  // part dialogs, one for each of profile().hiddenEdits.
  std::vector<std::string> m_remembered;

  CListGrid& grid() { return *grid_; }
  const SpecimenListProfile& profile() const { return profile_; }
  std::string ScratchPath() const;
  // The grid field of a part, and of a template (0: none).
  int PartField(size_t part) const { return partFields_.at(part); }
  // The control of part `part`'s text.
  int PartControl(size_t part) const;
  int SummaryId() const { return profile_.summaryId != 0 ? profile_.summaryId : profile_.sampleNoId; }

  // ---- the section file -----------------------------------------------------
  // Reads the scratch file into the grid (a missing file: an empty grid).
  void ReadSpecimenSection();
  // The used rows as the scratch file takes them, and their summary.
  DataSheetWriter SectionWriter(std::string& summary) const;
  // Writes the used rows to the scratch file (not when they are the rows
  // shown at the start: the file stays as the dialog found it); false
  // (reported, nothing changed) when it could not be written. The summary
  // goes into 1093.
  bool WriteSpecimenSection();

  // ---- handlers ---------------------------------------------------------------
  void OnButtonPart(size_t part);
  void OnButtonSketch(size_t sketch);
  void OnKillFocusSpecimenNo();

  bool ReadingsPending() const;

protected:
  // Runs part `part`'s dialog on its text; true (with the text changed)
  // on its OK.
  virtual bool EditPart(size_t part, std::string& text) = 0;

  void create() override;
  bool onInitDialog() override;
  void onOK() override;
  void onCancel() override;
  bool preTranslateKey(const plat::KeyEvent& key) override { return grid_->PreTranslateKey(key); }

  std::vector<bool> pending_;

private:
  GridProfile makeGridProfile() const;
  void numberTemplates();
  void ProposeSketchName(bool report);
  void OnKillFocusField(int id);
  void ClearPendingWhenStored();
  int partOfTemplate(int index) const;  // -1 outside every part
  // The fields of a part's reading: its own, those of one nested block,
  // and all of them.
  int OwnFieldCount(size_t part) const;
  int NestedFieldCount(size_t part) const;
  int ReadingFieldCount(size_t part) const;
  std::vector<Reading> WrittenReadings(size_t part, const std::string& text) const;
  void WriteReading(DataSheetWriter& w, size_t part, const Reading& reading) const;

  SpecimenListProfile profile_;
  std::string captionPrefix_;
  ShownSection shown_;
  DataSheetTemplateTable table_;
  std::vector<int> columnOfField_;     // table field -> grid column (0 none)
  std::vector<int> readingFieldOf_;    // table field -> reading field (0 none)
  std::vector<int> nestedFieldOf_;     // table field -> field of a nested block (0 none)
  std::vector<int> partFields_;        // part -> grid column of its text
  GridProfile gridProfile_;
  std::unique_ptr<CListGrid> grid_;
};

}  // namespace vemtra
