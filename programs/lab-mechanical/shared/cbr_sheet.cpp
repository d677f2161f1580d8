#include "programs/lab-mechanical/shared/cbr_sheet.h"

#include <algorithm>

#include "framework/datasheet/template_table.h"
#include "framework/text/text_helpers.h"
#include "platform/files/file_io.h"
#include "platform/ui/messages.h"

namespace vemtra {

bool SplitCbrSheet(SectionFiles& sections, const std::string& windowsPath, const CbrSheetRules& rules,
                   const std::function<void(const std::string& line)>& other) {
  sections.BeginSplit();
  const auto lines = plat::readBinaryLines(windowsPath, kMaxSheetLineBytes);
  if (!lines) return false;
  bool started = false;
  bool dropping = false;
  int dropped = 0;
  for (const std::string& line : *lines) {
    const std::string name = GetTextBetween(line, "<", ">");
    if (!started) {
      if (name != "試験情報") continue;
      started = true;
    }
    if (sections.FeedLine(line)) {
      dropping = false;
      continue;
    }
    if (name == rules.blockName) {
      dropping = true;
      ++dropped;
      continue;
    }
    if (dropping) {
      if (std::find(rules.resumeNames.begin(), rules.resumeNames.end(), name) == rules.resumeNames.end()) continue;
      dropping = false;
    }
    if (other) other(line);
  }
  sections.EndSplit();
  if (dropped > 0) {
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
    spec.summary.maxValues = 6;  // the first six values
    specs.push_back(spec);
  }
  SectionFileSpec graph{"\\A0000.tmp", {"グラフ DTD_version", "/試験情報"}};
  graph.bounds.startNameContained = true;
  graph.bounds.endLineIncluded = false;
  graph.summary.maxValues = 4;
  specs.push_back(graph);
  return specs;
}

}  // namespace vemtra
