// Wsolc: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-physical/Wsolc/wsolc_tables.h"
#include "programs/lab-physical/Wsolc/wsolc_view.h"

// The window uses the size rule with 0.90 of width and height, and OK runs the table-driven form
// handling.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "Wsolc 土の水溶性成分試験 Vemtra2017",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.90, .position = 20,
    .helpDialog = 130, .keyDialog = 131,
    .help = {.caption = "Wsolc > 操作＆ヘルプ", .listCombo = 1064, .openButton = 1000},
    .keyCaption = "設定　入力キーに対する]動作応答",
    .okForm = vemtra::OkForm::TableDriven,
};

// Registers Wsolc with these facts and the framework strings; the factory returns a new
// CWsolcView.
VEMTRA_REGISTER_PROGRAM(Wsolc, kProgramFacts, vemtra::wsolc::Strings(),
                        [] { return std::make_unique<vemtra::CWsolcView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Wsolc, [] {
  using namespace vemtra::wsolc;
  // The sheet table's lines, followed by the templates of the graph entry lines.
  return vemtra::LayoutLines({vemtra::LayoutLines({&SheetTable()}), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});
