// Smpec: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/field-groundwater/Smpec/smpec_tables.h"
#include "programs/field-groundwater/Smpec/smpec_view.h"

// The four scratch files carry the same names as the section files given in Sections(), so a
// change to a section's file name has to be made here as well.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "Smpec (02) 環境化学分析のためのサンプリングの記録_土_地下水 Vemtra2017",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.90, .position = 20,
    .helpDialog = 130, .keyDialog = 138,
    .help = {.caption = "Smpec(02) > 操作＆ヘルプ", .listCombo = 1026, .openButton = 1034},
    .keyCaption = "設定  入力キーに対する動作応答",
    .keyIds = vemtra::kKeyIds1059, .keyGridGroups = vemtra::KeyGridGroups::Hidden,
    .scratchFiles = {{"\\B0001.tmp", true}, {"\\B0002.tmp", true}, {"\\B0003.tmp", true}, {"\\B0004.tmp", true}},
};

// The factory makes CSmpecView rather than the plain sampling-record view, because this program
// keeps its sampling record in section files.
VEMTRA_REGISTER_PROGRAM(Smpec, kProgramFacts, vemtra::smpec::Strings(),
                        [] { return std::make_unique<vemtra::CSmpecView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Smpec, [] {
  using namespace vemtra::smpec;
  // The header's lines come first, then each section's lines in Sections() order, then the trailer
  // as its own group; WriteDataSheet joins them on OK in the same order.
  std::vector<std::string> lines = HeaderTable().templates();
  for (const Section& section : Sections()) {
    const std::vector<std::string> rows = vemtra::SamplingSectionLines(section.dialog);
    lines.insert(lines.end(), rows.begin(), rows.end());
  }
  return vemtra::LayoutLines({lines, TrailerTable().templates()});
});
