#include "programs/lab-physical/Gmcls/gmcls_view.h"

#include <optional>

#include "framework/datasheet/element_reader.h"
#include "framework/dictionary/text_lines.h"
#include "framework/folders/folders.h"
#include "framework/graph/graph_section.h"
#include "framework/datasheet/xml_text.h"
#include "framework/text/text_helpers.h"
#include "platform/files/file_io.h"
#include "platform/ui/backend.h"
#include "platform/ui/messages.h"
#include "programs/lab-physical/Gmcls/gmcls_tables.h"

namespace vemtra {

using namespace gmcls;

namespace {

constexpr size_t kClassLineBytes = 159;
const char* const kLegendMarks[] = {"○", "×", "△", "□", "●", "▲", "■", "▽", "▼", "◇", "◆"};

TableFormSpec gmclsSpec() {
  TableFormSpec spec;
  spec.table = &SheetTable();
  spec.layout = FormLayout();
  spec.okId = kOk;
  spec.cancelId = kCancel;
  spec.flagCheckBox = kBracketCheck;
  spec.flagFormat = "%d,";
  return spec;
}

}  // namespace

CGmclsView::CGmclsView() : CTableFormView(gmclsSpec()) {}

void CGmclsView::CreateForm() {
  CTableFormView::CreateForm();
  for (const char* mark : kLegendMarks) addString(kLegendMark, mark);
  bind(kClassList, plat::Notify::Click, [this] { OnClickClassList(); });
  bind(kTifButton, plat::Notify::Click, [this] { OnButtonTif(); });
  bind(kJpgButton, plat::Notify::Click, [this] { OnButtonJpg(); });
}

void CGmclsView::OnSheetLoaded() {
  KeepUnlistedLegendMark();
  FillClassList();
}

// A legend mark that is none of the list's items (a sheet from elsewhere)
// would be dropped by the drop-down list and lost on OK: it becomes an item.
// The sheet's first legend line holds, wherever it stands.
void CGmclsView::KeepUnlistedLegendMark() {
  const DataSheetTemplateTable& table = SheetTable();
  std::optional<std::string> mark;
  ElementNameReader reader;
  const int sheet = reader.AddUnorderedState(table, [&](int k, const std::string& value, bool) {
    if (!mark && table.controlOfField(k) == kLegendMark) mark = value;
  });
  reader.SetState(sheet, 0, Recognition::NotCounted);
  reader.ReadFile(CurrentRun().g_strDataSheetPath);
  if (!mark || mark->empty() || findStringExact(kLegendMark, *mark) >= 0) return;
  addString(kLegendMark, *mark);
  setText(kLegendMark, *mark);
}

// Every line of the soil-name list is a row: comma field 1 the class name,
// field 2 its symbol. Lines are read as text (their line ends dropped) in
// pieces of at most 159 bytes.
void CGmclsView::FillClassList() {
  plat::Control& list = item(kClassList);
  list.fullRowSelect = true;
  list.gridLines = false;
  list.columns = {{"分類名", 182}, {"分類記号", 64}};
  list.deleteAllRows();
  const auto lines = ReadTextFileLines(CurrentRun().g_strSoilMasterPath);
  if (!lines) {
    backend().controlChanged(*this, list);
    plat::messageBox(4006, CurrentRun().g_strSoilMasterPath);
    return;
  }
  for (const TextLine& line : *lines) {
    for (const std::string& piece : SplitLineIntoPieces(line.text, kClassLineBytes)) {
      std::string name, symbol;
      GetCommaField(name, piece, 1);
      GetCommaField(symbol, piece, 2);
      const int row = list.rowCount();
      list.insertRow(row);
      list.setCell(row, 0, name);
      list.setCell(row, 1, symbol);
    }
  }
  backend().controlChanged(*this, list);
}

void CGmclsView::OnClickClassList() {
  const plat::Control& list = item(kClassList);
  const int row = list.selectedRow();
  if (row < 0) return;
  setText(kClassName, list.cell(row, 0));
  const std::string symbol = list.cell(row, 1);
  setText(kClassSymbol, flag() == 1 ? SymbolWithoutBrackets(symbol) : symbol);
}

void CGmclsView::OnButtonTif() {
  setText(kImageFile, GraphImageFileName(getText(kGraphNo), getText(kRepetitionNo), GraphImageKind::Tif));
}

void CGmclsView::OnButtonJpg() {
  setText(kImageFile, GraphImageFileName(getText(kGraphNo), getText(kRepetitionNo), GraphImageKind::Jpg));
}

}  // namespace vemtra
