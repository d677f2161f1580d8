#pragma once
// The facts that differ between the programs of the suite: edition, window
// title, frame size rule, dialog numbers and commands, the looks of the help
// and key-settings dialogs, scratch files, the form of OK. Each program
// declares its own ProgramInfo beside its registration (program_registry.h);
// the framework reads it from there.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/resource.h"

namespace vemtra {

constexpr int kNoPosition = -1;  // the size rule keeps the default position

// Standard commands.
constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_HELP_DIALOG = 57670;

// How the help dialog looks in one program (its number is helpDialog).
struct HelpDialogVariant {
  const char* caption = nullptr;  // nullptr: "<id> > 操作＆ヘルプ"
  int listCombo = 1022;           // the simple combo that shows the text
  int openButton = 1062;          // "開いて印刷"
  bool trimmed = false;           // trailing white space removed from each line
  bool openHandled = true;        // false: the button does nothing
};

// Control ids of the key-settings dialog's radio buttons.
struct KeySettingIds {
  int enterDefault = 1080, enterNext = 1081, enterConfirm = 1082;
  int gridAcross = 1172, gridDown = 1171;
  int lastRowNextColumn = 1083, lastRowFirstRow = 1084;
  int lastColumnNextRow = 1085, lastColumnFirstColumn = 1086;
};

// The radio ids of a key-settings dialog by groups a, c and d (b is always
// 1172 "→", 1171 "↓").
constexpr KeySettingIds KeyIds(int a1, int a2, int a3, int c1, int c2, int d1, int d2) {
  KeySettingIds ids;
  ids.enterDefault = a1, ids.enterNext = a2, ids.enterConfirm = a3;
  ids.lastRowNextColumn = c1, ids.lastRowFirstRow = c2;
  ids.lastColumnNextRow = d1, ids.lastColumnFirstColumn = d2;
  return ids;
}

// The dialog families, named by the first radio of group a; a program's
// constants name each group by its first radio, the others follow the
// family that first radio belongs to.
constexpr KeySettingIds kKeyIds1052 = KeyIds(1052, 1053, 1096, 1033, 1034, 1011, 1012);
constexpr KeySettingIds kKeyIds1094 = KeyIds(1094, 1095, 1096, 1033, 1034, 1011, 1012);
constexpr KeySettingIds kKeyIds1026 = KeyIds(1026, 1027, 1031, 1032, 1033, 1034, 1012);
constexpr KeySettingIds kKeyIds1059 = KeyIds(1059, 1060, 1031, 1032, 1033, 1034, 1012);
constexpr KeySettingIds kKeyIds1029 = KeyIds(1029, 1034, 1035, 1033, 1036, 1011, 1012);
// The column-entry grid of the density programs.
constexpr KeySettingIds kKeyIds1092 = KeyIds(1092, 1093, 1094, 1095, 1084, 1085, 1086);

// What a program's key-settings dialog shows of the three grid groups.
enum class KeyGridGroups {
  WithFormGrid,  // shown when the program's form holds a grid
  Shown,
  Hidden,        // only the first group (what Enter does in the form)
};

// A scratch section file of a program and whether the close deletes it.
struct ScratchFile {
  const char* name;  // "\B0000.tmp"
  bool deleteAtClose;
};

// The forms of OK.
enum class OkForm {
  GridWithPendingQuestion,  // zone, question 132, editing guard, writer, settings text "", save
  Grid,                     // zone, editing guard, writer, settings text "", save
  GridKeepSettingsText,     // zone, editing guard, writer, settings text as loaded, save
  GridNoSettings,           // zone, editing guard, writer only
  Monitoring,               // as Grid, settings text "%d,%d,%d" of check box 1079, 0, 0
  TableDriven,              // writer, settings text as the program keeps it, save
  TableDrivenNoSettings,    // writer only
};

struct ProgramInfo {
  const char* id = nullptr;  // set by the registration
  int edition = 2017;        // 2017 or 2026
  const char* title = "";    // window title
  bool sizeRule = false;     // false: the class library's default size
  double widthShare = 0;
  double heightShare = 0;
  int position = kNoPosition;  // x = y = position
  int helpDialog = 0;
  int keyDialog = 0;
  int graphDialog = 0;  // 0: the program has no graph-information dialog
  int keySettingsCommand = 32771;
  const char* version = nullptr;  // the about box's first line; nullptr: id + " Version1 R000"
  int helpCommand = ID_HELP_DIALOG;
  const char* helpMenuText = "操作＆ヘルプ(&H)";
  HelpDialogVariant help{};
  const char* keyCaption = "設定　入力キーに対する動作応答";
  KeySettingIds keyIds{};
  KeyGridGroups keyGridGroups = KeyGridGroups::WithFormGrid;
  bool keyStageNote = false;  // the note on the loading-stage grid
  std::vector<ScratchFile> scratchFiles{};
  std::optional<OkForm> okForm{};     // none: as the form's shape suggests
  const char* settingsKey = nullptr;  // the settings record's key; nullptr: the id

  std::string versionLine() const;           // the about box's first line
  std::vector<plat::MenuItem> menu() const;  // menu 128
  std::string documentString() const;        // string 128
};

// The facts of the registered programs.
std::vector<ProgramInfo> allPrograms();
const ProgramInfo* findProgram(std::string_view id);

// The accelerator table 128 (the same in every program).
const std::vector<plat::Accelerator>& acceleratorTable();

}  // namespace vemtra
