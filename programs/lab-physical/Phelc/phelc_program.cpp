// Phelc: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-physical/Phelc/phelc_tables.h"
#include "programs/lab-physical/Phelc/phelc_view.h"

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Phelc_02 土懸濁液のpH試験、電気伝導度試験 Vemtra2026",
    .helpDialog = 131, .keyDialog = 132,
    .help = {.caption = "ヘルプ", .listCombo = 1064, .openButton = 1000},
    .okForm = vemtra::OkForm::TableDriven,
};

VEMTRA_REGISTER_PROGRAM(Phelc, kProgramFacts, vemtra::phelc::Strings(),
                        [] { return std::make_unique<vemtra::CPhelcView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Phelc, [] {
  using namespace vemtra::phelc;
  return vemtra::LayoutLines({vemtra::LayoutLines({&SheetTable()}), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});
