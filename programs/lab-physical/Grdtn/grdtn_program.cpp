// Grdtn: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-physical/Grdtn/grading_curve_dlg.h"
#include "programs/lab-physical/Grdtn/grdtn_tables.h"
#include "programs/lab-physical/Grdtn/grdtn_view.h"
#include "programs/lab-physical/Grdtn/passing_fraction_dlg.h"
#include "programs/lab-physical/Grdtn/sieve_analysis_dlg.h"

// The third scratch file, "\A0003.tmp", is the curve section that CGradingCurveDlg edits. The
// graph button of that dialog opens dialog 137 through program_.graphDialog.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Grdtn 土の粒度試験XML Vemtra2026",
    .helpDialog = 133, .keyDialog = 132, .graphDialog = 137,
    .help = {.caption = "Grdtn > 操作＆ヘルプ"},
    .scratchFiles = {{"\\A0001.tmp", true}, {"\\A0002.tmp", true}, {"\\A0003.tmp", true}},
    .okForm = vemtra::OkForm::TableDrivenNoSettings,
};

// Each call of the factory makes a fresh CGrdtnView. The program shares grdtn::Strings() with the
// registry.
VEMTRA_REGISTER_PROGRAM(Grdtn, kProgramFacts, vemtra::grdtn::Strings(),
                        [] { return std::make_unique<vemtra::CGrdtnView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Grdtn, [] {
  using namespace vemtra::grdtn;
  // The four tables are laid out in this order: sieve analysis, passing fraction, curve section,
  // trailer. This gives one record of each.
  return vemtra::LayoutLines({&SieveAnalysisTable(), &PassingFractionTable(), &CurveTable(), &TrailerTable()});
});
