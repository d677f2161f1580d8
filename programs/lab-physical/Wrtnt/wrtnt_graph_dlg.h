#pragma once
// CWrtntGraphDlg: Wrtnt's graph entry (dialog 131), the single-graph dialog
// working on the graph section's scratch file: it shows the file's first
// entry and OK writes the one entry back (also when it is empty), unless it
// is the entry shown: then the file stays as it was found.
#include <string>

#include "framework/graph/graph_one_dlg.h"
#include "framework/view/shown_section.h"

namespace vemtra::wrtnt {

GraphOneDlgProfile GraphDialogProfile();

class CWrtntGraphDlg : public CGraphOneDlg {
public:
  explicit CWrtntGraphDlg(std::string scratchPath);

  // What OK hands back: the entry's five values joined.
  std::string m_strSummary;

protected:
  void onOK() override;

private:
  std::string path_;
  ShownSection shown_;
};

}  // namespace vemtra::wrtnt
