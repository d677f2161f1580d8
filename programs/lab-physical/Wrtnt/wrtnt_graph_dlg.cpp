/*
 * Sets up Wrtnt's graph dialog profile and the dialog that loads, shows and saves the graph
 * section's scratch file. The constructor reads the section, shows its first entry, and records
 * the formatted form of that entry in shown_. onOK formats the current entry and compares it with
 * that record before deciding whether to write.
 */
#include "programs/lab-physical/Wrtnt/wrtnt_graph_dlg.h"

#include "framework/dictionary/combo_lists.h"
#include "framework/text/text_helpers.h"
#include "platform/files/file_io.h"
#include "programs/lab-physical/Wrtnt/wrtnt_tables.h"

namespace vemtra::wrtnt {

GraphOneDlgProfile GraphDialogProfile() {
  GraphOneDlgProfile p;
  p.resourceId = 131;
  p.caption = "Wrtnt > グラフ";
  p.graphNoId = 1005;
  p.repetitionNoId = 1006;
  p.titleId = 1008;
  p.orientationId = 1001;
  p.imageFileId = 1007;
  p.tifId = 1000;
  p.jpgId = 1074;
  p.columnWidths[0] = 64;
  p.columnWidths[1] = 240;
  p.columnWidths[2] = 64;
  p.cutOrientationOnLeave = true;
  return p;
}

CWrtntGraphDlg::CWrtntGraphDlg(std::string scratchPath)
    : CGraphOneDlg(GraphDialogProfile(), GraphTitles()), path_(std::move(scratchPath)) {
  const std::vector<GraphEntry> entries = ReadGraphSection(path_);
  if (!entries.empty()) SetEntry(entries.front());
  // The record is made from the entry as the dialog shows it, not from the file's text, so an
  // unread or empty file is compared through the same formatting.
  shown_.Note(FormatGraphSection({GetEntry()}), path_);
}

void CWrtntGraphDlg::onOK() {
  // The orientation combo's leave handling runs before data is gathered, so the entry read
  // reflects its result.
  OnKillFocusCodeCharCombo(*this, profile().orientationId);
  DoDataExchange(true);
  const std::vector<GraphEntry> entry = {GetEntry()};
  // The entry shown leaves the file as it was; a file that cannot be
  // written is reported, and the dialog stays open.
  const std::string section = FormatGraphSection(entry);
  if (!shown_.Unchanged(section, path_) && !plat::writeFileAtomic(path_, section, plat::Durability::Transient)) {
    ReportFileNotWritten(path_);
    return;
  }
  // The summary is set only after the write succeeds or is skipped; a failed write returns before
  // it is set.
  m_strSummary = GraphSummary(entry);
  endDialog(plat::IDOK);
}

}  // namespace vemtra::wrtnt
