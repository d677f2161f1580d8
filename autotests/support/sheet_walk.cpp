#include "support/sheet_walk.h"

#include <algorithm>
#include <memory>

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

std::vector<fs::path> fixtureSheetsOf(const std::string& id) {
  std::vector<fs::path> paths;
  for (const auto& e : fs::recursive_directory_iterator(autotestsDir()))
    if (e.is_regular_file() && e.path().filename() == id + ".tmp") paths.push_back(e.path());
  std::sort(paths.begin(), paths.end());
  return paths;
}

bool pressFormOk(vemtra::CDataSheetApp& app) {
  if (app.running()) {
    vemtra::CDataSheetView& view = *app.view();
    for (const auto& c : view.controls())
      if (c->kind == plat::ControlKind::Button && c->text == "OK") {
        view.clickButton(c->id);
        break;
      }
  }
  return !app.running();
}

SheetRun startOnSheetAndOk(const vemtra::ProgramModule& module, const vemtra::ProgramInfo& info,
                           const BaseFolder& folder, const std::string& sheet, const std::string& parent,
                           const BeforeOk& before) {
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
    run.closed = pressFormOk(app);
    if (app.running()) app.CloseFrame();
  }
  for (const auto& m : drives->backend.messages) run.texts.push_back(m.text);
  run.sheet = readHostFile(drives->hostPath('C', sheetFile));
  return run;
}

}  // namespace testing_support
