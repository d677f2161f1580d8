// Lqplm: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-physical/Lqplm/lqplm_tables.h"
#include "programs/lab-physical/Lqplm/lqplm_view.h"

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Lqplm 土の液性限界塑性限界試験XML Vemtra2026",
    .sizeRule = true, .widthShare = 0.86, .heightShare = 0.86, .position = 10,
    .helpDialog = 130, .keyDialog = 131, .graphDialog = 138,
    .version = "Lqplm Version12 R000",
    .help = {.caption = "Lqplm > 操作＆ヘルプ", .openButton = 1000},
    .keyIds = vemtra::kKeyIds1094, .keyGridGroups = vemtra::KeyGridGroups::Shown,
    .okForm = vemtra::OkForm::GridKeepSettingsText,
};

VEMTRA_REGISTER_PROGRAM(Lqplm, kProgramFacts, vemtra::lqplm::Strings(), [] { return vemtra::lqplm::NewView(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Lqplm, [] {
  using namespace vemtra::lqplm;
  return vemtra::LayoutLines({vemtra::LayoutLines({&SheetTable()}), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});

// Trials are typed into their columns, with no key: two alike in a row may
// be the writer's.
VEMTRA_REGISTER_REPEATED_RECORDS(Lqplm, {{"液性限界試験", vemtra::lqplm::kLiquidTrials},
                                         {"塑性限界試験", vemtra::lqplm::kPlasticTrials}});

// The liquid-limit trials are written in the order of their number of
// drops.
VEMTRA_REGISTER_RECORD_KEYS(Lqplm, {{"液性限界試験", "落下回数"}});
