// Trxun: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-mechanical/Trxun/trxun_tables.h"
#include "programs/lab-mechanical/Trxun/trxun_view.h"

// The program's facts: its title, a window of 90 percent of the width and height, the help, key
// and graph dialog ids, the help list's controls and one scratch file.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Trxun 不飽和土の三軸圧縮試験 Vemtra2026",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.90, .position = 20,
    .helpDialog = 131, .keyDialog = 137, .graphDialog = 132,
    .help = {.caption = "Trxun > 操作＆ヘルプ", .listCombo = 1010, .openButton = 1016, .trimmed = true},
    .keyStageNote = true,
    .scratchFiles = {{"\\B0000.tmp", true}},
};

// Registers the program with its strings and a factory that makes a new view on every call.
VEMTRA_REGISTER_PROGRAM(Trxun, kProgramFacts, vemtra::trxun::Strings(),
                        [] { return std::make_unique<vemtra::CTrxunView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Trxun, [] {
  using namespace vemtra::trxun;
  // The sheet's lines in order: header, specimen templates, trailer collected twice and the graph
  // entry lines.
  return vemtra::LayoutLines({HeaderTable().templates(), SpecimenTable().templates(), vemtra::CollectedTwice(TrailerTable()),
                              vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});
