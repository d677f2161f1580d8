// Wrtnt: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-physical/Wrtnt/specimen_method.h"
#include "programs/lab-physical/Wrtnt/wrtnt_tables.h"
#include "programs/lab-physical/Wrtnt/wrtnt_view.h"

// The three scratch file names match those that SectionSpecs assigns: B0000 for the graph, B0001
// for suction and B0002 for centrifuge.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "Wrtnt 土の保水性試験XML Vemtra2017",
    .sizeRule = true, .widthShare = 0.88, .heightShare = 0.86, .position = 20,
    .helpDialog = 130, .keyDialog = 134, .graphDialog = 131,
    .help = {.caption = "Wrtnt > 操作案内", .listCombo = 1056, .openButton = 1000},
    .scratchFiles = {{"\\B0000.tmp", true}, {"\\B0001.tmp", true}, {"\\B0002.tmp", true}},
    .okForm = vemtra::OkForm::Grid,
};

VEMTRA_REGISTER_PROGRAM(Wrtnt, kProgramFacts, vemtra::wrtnt::Strings(),
                        [] { return std::make_unique<vemtra::CWrtntView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Wrtnt, [] {
  using namespace vemtra::wrtnt;
  std::vector<std::string> lines = HeaderTable().templates();
  // Each method's block is its specimen templates with one stage block spliced in after template
  // stagesAfter. This is where AddSpecimenSection writes stages. Suction comes before centrifuge.
  for (const SpecimenMethod* method : {&SuctionMethod(), &CentrifugeMethod()}) {
    std::vector<std::string> specimen = method->specimenTable.templates();
    const std::vector<std::string>& stage = method->stageTable.templates();
    specimen.insert(specimen.begin() + method->stagesAfter + 1, stage.begin(), stage.end());
    lines.insert(lines.end(), specimen.begin(), specimen.end());
  }
  // The sheet order is header and specimens, the literal 試験結果 opening line, one point block, the
  // graph entry's lines, then the tail that closes 試験結果 and 試験情報.
  return vemtra::LayoutLines({lines, {"<試験結果>"}, PointTable().templates(),
                              vemtra::TemplatesOf(vemtra::GraphEntryLines()), TailTable().templates()});
});
