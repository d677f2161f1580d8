// Cbrfd: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-mechanical/Cbrfd/cbrfd_tables.h"
#include "programs/lab-mechanical/Cbrfd/cbrfd_view.h"
#include "programs/lab-mechanical/Cbrfd/measurement_dlg.h"

// The help, key and graph dialogs are 131, 139 and 132, and there are three scratch files, each
// flagged true.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Cbrfd 現場CBR試験 Vemtra2026",
    .helpDialog = 131, .keyDialog = 139, .graphDialog = 132,
    .help = {.caption = "Cbrfd > ヘルプ", .listCombo = 1028},
    .keyCaption = "設定　入力キーに対する]動作応答",
    .keyIds = vemtra::kKeyIds1026, .keyGridGroups = vemtra::KeyGridGroups::Hidden,
    .scratchFiles = {{"\\A0000.tmp", true}, {"\\A0001.tmp", true}, {"\\A0002.tmp", true}},
    .okForm = vemtra::OkForm::TableDrivenNoSettings,
};

// Registers the program under the name Cbrfd with its string table, and with a factory that makes
// a new view on each call.
VEMTRA_REGISTER_PROGRAM(Cbrfd, kProgramFacts, vemtra::cbrfd::Strings(),
                        [] { return std::make_unique<vemtra::CCbrfdView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Cbrfd, [] {
  using namespace vemtra::cbrfd;
  // The sheet layout is the head templates, then the measurement dialog's section, then the
  // results, then the graph entry lines, in that order.
  return vemtra::LayoutLines({HeadTable().templates(), vemtra::CMeasurementDlg::SectionTable().templates(),
                              ResultTable().templates(), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});
