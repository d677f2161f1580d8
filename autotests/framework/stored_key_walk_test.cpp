// A stored key typed shows that record, whatever was shown before. Every
// program, started on its fullest fixture sheet that starts quietly: in
// every keyed grid of the form and of each dialog the form reaches, a
// person clicks one stored record, then another, types the first one's key
// into the key field and leaves it: the entry fields show what a click on
// that record shows, and no message is told. A second run clicks the same
// records and then the first one again, typing nothing; both runs OK each
// dialog (and the dialogs it opens) and then the form, and write the same
// sheet, told the same messages.
//
// Which buttons open a dialog is found first, in a run of its own (every
// push button of the form and of each dialog pressed, a stored record of
// each grid shown before each), as the look-only walk finds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/app/data_sheet_app.h"
#include "framework/app/program_registry.h"
#include "framework/app/program_table.h"
#include "framework/grid/list_grid.h"
#include "framework/text/text_helpers.h"
#include "support/sheet_walk.h"
#include "support/person_hand.h"
#include "support/test_support.h"
#include "tools/screenshots/tour_buttons.h"

using namespace vemtra;
namespace fs = std::filesystem;

namespace {

using testing_support::EscapeBackend;
using testing_support::readHostFile;


using testing_support::shownToPerson;

bool Typable(const plat::Control* c) {
  return c && shownToPerson(*c) &&
         ((c->kind == plat::ControlKind::Edit && !c->readOnly) ||
          (c->kind == plat::ControlKind::Combo && c->comboStyle != plat::ComboStyle::DropDownList));
}

int ButtonCaptioned(const plat::Window& w, const char* caption) {
  for (const auto& c : w.controls())
    if (c->kind == plat::ControlKind::Button && c->text == caption) return c->id;
  return 0;
}

// The key fields of a grid a person types a key into (none: not walked).
std::vector<int> KeyControls(const CListGrid& g) {
  const GridProfile& p = g.profile();
  std::vector<int> ids;
  switch (p.keyKind) {
    case KeyKind::None:
    case KeyKind::Computed: return {};  // no key field of its own
    case KeyKind::IntegerPair: ids = {p.column(p.keyField2).controlId, p.column(p.keyField).controlId}; break;
    default: ids = {p.column(p.keyField).controlId}; break;
  }
  for (int id : ids)
    if (!Typable(g.holder().find(id))) return {};
  return ids;
}

// Two keys name different records: as texts, and as numbers where both are.
bool OtherKey(const std::string& a, const std::string& b) {
  if (a == b) return false;
  if (StartsLikeNumber(a) && StartsLikeNumber(b)) return std::abs(std::atof(a.c_str()) - std::atof(b.c_str())) > 1e-6;
  return true;
}

struct Walked {
  std::vector<std::string> failures;
  int grids = 0;  // keyed grids walked
};

class ProgramRun {
public:
  ProgramRun(const ProgramModule& module, const ProgramInfo& info, const fs::path& sheet) : module_(module), info_(info) {
    plat::Backend::setCurrent(&backend_);
    const std::string base = "Brenhol/Vemtra" + std::to_string(info.edition) + "/";
    for (const auto& [path, bytes] : testing_support::baseFolderFiles(sheet)) drives_.writeBytes('C', base + path, bytes);
    drives_.writeBytes('C', base + "A" + std::to_string(info.edition) + "/" + info.id + ".tmp",
                       readHostFile(sheet.string()));
  }
  ~ProgramRun() {
    if (app_ && app_->running()) app_->CloseFrame();
    app_.reset();
  }

  bool Start() {
    app_ = std::make_unique<CDataSheetApp>(module_);
    return app_->InitInstance() && app_->running();
  }
  CDataSheetApp& app() { return *app_; }
  EscapeBackend& backend() { return backend_; }
  std::string Sheet() const {
    const std::string year = std::to_string(info_.edition);
    return readHostFile(drives_.hostPath('C', "Brenhol/Vemtra" + year + "/A" + year + "/" + info_.id + ".tmp"));
  }
  std::string Told(size_t from = 0) const {
    std::string out;
    for (size_t i = from; i < backend_.messages.size(); ++i)
      out += " [" + std::to_string(backend_.messages[i].number) + " " + backend_.messages[i].text + "]";
    return out;
  }

  void Click(plat::Window& w, int id) { testing_support::clickAsPerson(backend_, w, id); }

  // A click on a cell (0-based), as the scenario runner's `cell ... click`.
  void ClickCell(plat::Window& w, int id, int row, int col) {
    testing_support::clickCellAsPerson(backend_, w, id, row, col);
  }

  // A click on record `record` of grid `g`, as a person clicks its row (its
  // first cell) or its column (the first field row).
  void ClickRecord(CListGrid& g, int record) {
    if (g.rowShape()) ClickCell(g.holder(), g.profile().listId, record - 1, 0);
    else ClickCell(g.holder(), g.profile().listId, 0, record - 1);
  }

  // The texts of a grid's entry fields.
  static std::map<int, std::string> Fields(const CListGrid& g) {
    std::map<int, std::string> out;
    for (const GridColumnDef& c : g.profile().columns)
      if (c.controlId > 0) out[c.controlId] = g.holder().getText(c.controlId);
    return out;
  }

  // Each keyed grid of the window with two records of different keys:
  // record B clicked (what it shows noted), then record A, then (typing)
  // B's key typed into the key field and left.
  void WalkGrids(plat::Window& w, bool typing, Walked& out) {
    for (CListGrid* g : CListGrid::GridsOf(w)) {
      const std::vector<int> keys = KeyControls(*g);
      const plat::Control* list = w.find(g->profile().listId);
      if (keys.empty() || !list || !shownToPerson(*list)) continue;
      const int keyField = g->profile().keyField;
      int a = 0, b = 0;
      const int last = std::min(g->LastUsedRecord(), g->profile().records);
      for (int r = 1; r <= last && !b; ++r) {
        const std::string key = g->Field(r, keyField);
        if (!g->IsRecordUsed(r) || key.empty()) continue;
        if (!a) a = r;
        else if (OtherKey(g->Field(a, keyField), key)) b = r;
      }
      if (!b) continue;
      const std::string where = std::string(info_.id) + " window " + std::to_string(w.resourceId()) + " (" + w.caption +
                                ") grid " + std::to_string(g->profile().listId) + ": record " + std::to_string(a) +
                                " clicked, the key of record " + std::to_string(b) + " typed";
      ++out.grids;
      const size_t told = backend_.messages.size();
      ClickRecord(*g, b);
      const std::map<int, std::string> shown = Fields(*g);
      ClickRecord(*g, a);
      if (w.ended()) continue;
      if (!typing) {
        ClickRecord(*g, b);  // both runs go on with record B shown
        continue;
      }
      for (int id : keys) {
        w.setFocus(id);
        w.typeText(id, shown.at(id));
      }
      w.setFocus(0);
      const std::map<int, std::string> now = Fields(*g);
      for (const auto& [id, text] : shown)
        if (now.at(id) != text)
          out.failures.push_back(where + ": field " + std::to_string(id) + " shows \"" + now.at(id) +
                                 "\", a click shows \"" + text + "\"");
      if (backend_.messages.size() != told) out.failures.push_back(where + ": told" + Told(told));
    }
  }

  // The form and each dialog it reaches (dialogs from dialogs too) walked,
  // each dialog closed by its OK, then the form's OK.
  void WalkEverywhere(const std::map<int, std::vector<int>>& openers, bool typing, Walked& out) {
    int depth = 0;
    backend_.setPump([&](const std::function<bool()>& done) {
      plat::Window& dlg = *backend_.top();
      if (++depth > kDeepest) {
        --depth;
        return;
      }
      WalkGrids(dlg, typing, out);
      if (const auto at = openers.find(dlg.resourceId()); at != openers.end())
        for (int id : at->second)
          if (!done()) Click(dlg, id);
      if (!done()) dlg.notify(plat::IDOK, plat::Notify::Click);
      if (!done()) dlg.notify(plat::IDCANCEL, plat::Notify::Click);
      --depth;
    });
    plat::Window& form = *app_->view();
    WalkGrids(form, typing, out);
    if (const auto at = openers.find(form.resourceId()); at != openers.end())
      for (int id : at->second)
        if (app_->running()) Click(form, id);
    if (app_->running()) Click(form, ButtonCaptioned(form, "OK"));
  }

  // The buttons of the form and of each dialog that open a dialog.
  std::map<int, std::vector<int>> FindDialogs() {
    std::map<int, std::vector<int>> openers;
    std::set<int> seen;
    int shown = 0;
    backend_.setPump([&](const std::function<bool()>& done) {
      ++shown;
      plat::Window& dlg = *backend_.top();
      if (seen.insert(dlg.resourceId()).second) PressEach(dlg, done, shown, openers[dlg.resourceId()]);
      if (!done()) dlg.notify(plat::IDCANCEL, plat::Notify::Click);
    });
    plat::Window& form = *app_->view();
    PressEach(form, [this] { return !app_->running(); }, shown, openers[form.resourceId()]);
    return openers;
  }

private:
  static constexpr int kDeepest = 3;

  // Before each button a stored record of each grid is shown: the buttons
  // that open a record's own dialog open it only then.
  void PressEach(plat::Window& w, const std::function<bool()>& done, const int& shown, std::vector<int>& openers) {
    for (int id : TourButtons(w)) {
      if (done()) return;
      for (CListGrid* g : CListGrid::GridsOf(w))
        for (int r = 1, n = std::min(g->LastUsedRecord(), g->profile().records); r <= n && !done(); ++r)
          if (g->IsRecordUsed(r)) {
            ClickRecord(*g, r);
            break;
          }
      if (done()) return;
      const int before = shown;
      Click(w, id);
      if (shown != before) openers.push_back(id);
    }
  }

  testing_support::TempDrives drives_;
  EscapeBackend backend_;
  const ProgramModule& module_;
  const ProgramInfo& info_;
  std::unique_ptr<CDataSheetApp> app_;
};

class StoredKeyWalk : public testing::TestWithParam<std::string> {};

TEST_P(StoredKeyWalk, AStoredKeyTypedShowsItsRecord) {
  const std::string& id = GetParam();
  const ProgramModule* module = findModule(id);
  const ProgramInfo* info = findProgram(id);
  ASSERT_TRUE(module && info) << id << " is not registered";
  // The largest sheet that starts quietly.
  std::vector<fs::path> sheets = testing_support::fixtureSheetsOf(id);
  ASSERT_FALSE(sheets.empty()) << "no fixture sheet " << id << ".tmp";
  std::stable_sort(sheets.begin(), sheets.end(),
                   [](const fs::path& x, const fs::path& y) { return fs::file_size(x) > fs::file_size(y); });
  const fs::path* sheet = nullptr;
  for (const fs::path& s : sheets) {
    ProgramRun run(*module, *info, s);
    if (run.Start() && run.backend().messages.empty()) {
      sheet = &s;
      break;
    }
  }
  ASSERT_NE(sheet, nullptr) << "no sheet of " << id << " starts quietly";
  SCOPED_TRACE(sheet->string());

  std::map<int, std::vector<int>> openers;
  {
    ProgramRun run(*module, *info, *sheet);
    ASSERT_TRUE(run.Start());
    openers = run.FindDialogs();
  }
  std::string looked, lookedTold;
  {
    ProgramRun run(*module, *info, *sheet);
    ASSERT_TRUE(run.Start());
    Walked w;
    run.WalkEverywhere(openers, false, w);
    EXPECT_FALSE(run.app().running()) << "OK after looking did not close " << id;
    looked = run.Sheet();
    lookedTold = run.Told();
  }
  ProgramRun run(*module, *info, *sheet);
  ASSERT_TRUE(run.Start());
  Walked w;
  run.WalkEverywhere(openers, true, w);
  for (const std::string& f : w.failures) ADD_FAILURE() << f;
  EXPECT_FALSE(run.app().running()) << "OK after typing the keys did not close " << id;
  EXPECT_EQ(run.Told(), lookedTold) << "the typed keys told other things";
  const std::string written = run.Sheet();
  EXPECT_TRUE(written == looked) << testing_support::firstDifference(looked, written, "looking", "keys typed");
  RecordProperty("keyed_grids", w.grids);
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, StoredKeyWalk, testing::ValuesIn(testing_support::programFolderIds()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
