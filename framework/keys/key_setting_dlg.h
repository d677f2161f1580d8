#pragma once
// CKeySettingDlg: the "キーの動作(&E)" dialog. Four radio groups, one per
// Enter-key flag of the settings record:
//   a  what Enter does in the form: "Windows標準", "次に移動", "確定のみ"
//   b  Enter direction in a grid: "→", "↓"
//   c  at a grid's bottom row: "次列に進む", "第1行に戻る"
//   d  at a grid's last column: "下行に進む", "第1列に戻る"
// Each member holds the index of the selected button within its group (-1
// none), exchanged with the radios when the dialog opens and on OK. The
// caption, the radio ids and whether the grid groups are shown differ
// between programs: each program declares its own (ProgramInfo::keyCaption,
// keyIds, keyGridGroups, keyStageNote).
#include <string>
#include <string_view>

#include "framework/app/program_table.h"
#include "platform/ui/window.h"

namespace vemtra {

// The dialog caption of a program.
std::string KeySettingCaption(std::string_view programId);
// The radio ids of a program's dialog (most programs: the defaults above).
KeySettingIds KeySettingIdsOf(std::string_view programId);
// Whether the program's dialog shows the grid groups: as a rule when its
// form holds a grid; some programs show them for the grids of their
// dialogs, some only show the first group.
bool KeySettingShowsGridGroups(std::string_view programId, bool formHasGrid);
// Whether the program's dialog carries the note on the loading-stage grid.
bool KeySettingHasStageNote(std::string_view programId);

class CKeySettingDlg : public plat::Dialog {
public:
  CKeySettingDlg(const ProgramInfo& info, bool hasGrid, KeySettingIds ids = {});

  int m_nEnterKeyAction = -1;
  int m_nGridEnterDirection = -1;
  int m_nGridAtLastRow = -1;
  int m_nGridAtLastColumn = -1;

  const KeySettingIds& ids() const { return ids_; }

protected:
  void create() override;
  bool onInitDialog() override;
  void onOK() override;

private:
  // Moves the members into the radios (toControls) or back.
  void DoDataExchange(bool toControls);

  const ProgramInfo& info_;
  bool hasGrid_;
  KeySettingIds ids_;
};

}  // namespace vemtra
