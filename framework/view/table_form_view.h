#pragma once
// CTableFormView: the base of the table-driven form programs (one form of
// edit fields, no grid, no data-entry dialog, no graph section). A program
// on this base declares data only:
//
//   TableFormSpec spec;
//   spec.table  = &MyTable();          // the one DataSheetTemplateTable, from
//                                      //  "<試験情報>" to the root close tag
//   spec.layout = BuildTableForm(...); // form 101 (matrix groups, see below)
//   spec.means  = {{{inputs...}, output, gateCheckBox}};
//   spec.flagCheckBox = 1066;          // a check box remembered in the
//                                      //  settings text as "%d" (0: none)
//
// and derives its view (class CXxxxView : public CTableFormView) only for
// what the data cannot say: OnFieldKillFocus for its own kill-focus work,
// computed() for the values it works out (the means are declared there),
// OmitTemplate for templates its writer leaves out, OnSheetLoaded for what
// follows the reload. The base binds the kill-focus of every field control
// and of every mean input: a program puts its own kill-focus work into
// OnFieldKillFocus instead of binding those controls again (a second bind
// would replace the entry check). Its own buttons it binds in CreateForm,
// after calling the base. Everything else comes from here:
//   start-up  the framework's steps; the flag from the settings text; the
//             reader with two section states, "試験情報" and "/試験情報",
//             both searching the one table from its start
//   OK 1000   the writer (every template of the table), the settings record
//             (see DefaultOkForm for which programs save it), exit
//   Cancel    exit at once while nothing changed; after typing in a field
//             (or the graph dialog's OK) Cancel asks first
//   a trailer table and a graph entry, where the spec names them (below)
//   leaving a field: a value too long for its line of the sheet is refused
//             (message, the focus stays); the means it is an input of
//             follow once it is left (computed_values.h).
#include <functional>
#include <string>
#include <vector>

#include "framework/datasheet/template_table.h"
#include "framework/graph/graph_one_dlg.h"
#include "framework/graph/graph_section.h"
#include "framework/text/text_helpers.h"
#include "framework/view/data_sheet_view.h"
#include "framework/view/followed_mean.h"
#include "platform/ui/resource.h"

namespace vemtra {

// The mean of the inputs that start like a number (StartsLikeNumber),
// formatted "%g" into the output: it follows the inputs (MeanOfFields),
// worked out once a person changed one of them and left it.
struct MeanRule {
  std::vector<int> inputs;
  int output = 0;
  int gateCheckBox = 0;  // only while this check box is checked (0: always)
};

// The mean of the controls' texts that start like a number, formatted
// "%g"; empty when none counts.
std::string MeanOfNumberTexts(const plat::Window& window, const std::vector<int>& ids);

// The one graph entry of a single-graph program, kept by the view: its
// button runs the single-graph dialog and, on OK, shows the entry (each
// field followed by ",") in the display and sets the changed flag, so that
// Cancel asks first.
struct TableFormGraph {
  int button = 0;   // "グラフ情報"; 0: no graph entry
  int display = 0;  // read-only
  GraphOneDlgProfile dialog;
  GraphTitleTable titles;
};

struct TableFormSpec {
  DataSheetTemplateTable* table = nullptr;
  plat::Layout layout;
  std::vector<MeanRule> means;
  int flagCheckBox = 0;
  const char* flagFormat = "%d";  // the settings text of the flag
  int okId = 1000;
  int cancelId = 1001;
  // A second table written after the first (the graph section, the closing
  // tags, the comment), read in a state of its own from the line whose
  // element name contains `trailerStart`, and from the line "</試験情報>" on
  // at its template of that line, so that a sheet without the first of
  // them still gives its comment. Its fields without a control are the
  // fields of the graph entry, in order.
  DataSheetTemplateTable* trailer = nullptr;
  std::string trailerStart;
  TableFormGraph graph;
};

// ---- form layout ----------------------------------------------------------------


// One cell of a matrix: an edit by default, or any control.
struct FormCell {
  FormCell(int id = 0) : id(id) {}
  FormCell(int id, plat::ControlKind kind, std::string text = {}, unsigned flags = 0)
      : id(id), kind(kind), text(std::move(text)), flags(flags) {}
  int id;  // 0: the cell stays empty
  plat::ControlKind kind = plat::ControlKind::Edit;
  std::string text;
  unsigned flags = 0;
};

// A captioned frame of cells: labelled rows, one column per sample. The
// cells are added column by column (the tab order runs down a column), or
// row by row where each row is one record of fields across.
struct FormMatrix {
  std::string caption;
  std::vector<std::string> rowLabels;
  std::vector<std::string> columnHeads;   // empty: no heading row
  std::vector<std::vector<FormCell>> columns;
  int cellWidth = 72;
  bool alongRows = false;  // the tab order runs along each row
};

struct TableFormLayout {
  int width = 880;
  std::vector<FormCell> headerCells;  // after the sample number and depths (check boxes)
  std::vector<FormMatrix> groups;     // flow left to right, wrapping
  int commentId = 1095;
  std::string commentLabel = "コメント";
  int okId = 1000;
  int cancelId = 1001;
};

// Form 101: sample number 1089 and depths 1090, 1091 (read-only), the header
// cells, the groups, the comment and the OK (default) and Cancel buttons.
plat::Layout BuildTableForm(const TableFormLayout& form);

// ---- the view ------------------------------------------------------------------------

class CTableFormView : public CDataSheetView {
public:
  explicit CTableFormView(TableFormSpec spec);

  void CreateForm() override;

  const TableFormSpec& spec() const { return spec_; }
  int flag() const { return flag_; }
  const GraphEntry& graph() const { return graph_; }
  // The values worked out on the form (the means of the TableFormSpec first).
  ComputedValues& computed() { return computed_; }

  // The graph button: the single-graph dialog on the view's entry.
  void OnButtonGraphInfo();

  // The entry check of a field: false (after telling the user) when its
  // value would make a line of the sheet longer than the reader takes.
  bool CheckEntryLength(int controlId, bool report = true);

protected:
  int OkButtonId() const override { return spec_.okId; }
  int CancelButtonId() const override { return spec_.cancelId; }
  void OnSettingsLoaded() override;
  void BuildTemplateMaps() override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;
  void UpdateSettingsText() override;

  // Hooks for a program's own rules.
  virtual void OnFieldKillFocus(int controlId) {}
  virtual bool OmitTemplate(int index) const { return false; }
  virtual void OnSheetLoaded() {}

private:
  void OnEditKillFocus(int controlId);
  // The tables of the sheet in writing order.
  std::vector<DataSheetTemplateTable*> tables() const;
  // The graph entry's field (1 to 5) of a trailer field without control;
  // 0 for a field with one.
  int graphFieldOf(int trailerField) const;

  TableFormSpec spec_;
  ComputedValues computed_{*this};  // spec_.means
  int flag_ = 0;
  GraphEntry graph_;
};

}  // namespace vemtra
