// Cnsil: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-mechanical/Cnsil/cnsil_tables.h"
#include "programs/lab-mechanical/Cnsil/cnsil_view.h"

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Cnsil 土の段階載荷による圧密試験XML Vemtra2026",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.90, .position = 20,
    .helpDialog = 130, .keyDialog = 133, .graphDialog = 138,
    .help = {.caption = "Cnsil > 操作＆ヘルプ"},
    .scratchFiles = {{"\\A0000.tmp", false}},
};

VEMTRA_REGISTER_PROGRAM(Cnsil, kProgramFacts, vemtra::cnsil::Strings(),
                        [] { return std::make_unique<vemtra::CCnsilView>(); });

// The sheet the program writes, one record of each group: a stage's
// readings in the place of its reading line.
VEMTRA_REGISTER_SHEET_LAYOUT(Cnsil, [] {
  using namespace vemtra::cnsil;
  return vemtra::LayoutLines({HeaderTable().templates(),
                              vemtra::InPlaceOf(StageTable().templates(), "圧密量測定", ReadingTable().templates()),
                              vemtra::TemplatesOf(vemtra::GraphEntryLines()), TrailerTable().templates()});
});

// The stages are written in the order of their number.
VEMTRA_REGISTER_RECORD_KEYS(Cnsil, {{"載荷", "載荷段階"}});
