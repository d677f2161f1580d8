#pragma once
// The graph-information dialog: the graphs of a data sheet in a row-records
// list grid (number, repetition number, title, orientation, image file
// name), a reference list of the test's standard titles to click, and the
// image file name built from the two numbers. It reads the graph section
// from its scratch file in the work folder when it opens and, on OK,
// writes it back sorted; the program's data-sheet writer copies that file
// into the sheet. An OK that finds the rows as they were read leaves the
// file as it is (lines the dialog does not list included).
#include <memory>
#include <string>
#include <vector>

#include "framework/datasheet/scratch_section.h"
#include "framework/graph/graph_section.h"
#include "framework/grid/list_grid.h"
#include "platform/ui/window.h"

namespace vemtra {

// A program's constants for the dialog.
struct GraphInfoDlgProfile {
  int resourceId = 132;
  std::string caption;                     // as a rule CaptionOf(the program id)
  std::string scratchFile = "\\B0000.tmp";  // in the work folder
  int rows = 16;
  int titleListId = 1077;
  // Entry fields of the five GraphEntry fields.
  int graphNoId = 1000;
  int repetitionNoId = 1001;
  int titleId = 1003;
  int orientationId = 1011;  // combo "0  よこ置き", "1  たて置き", ""
  int imageFileId = 1002;
  // Buttons.
  int addId = 1072;
  int overwriteId = 1073;
  int deleteId = 1074;
  int tifId = 1016;
  int jpgId = 1017;
  // The control whose text carries the summary back to the caller.
  int summaryId = 1000;
  // Reference list columns "グラフ番号", "グラフタイトル", "向き".
  int titleListWidths[3] = {72, 226, 63};
  GraphSectionFormat format;
  // With format.unnumberedLast: the message told (at most once per opening
  // of the dialog) when rows without a graph number are written; 0 none.
  int unnumberedMessage = 0;

  static std::string CaptionOf(const std::string& programId) { return programId + " > グラフ情報"; }
};

// The framework's own dialog (132) and the variants of the programs that
// name their constants in their own modules start from this.
GraphInfoDlgProfile FrameworkGraphInfoProfile();

class CGraphInfoDlg : public plat::Dialog {
public:
  CGraphInfoDlg(GraphInfoDlgProfile profile, GraphTitleTable titles);
  ~CGraphInfoDlg() override;

  // After OK: the five fields of the first entry written (or, with the rows
  // as they were read, of the first in order), without separators.
  std::string m_strSummary;
  // After OK: whether the rows had changed, so that the scratch file was
  // written anew; else it is left as it was.
  bool SectionRewritten() const { return rewritten_; }
  // After OK: false when the file was left as it was and the dialog listed
  // no entry of it (the lines it held are none the dialog reads): the
  // caller's summary of the section stays.
  bool SummaryKnown() const { return rewritten_ || !read_.empty(); }

  const GraphInfoDlgProfile& profile() const { return profile_; }
  CListGrid& grid() { return *grid_; }
  // The scratch file: work folder + the profile's file name.
  std::string ScratchPath() const;

  // Writes the grid's rows to the scratch file, sorted, and puts the
  // summary into the summary control. False when the file could not be
  // written (reported; the dialog stays open and keeps every row).
  bool WriteGraphSection();
  // The grid's rows 1 to the last used one, as entries.
  std::vector<GraphEntry> Rows() const;

  // Handlers (bound by the dialog's message map).
  void OnButtonTifName();
  void OnButtonJpgName();
  void OnClickTitleList();

protected:
  void create() override;
  bool onInitDialog() override;
  void onOK() override;
  void onCancel() override;
  bool preTranslateKey(const plat::KeyEvent& key) override;

private:
  GridProfile gridProfile() const;
  void setImageName(GraphImageKind kind);

  GraphInfoDlgProfile profile_;
  GraphTitleTable titles_;
  GridProfile gridProfile_;
  std::unique_ptr<CListGrid> grid_;
  std::vector<GraphEntry> read_;  // the entries the dialog opened with
  bool rewritten_ = false;
  bool unnumberedTold_ = false;
};

// The form view's graph button: runs the dialog; on OK puts its summary
// into the form's summary control (where the dialog knows one). Returns
// true when the OK changed the entries (the scratch file was written anew:
// the caller sets its changed flag); an OK on the entries as they were
// read, like Cancel, changes nothing.
bool RunGraphInfoDialog(plat::Window& form, int summaryControlId, const GraphInfoDlgProfile& profile,
                        const GraphTitleTable& titles);
// The same for a graph section kept in a scratch file: a section held
// because its file could not be written goes there before the dialog opens,
// and on an OK that rewrote it the file counts as rewritten (an OK that
// left it keeps what is held).
bool RunGraphInfoDialog(plat::Window& form, ScratchSection& section, int summaryControlId,
                        const GraphInfoDlgProfile& profile, const GraphTitleTable& titles);

}  // namespace vemtra
