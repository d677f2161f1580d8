#pragma once
// The constants that differ between the 58 programs of the suite: id,
// edition, window title, frame size rule, dialog numbers and commands.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/resource.h"

namespace vemtra {

constexpr int kNoPosition = -1;  // the size rule keeps the default position

struct ProgramInfo {
  const char* id;
  int edition;            // 2017 or 2026
  const char* title;      // window title
  bool sizeRule;          // false: the class library's default size
  double widthShare;
  double heightShare;
  int position;           // x = y = position, or kNoPosition
  int helpDialog;
  int keyDialog;
  int graphDialog;        // 0: the program has no graph-information dialog
  int keySettingsCommand;
  const char* version = nullptr;  // the about box's first line; nullptr: id + " Version1 R000"

  std::string versionLine() const;       // the about box's first line
  int helpCommand() const;               // 57670, 32771 in Mmden
  std::string helpMenuText() const;      // "操作＆ヘルプ(&H)" or a variant
  std::vector<plat::MenuItem> menu() const;  // menu 128
  std::string documentString() const;    // string 128
};

const std::vector<ProgramInfo>& allPrograms();
const ProgramInfo* findProgram(std::string_view id);

// The accelerator table 128 (the same in every program).
const std::vector<plat::Accelerator>& acceleratorTable();

// Standard commands.
constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_HELP_DIALOG = 57670;

}  // namespace vemtra
