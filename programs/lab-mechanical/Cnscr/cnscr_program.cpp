// Cnscr: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-mechanical/Cnscr/cnscr_tables.h"
#include "programs/lab-mechanical/Cnscr/cnscr_view.h"

// The program's facts: edition, title, the resource numbers of the help, key and graph-information
// dialogs, the help window's caption and controls, the graph section's scratch file and the
// table-driven OK form without settings.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "Cnscr 土の定ひずみ速度載荷による圧密試験 Vemtra2017",
    .helpDialog = 132, .keyDialog = 133, .graphDialog = 130,
    .help = {.caption = "Cnscr > 操作案内", .listCombo = 1064, .openButton = 1000},
    .keyCaption = "設定　入力キーに対する]動作応答",
    .scratchFiles = {{"\\A0000.tmp", true}},
    .okForm = vemtra::OkForm::TableDrivenNoSettings,
};

// Registers Cnscr with its facts, its string table and a factory that makes a new CCnscrView on
// each call.
VEMTRA_REGISTER_PROGRAM(Cnscr, kProgramFacts, vemtra::cnscr::Strings(),
                        [] { return std::make_unique<vemtra::CCnscrView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Cnscr, [] {
  using namespace vemtra::cnscr;
  // Header templates, then the graph entry lines, then trailer templates: the same order in which
  // WriteDataSheet writes the header, the held graph section and the trailer.
  return vemtra::LayoutLines({HeaderTable().templates(), vemtra::TemplatesOf(vemtra::GraphEntryLines()),
                              TrailerTable().templates()});
});
