// Trxcp: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-mechanical/Trxcp/specimen_tables.h"
#include "programs/lab-mechanical/Trxcp/trxcp_tables.h"
#include "programs/lab-mechanical/Trxcp/trxcp_view.h"

// The two scratch files are the specimen section and the graph section, the same files named by
// the specimen list profile and by GraphProfile.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "Trxcp 02-04 土の三軸圧縮試験[UU,CU,CUb,CD]XML / Vemtra2017",
    .helpDialog = 134, .keyDialog = 137, .graphDialog = 138,
    .version = "Trxcp Version6 .R000",
    .help = {.caption = "Trxcp > 操作＆ヘルプ"},
    .scratchFiles = {{"\\B0000.tmp", true}, {"\\B0001.tmp", true}},
    .okForm = vemtra::OkForm::TableDrivenNoSettings,
};

// Registers the program under Trxcp with its string table and a factory that makes a new view on
// each call.
VEMTRA_REGISTER_PROGRAM(Trxcp, kProgramFacts, vemtra::trxcp::Strings(),
                        [] { return std::make_unique<vemtra::CTrxcpView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Trxcp, [] {
  using namespace vemtra::trxcp;
  // Joins the sheet's own lines, one specimen block and the graph entry lines, in that order.
  return vemtra::LayoutLines({MainTable().templates(), SpecimenProfile().templates,
                              vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});
