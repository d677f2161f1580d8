// A block's closing line lost, replaced by that of the block around it or
// of a block not open, or swapped with the closing line after it, in every
// program's fullest fixture sheet and in that sheet cut to one
// record of each repeated group (where no other block of the name shows
// where a block ends): the damage is told once, and OK writes the bytes the
// plain OK writes on the sheet before the damage: whole, every value where
// it was and none made up, so that it loads quietly and saves again as the
// same bytes. Each dialog the form opens, OKed as it opened, then the
// form's OK, writes what it writes on the sheet before the damage.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/app/data_sheet_app.h"
#include "framework/app/program_registry.h"
#include "framework/app/program_table.h"
#include "platform/text/cp932.h"
#include "support/sheet_walk.h"
#include "support/test_support.h"
#include "tools/screenshots/tour_buttons.h"

using namespace vemtra;
namespace fs = std::filesystem;

namespace {

using testing_support::firstDifference;
using testing_support::linesOf;
using testing_support::readHostFile;
using testing_support::SheetRun;

using Block = testing_support::SheetBlock;
using testing_support::blocksOf;

std::string Joined(const std::vector<std::string>& lines) { return testing_support::joinedLines(lines); }

// The sheet with only the first of blocks of one name in a row in the same
// block around them: one record of each repeated group.
std::string OneRecordOfEach(const std::vector<std::string>& lines) {
  std::vector<bool> cut(lines.size(), false);
  const std::vector<Block> blocks = blocksOf(lines);
  for (size_t b = 1; b < blocks.size(); ++b) {
    // A whole block right after a whole one of its name.
    const auto before = std::find_if(blocks.begin(), blocks.begin() + static_cast<std::ptrdiff_t>(b),
                                     [&](const Block& a) { return a.close && a.close + 1 == blocks[b].open; });
    if (before == blocks.begin() + static_cast<std::ptrdiff_t>(b) || before->element != blocks[b].element ||
        !blocks[b].close)
      continue;
    std::fill(cut.begin() + static_cast<std::ptrdiff_t>(blocks[b].open),
              cut.begin() + static_cast<std::ptrdiff_t>(blocks[b].close) + 1, true);
  }
  std::vector<std::string> kept;
  for (size_t i = 0; i < lines.size(); ++i)
    if (!cut[i]) kept.push_back(lines[i]);
  return Joined(kept);
}

struct Subject {
  const ProgramModule* module;
  ProgramInfo info;
  testing_support::BaseFolder folder;
  std::string what;
  std::string bytes;
  SheetRun plain;  // OK on the sheet as it is
};

// Each program's largest fixture sheet that OK saves with no damage told,
// and that sheet cut to one record of each group where OK saves it so.
std::vector<Subject> Subjects() {
  std::vector<Subject> subjects;
  for (const ProgramInfo& info : allPrograms()) {
    const ProgramModule* module = findModule(info.id);
    if (!module) continue;
    for (const fs::path& path : testing_support::fixtureSheetsLargestFirst(info.id)) {
      const auto folder = testing_support::baseFolderFiles(path);
      const std::string full = readHostFile(path.string());
      const SheetRun plain = testing_support::startOnSheetAndOk(*module, info, folder, full, "/dev/shm");
      if (!plain.closed || plain.damageTold > 0) continue;  // a fixture damaged or refused on purpose
      subjects.push_back({module, info, folder, "full", full, plain});
      const std::string one = OneRecordOfEach(linesOf(full));
      if (one != full) {
        const SheetRun run = testing_support::startOnSheetAndOk(*module, info, folder, one, "/dev/shm");
        if (run.closed && run.damageTold == 0) subjects.push_back({module, info, folder, "one record", one, run});
      }
      break;
    }
  }
  return subjects;
}

// A click on a button of the form.
void Press(CDataSheetApp& app, int id) {
  plat::Window& form = *app.view();
  if (const plat::Control* c = form.find(id); !c || !c->visible || !c->enabled) return;
  form.setFocus(id);
  form.clickButton(id);
}

// The buttons of the form that open a dialog (the tour's buttons, each
// pressed on a start of its own, its dialog cancelled).
std::vector<int> DialogOpeners(const Subject& s) {
  std::vector<int> buttons, openers;
  testing_support::startOnSheetAndOk(*s.module, s.info, s.folder, s.bytes, "/dev/shm",
                                     [&buttons](CDataSheetApp& app, plat::HeadlessBackend&) {
                                       buttons = TourButtons(*app.view());
                                     });
  for (int id : buttons) {
    bool shown = false;
    testing_support::startOnSheetAndOk(
        *s.module, s.info, s.folder, s.bytes, "/dev/shm", [id, &shown](CDataSheetApp& app, plat::HeadlessBackend& b) {
          b.setPump([&b, &shown](const std::function<bool()>&) {
            shown = true;
            b.top()->notify(plat::IDCANCEL, plat::Notify::Click);
          });
          Press(app, id);
          b.setPump({});
        });
    if (shown) openers.push_back(id);
  }
  return openers;
}

// The dialog the button opens, OKed as it opened (a dialog it opens in
// turn cancelled).
testing_support::BeforeOk DialogOk(int opener) {
  return [opener](CDataSheetApp& app, plat::HeadlessBackend& b) {
    int depth = 0;
    b.setPump([&b, &depth](const std::function<bool()>& done) {
      plat::Window& dlg = *b.top();
      if (++depth == 1)
        for (const auto& c : dlg.controls())
          if (c->kind == plat::ControlKind::Button && (c->id == plat::IDOK || c->text == "OK")) {
            dlg.clickButton(c->id);
            break;
          }
      if (!done()) dlg.notify(plat::IDCANCEL, plat::Notify::Click);
      --depth;
    });
    Press(app, opener);
    b.setPump({});
  };
}

TEST(LostClosingLine, OkWritesWhatThePlainOkWrites) {
  const auto start = std::chrono::steady_clock::now();
  std::set<std::string> programs;
  int variants = 0, dialogRuns = 0;
  for (const Subject& s : Subjects()) {
    programs.insert(s.info.id);
    const std::vector<std::string> lines = linesOf(s.bytes);
    // Each kind of block (its element in the block around it) once.
    std::set<std::pair<std::string, std::string>> seen;
    std::vector<std::pair<std::string, std::string>> damaged;  // what was done, the sheet
    const std::vector<Block> blocks = blocksOf(lines);
    for (const Block& b : blocks) {
      if (!b.close || !seen.insert({b.outer, b.element}).second) continue;
      const std::string where = " line " + std::to_string(b.close + 1) + " " + plat::decodeCp932(b.element);
      std::vector<std::string> changed = lines;
      changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(b.close));
      damaged.emplace_back("without" + where, Joined(changed));
      if (b.outer.empty()) continue;
      changed = lines;
      changed[b.close] = "</" + b.outer + ">\r\n";
      damaged.emplace_back("outer's closing line in" + where, Joined(changed));
      // The closing line of a block closed before this one opened.
      const auto closed = std::find_if(blocks.begin(), blocks.end(), [&](const Block& a) {
        return a.close && a.close < b.open && a.element != b.element && a.element != b.outer;
      });
      if (closed != blocks.end()) {
        changed = lines;
        changed[b.close] = "</" + closed->element + ">\r\n";
        damaged.emplace_back("closing line of " + plat::decodeCp932(closed->element) + " in" + where, Joined(changed));
      }
      // Swapped with the outer block's closing line right after it.
      if (b.close + 1 < lines.size() && lines[b.close + 1] == "</" + b.outer + ">\r\n") {
        changed = lines;
        std::swap(changed[b.close], changed[b.close + 1]);
        damaged.emplace_back("swapped with the next line:" + where, Joined(changed));
      }
    }
    // Each dialog's unchanged OK writes on the damaged sheet what it
    // writes on the whole one.
    std::vector<std::pair<int, std::string>> dialogs;  // opener, the sheet its OK writes
    for (int opener : DialogOpeners(s)) {
      const SheetRun run =
          testing_support::startOnSheetAndOk(*s.module, s.info, s.folder, s.bytes, "/dev/shm", DialogOk(opener));
      if (run.closed) dialogs.emplace_back(opener, run.sheet);
    }
    for (const auto& [what, bytes] : damaged) {
      ++variants;
      const SheetRun run = testing_support::startOnSheetAndOk(*s.module, s.info, s.folder, bytes, "/dev/shm");
      const std::string subject = std::string(s.info.id) + " " + s.what + ", " + what;
      EXPECT_EQ(run.damageTold, 1) << subject;
      EXPECT_TRUE(run.closed) << subject;
      EXPECT_TRUE(run.sheet == s.plain.sheet)
          << subject << ": " << firstDifference(s.plain.sheet, run.sheet, "plain OK", "OK on the damaged sheet");
      for (const auto& [opener, sheet] : dialogs) {
        ++dialogRuns;
        const SheetRun viaDialog =
            testing_support::startOnSheetAndOk(*s.module, s.info, s.folder, bytes, "/dev/shm", DialogOk(opener));
        EXPECT_TRUE(viaDialog.sheet == sheet)
            << subject << ", the unchanged OK of the dialog of button " << opener << ": "
            << firstDifference(sheet, viaDialog.sheet, "on the whole sheet", "on the damaged sheet");
      }
    }
  }
  EXPECT_EQ(programs.size(), testing_support::programFolderIds().size());
  EXPECT_GT(variants, 1000);
  EXPECT_GT(dialogRuns, 1000);
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  RecordProperty("seconds", std::to_string(seconds));
}

}  // namespace
