#pragma once
// CSamplingSectionDlg: a section of a sampling record (a list of depth
// intervals) edited in a dialog of its own. One class serves every section;
// a SamplingSectionSpec says which: its dialog number and caption, its
// scratch file in the work folder, its grid columns and entry fields, its
// row element and the first or last line of the block it may carry.
//
// The dialog reads its scratch file when it opens (rows whose first field
// does not start like a number are not loaded, and told) and, on OK, rewrites it with
// the rows ordered by their first field (a value that is no number counts
// as 0; equal values keep grid order; no used row: one empty row) and hands
// a short preview of the rows to the form through m_strPreview. A file
// that cannot be written is told and the dialog stays open.
//
//   CSamplingSectionDlg dlg(spec);
//   dlg.m_nRemoveLineBreaks = flag;                 // the remarks section
//   if (dlg.doModal() == plat::IDOK) { preview = dlg.m_strPreview; flag = dlg.m_nRemoveLineBreaks; }
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/datasheet/template_table.h"
#include "framework/grid/list_grid.h"
#include "framework/view/shown_section.h"
#include "platform/ui/window.h"

namespace vemtra {

struct SamplingSectionColumn {
  std::string heading;
  int width = 64;
  int controlId = 0;   // its entry field: edit, combo or (remarks) multi-line edit
  std::string element; // the row's element of this field
};

struct SamplingSectionSpec {
  int resourceId = 0;
  std::string caption;
  std::string fileName;  // in the work folder: "\\B0001.tmp"
  std::vector<SamplingSectionColumn> columns;
  std::string keyLabel;   // %1 of the grid's messages
  std::string rowElement; // "土質区分"
  std::string firstLine;  // written before the rows (empty: none)
  std::string lastLine;   // written after them (empty: none)
  // The combo of the column whose entry is a combo: the soil-name list, or
  // these items.
  bool soilNames = false;
  std::vector<std::string> comboItems;
  // The last column is a remark of several lines: a line break is "\n" in
  // the grid and the file, CR LF in its entry field; check box 1058 removes
  // the breaks when the section is written, from a remark written now, or
  // from every remark when the box is ticked now (a stored remark only
  // looked at keeps them).
  bool remarks = false;
};

// The lines the section writes, one row of it: its first line, the row's
// block, its last line (templates).
std::vector<std::string> SamplingSectionLines(const SamplingSectionSpec& spec);

class CSamplingSectionDlg : public plat::Dialog {
public:
  static constexpr int kRows = 100;
  static constexpr int kCombo = 1026;
  static constexpr int kRemark = 1002;
  static constexpr int kAdd = 1064;
  static constexpr int kOverwrite = 1065;
  static constexpr int kDelete = 1068;
  static constexpr int kPreview = 1037;
  static constexpr int kRemoveLineBreaks = 1058;
  static constexpr size_t kPreviewBytes = 16;  // a cell is added while the preview is at most this long

  explicit CSamplingSectionDlg(const SamplingSectionSpec& spec);
  ~CSamplingSectionDlg() override;

  std::string m_strPreview;
  int m_nRemoveLineBreaks = 0;

  const SamplingSectionSpec& spec() const { return spec_; }
  CListGrid& grid() { return *grid_; }
  // The row templates: the row element around one value line per column.
  const DataSheetTemplateTable& RowTable() const { return table_; }

  // Writes the scratch file (not when it holds what the dialog showed at
  // its start: the file stays as it was found) and the preview (1037);
  // false when the file could not be written (told; nothing is lost).
  bool WriteSection();

protected:
  void create() override;
  bool onInitDialog() override;
  void onOK() override;
  void onCancel() override;
  bool preTranslateKey(const plat::KeyEvent& key) override;

private:
  GridProfile gridProfile() const;
  GridRecords ReadSection() const;
  // The section as OK writes it, and its preview.
  DataSheetWriter SectionWriter(std::string& preview) const;
  // Whether the written section joins the lines of this remark (1058).
  bool JoinsRemark(const std::string& remark) const;

  SamplingSectionSpec spec_;
  DataSheetTemplateTable table_;
  GridProfile gridProfile_;
  std::unique_ptr<CListGrid> grid_;
  bool boxWhenOpened_ = false;        // 1058 as the dialog opened
  std::multiset<std::string> remarksRead_;  // the remarks the file held
  ShownSection shown_;
};

}  // namespace vemtra
