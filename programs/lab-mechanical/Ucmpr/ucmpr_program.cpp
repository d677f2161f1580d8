// Ucmpr: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-mechanical/Ucmpr/ucmpr_tables.h"
#include "programs/lab-mechanical/Ucmpr/ucmpr_view.h"

// The graph dialog id 138 matches the resource id in GraphDialogProfile(); the help, key and graph
// dialogs are named by id.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "Ucmpr 土の一軸圧縮試験XML Vemtra2017",
    .sizeRule = true, .widthShare = 0.88, .heightShare = 0.84, .position = 20,
    .helpDialog = 130, .keyDialog = 133, .graphDialog = 138,
    .help = {.caption = "Ucmpr > 操作＆ヘルプ"},
    .keyIds = vemtra::kKeyIds1026, .keyGridGroups = vemtra::KeyGridGroups::Shown,
};

// The factory builds a fresh CUcmprView on each call, and the program's string table is registered
// with it.
VEMTRA_REGISTER_PROGRAM(Ucmpr, kProgramFacts, vemtra::ucmpr::Strings(),
                        [] { return std::make_unique<vemtra::CUcmprView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Ucmpr, [] {
  using namespace vemtra::ucmpr;
  // The tables are listed in the order the sheet is written: head, specimen blocks, tail.
  return vemtra::LayoutLines({&HeadTable(), &SpecimenTable(), &TailTable()});
});
