// Fncnt: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-physical/Fncnt/fncnt_tables.h"
#include "programs/lab-physical/Fncnt/fncnt_view.h"

// Fncnt's facts: help dialog 130 and key dialog 131. No graphDialog is set, and the OkForm kind is
// TableDriven.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "Fncnt 土の細粒分含有率試験XML Vemtra2017",
    .helpDialog = 130, .keyDialog = 131,
    .help = {.caption = "Fncnt > 操作案内", .listCombo = 1064, .openButton = 1000},
    .keyCaption = "設定　入力キーに対する]動作応答",
    .okForm = vemtra::OkForm::TableDriven,
};

// Registers Fncnt with a factory that makes a new CFncntView on each call.
VEMTRA_REGISTER_PROGRAM(Fncnt, kProgramFacts, vemtra::fncnt::Strings(),
                        [] { return std::make_unique<vemtra::CFncntView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Fncnt, [] {
  using namespace vemtra::fncnt;
  // A single table holds the whole sheet, and the shared graph entry lines follow it as a separate
  // group.
  return vemtra::LayoutLines({vemtra::LayoutLines({&SheetTable()}), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});
