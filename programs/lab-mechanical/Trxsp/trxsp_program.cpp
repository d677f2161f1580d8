// Trxsp: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-mechanical/Trxsp/trxsp_tables.h"
#include "programs/lab-mechanical/shared/specimen_prep_view.h"

// Each window share of 0.90 is a fraction of the screen, so the window opens at 90% of the
// screen's width and height; help uses dialog 130 with its list combo 1010, and the key dialog is
// 134.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Trxsp 土の三軸試験の供試体作成・設置XML Vemtra2026",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.90, .position = 20,
    .helpDialog = 130, .keyDialog = 134,
    .help = {.caption = "Trxsp > 操作案内", .listCombo = 1010},
    .okForm = vemtra::OkForm::GridNoSettings,
};

// Trxsp has no view class of its own: the family view is built straight from Trxsp's spec, so all
// its behaviour comes from the settings in trxsp_tables.cpp.
VEMTRA_REGISTER_PROGRAM(Trxsp, kProgramFacts, vemtra::trxsp::Strings(),
                        [] { return std::make_unique<vemtra::CSpecimenPrepView>(vemtra::trxsp::Spec()); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Trxsp, [] {
  // The layout is the spec's sheet table followed by the templates of the graph-entry lines, in
  // that order.
  return vemtra::LayoutLines({vemtra::LayoutLines({vemtra::trxsp::Spec().table}), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});
