#pragma once
// The state of one run of a program: the folders found at start-up, the
// paths of the work files, the settings record's flags and text, the common
// dictionary's table and a few flags. One object holds it all; a run starts
// with it fresh (resetRunState). A program runs once per process; the
// scenario runner and the tests run many programs in one process and start
// each run afresh.
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace vemtra {

constexpr int kDictionaryLines = 200;  // slots 1 to 200 of the dictionary table hold lines

// The common dictionary file as it was read: every line, and whether the
// table holds it.
struct CommonDictionaryFile {
  bool loaded = false;
  std::string path;
  std::vector<std::string> lines;
  std::vector<bool> held;
};

struct DataSheetRead;

struct RunState {
  // ---- folders (folders.h) -------------------------------------------------
  std::string g_strEditionFolder;      // "\A2017" or "\A2026"
  std::string g_strDefaultBaseFolder;  // "\Brenhol\Vemtra2017" or "\Brenhol\Vemtra2026"
  std::string g_strLocationFile;       // "\Brenhol\Kesta2017.whr" or "\Brenhol\Kesta2026.whr"
  std::string g_strBaseFolder;         // "D:\Brenhol\Vemtra2017"
  std::string g_strWorkFolder;         // "D:\Brenhol\Vemtra2017\A2017"
  std::string g_strSoilMasterPath;     // base folder + "\Mst\Zbn.mst"
  std::string g_strStandardCodePath;   // base folder + "\VeskCode.ndx" (test-standard codes)
  int setUpPathsCalls = 0;             // calls of SetUpPaths

  // ---- paths of the work files (set by the view's start-up) ----------------
  std::string g_strProgramId;                          // the program's id
  std::string g_strDataSheetFileName;                  // "\<id>.tmp"
  std::string g_strDataSheetPath;                      // work folder + "\<id>.tmp"
  std::string g_strScratchFileName0 = "\\B0000.tmp";
  std::string g_strScratchFileName1 = "\\B0001.tmp";
  std::string g_strScratchPath0;                       // work folder + "\B0000.tmp"
  std::string g_strSiteInfoPath;                       // work folder + "\VeskSiti.tmp"
  std::string g_strRunMarkerPath;                      // work folder + "\VeskRun.tmp"
  std::string g_strSettingsFileName = "\\Vav.ndx";
  std::string g_strSettingsPath;                       // work folder + "\Vav.ndx"
  // The data sheet as its readers take it, read once (sheet_file_lines.h).
  std::shared_ptr<DataSheetRead> dataSheetRead;

  // ---- the settings record (settings_store.h) ------------------------------
  // Enter in the form: 0 the class library's handling, 1 next control, 2 swallowed.
  int g_nEnterKeyAction = 1;
  // Enter in a grid: 0 across, 1 down.
  int g_nGridEnterDirection = 1;
  // At a grid's bottom row: 0 go to the next column, 1 back to row 1.
  int g_nGridAtLastRow = 0;
  // At a grid's last column: 0 go to the next row, 1 back to column 1.
  int g_nGridAtLastColumn = 0;
  // The program's remembered values (everything after the first "$").
  std::string g_strSettingsText;

  // ---- the common dictionary (common_dictionary.h) -------------------------
  // Slots 1 to 200 hold the dictionary's lines in file order; slots 0 and
  // 201 stay empty.
  std::array<std::string, kDictionaryLines + 2> g_astrDictionary;
  // Number of slots in use (the last used slot).
  int g_nDictionaryLines = 0;
  CommonDictionaryFile commonDictionaryFile;

  // ---- flags -----------------------------------------------------------------
  // The keep-on-add flag that the grid's clear-fields operation reads.
  int g_bKeepOnAdd = 0;
  // The platform's cursor display counter (cursor_display.h).
  int g_nCursorCount = 0;
};

// The state of the run going on.
RunState& CurrentRun();

// Starts a fresh run: the work folder given up, every piece of the run's
// state as in a freshly started process.
void resetRunState();

}  // namespace vemtra
