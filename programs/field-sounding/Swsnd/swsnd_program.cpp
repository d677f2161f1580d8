// Swsnd: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/field-sounding/Swsnd/swsnd_tables.h"
#include "programs/field-sounding/Swsnd/swsnd_view.h"

// Swsnd's facts: sizeRule with 0.86 of the width and height, graph dialog 131, one scratch file
// with the same name as kGraphScratchFile, and the grid form of OK.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "Swsnd スウェーデン Vemtra2017",
    .sizeRule = true, .widthShare = 0.86, .heightShare = 0.86,
    .helpDialog = 133, .keyDialog = 134, .graphDialog = 131,
    .help = {.caption = "Swsnd > 操作＆ヘルプ", .listCombo = 1002, .openButton = 1000},
    .keyIds = vemtra::kKeyIds1029, .keyGridGroups = vemtra::KeyGridGroups::Hidden,
    .scratchFiles = {{"\\A0001.tmp", true}},
    .okForm = vemtra::OkForm::Grid,
};

// Registers Swsnd with its facts, strings and a factory that makes a new CSwsndView on each call.
VEMTRA_REGISTER_PROGRAM(Swsnd, kProgramFacts, vemtra::swsnd::Strings(),
                        [] { return std::make_unique<vemtra::CSwsndView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Swsnd, [] {
  using namespace vemtra::swsnd;
  // The layout is the single sheet table followed by the graph entry lines.
  return vemtra::LayoutLines({vemtra::LayoutLines({&SheetTable()}), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});
