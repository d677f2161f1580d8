/*
 * Splits a CBR sheet into its scratch sections and describes those sections: one file per held
 * block of the repeated name, taken in turn, then the graph section. SplitCbrSheet sets where the
 * split starts and which form lines end a dropped block, splits, then warns once about the blocks
 * it could not hold.
 */
#include "programs/lab-mechanical/shared/cbr_sheet.h"

#include "platform/ui/messages.h"

namespace vemtra {

bool SplitCbrSheet(SectionFiles& sections, const std::string& windowsPath, const CbrSheetRules& rules,
                   const std::function<void(const std::string& line)>& other) {
  // Both rules must be set before SplitSheet runs, since the split applies them as it reads.
  sections.StartAt("試験情報");
  sections.DropSurplusBlocks(rules.resumeNames);
  if (!sections.SplitSheet(windowsPath, other)) return false;
  // With blocksHeld 3 and 2 dropped, the message counts 5 blocks and says nothing after the 3rd is
  // read.
  if (const int dropped = sections.Surplus(); dropped > 0) {
    const std::string held = std::to_string(rules.blocksHeld);
    plat::messageBoxText("このデータシートには<" + rules.blockName + ">が" + std::to_string(rules.blocksHeld + dropped) +
                         "つあります.\n" + held + "つ目より後は読み込めません（OK で保存すると失われます）.");
  }
  return true;
}

std::vector<SectionFileSpec> CbrSectionSpecs(const CbrSheetRules& rules,
                                             const std::function<std::string(int)>& fileName) {
  std::vector<SectionFileSpec> specs;
  for (int n = 1; n <= rules.blocksHeld; ++n) {
    SectionFileSpec spec{fileName(n), {rules.blockName, "/" + rules.blockName}};
    spec.bounds.inTurn = true;
    // A block without its end line ends where the form's lines go on.
    spec.bounds.fallbackEndNames = rules.resumeNames;
    spec.summary.maxValues = 6;  // the first six values
    specs.push_back(spec);
  }
  // The graph section starts at a line containing its name and stops before the "/試験情報" line,
  // which stays with the form.
  SectionFileSpec graph{"\\A0000.tmp", {"グラフ DTD_version", "/試験情報"}};
  graph.bounds.startNameContained = true;
  graph.bounds.endLineIncluded = false;
  graph.summary.maxValues = 4;
  specs.push_back(graph);
  return specs;
}

}  // namespace vemtra
