#include "support/sheet_walk.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "framework/datasheet/sheet_lines.h"
#include "framework/text/text_helpers.h"
#include "platform/text/cp932.h"
#include "support/test_support.h"

namespace testing_support {

namespace fs = std::filesystem;

BaseFolder baseFolderFiles(const fs::path& sheet) {
  BaseFolder files;
  const fs::path base = sheet.parent_path().parent_path();
  for (const auto& e : fs::recursive_directory_iterator(base))
    if (e.is_regular_file() && e.path() != sheet)
      files.emplace_back(fs::relative(e.path(), base).generic_string(), readHostFile(e.path().string()));
  return files;
}

bool walkAll() {
  const char* all = std::getenv("VEMTRA_WALK_ALL");
  return all && std::string_view(all) == "1";
}

std::vector<fs::path> fixtureSheetsOf(const std::string& id) {
  std::vector<fs::path> paths;
  for (const auto& e : fs::recursive_directory_iterator(autotestsDir()))
    if (e.is_regular_file() && e.path().filename() == id + ".tmp") paths.push_back(e.path());
  std::sort(paths.begin(), paths.end());
  return paths;
}

namespace {

bool pressFormButton(vemtra::CDataSheetApp& app, const std::set<std::string>& captions) {
  if (app.running()) {
    vemtra::CDataSheetView& view = *app.view();
    for (const auto& c : view.controls())
      if (c->kind == plat::ControlKind::Button && captions.contains(c->text)) {
        view.clickButton(c->id);
        break;
      }
  }
  return !app.running();
}

}  // namespace

bool pressFormOk(vemtra::CDataSheetApp& app) { return pressFormButton(app, {"OK"}); }

bool pressFormCancel(vemtra::CDataSheetApp& app) { return pressFormButton(app, {"ｷｬﾝｾﾙ", "キャンセル"}); }

namespace {

SheetRun startOnSheetAndEnd(const vemtra::ProgramModule& module, const vemtra::ProgramInfo& info,
                            const BaseFolder& folder, const std::string& sheet, const std::string& parent,
                            const BeforeOk& before, bool ok) {
  const std::string year = std::to_string(info.edition);
  const std::string base = "Brenhol/Vemtra" + year + "/";
  const std::string sheetFile = base + "A" + year + "/" + info.id + ".tmp";
  const auto drives = parent.empty() ? std::make_unique<TempDrives>() : std::make_unique<TempDrives>(parent);
  for (const auto& [path, bytes] : folder) drives->writeBytes('C', base + path, bytes);
  drives->writeBytes('C', sheetFile, sheet);
  SheetRun run;
  {
    vemtra::CDataSheetApp app(module);
    app.InitInstance();
    for (const auto& m : drives->backend.messages) run.damageTold += m.number == 4049 ? 1 : 0;
    if (before && app.running()) before(app, drives->backend);
    run.closed = ok ? pressFormOk(app) : pressFormCancel(app);
    if (app.running()) app.CloseFrame();
  }
  for (const auto& m : drives->backend.messages) run.texts.push_back(m.text);
  run.sheet = readHostFile(drives->hostPath('C', sheetFile));
  return run;
}

}  // namespace

SheetRun startOnSheetAndOk(const vemtra::ProgramModule& module, const vemtra::ProgramInfo& info,
                           const BaseFolder& folder, const std::string& sheet, const std::string& parent,
                           const BeforeOk& before) {
  return startOnSheetAndEnd(module, info, folder, sheet, parent, before, true);
}

SheetRun startOnSheetAndCancel(const vemtra::ProgramModule& module, const vemtra::ProgramInfo& info,
                               const BaseFolder& folder, const std::string& sheet, const std::string& parent) {
  return startOnSheetAndEnd(module, info, folder, sheet, parent, {}, false);
}

std::string joinedLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& l : lines) bytes += l;
  return bytes;
}

std::vector<SheetBlock> blocksOf(const std::vector<std::string>& lines) {
  std::vector<SheetBlock> blocks;
  std::vector<size_t> open;  // indexes into blocks
  bool started = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const vemtra::LineTag tag = vemtra::LineTagOf(lines[i]);
    started = started || (tag.kind == vemtra::LineTag::Kind::Opening && plat::decodeCp932(tag.element) == "試験情報");
    if (!started) continue;
    if (tag.kind == vemtra::LineTag::Kind::Opening) {
      blocks.push_back({i, 0, std::string(tag.element), open.empty() ? "" : blocks[open.back()].element});
      open.push_back(blocks.size() - 1);
    } else if (tag.kind == vemtra::LineTag::Kind::Closing && !open.empty() &&
               blocks[open.back()].element == tag.element) {
      blocks[open.back()].close = i;
      open.pop_back();
    }
  }
  return blocks;
}

std::vector<fs::path> fixtureSheetsLargestFirst(const std::string& id, bool atStart) {
  const std::string marker = plat::encodeCp932(atStart ? "<試験情報>\r\n" : "<試験情報>");
  std::vector<std::pair<size_t, fs::path>> sized;
  for (const fs::path& path : fixtureSheetsOf(id)) {
    const std::string b = readHostFile(path.string());
    if (atStart ? b.starts_with(marker) : b.find(marker) != std::string::npos) sized.emplace_back(b.size(), path);
  }
  std::stable_sort(sized.begin(), sized.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<fs::path> paths;
  for (auto& entry : sized) paths.push_back(std::move(entry.second));
  return paths;
}

std::vector<WholeFixture> largestWholeFixtures(const std::string& parent) {
  std::vector<WholeFixture> fixtures;
  for (const vemtra::ProgramInfo& info : vemtra::allPrograms()) {
    const vemtra::ProgramModule* module = vemtra::findModule(info.id);
    if (!module) continue;
    for (const fs::path& path : fixtureSheetsLargestFirst(info.id, true)) {
      WholeFixture f{module, info, baseFolderFiles(path), readHostFile(path.string()), {}, {}};
      f.whole = startOnSheetAndOk(*module, info, f.folder, f.bytes, parent);
      // A fixture damaged, refused or told on purpose.
      if (!f.whole.closed || !f.whole.texts.empty()) continue;
      f.fresh = startOnSheetAndOk(*module, info, f.folder, "", parent);
      fixtures.push_back(std::move(f));
      break;
    }
  }
  return fixtures;
}

std::set<std::string> valueLinesOf(const std::string& bytes) {
  std::set<std::string> values;
  for (const std::string& line : linesOf(bytes)) {
    std::string text = plat::decodeCp932(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (text.find("</") != std::string::npos && !vemtra::TextBetween(text, ">", "<").empty()) values.insert(text);
  }
  return values;
}

}  // namespace testing_support
