// Shrnk: the data sheet of the shrinkage constants test of soils. Up to
// nine measurements of 21 items in the column-entry grid, keyed by their
// measurement number (0 to 9999); "平均値" averages w, ws and R over the
// measurements and "←" copies each mean into the field written to the sheet.
#include <string>
#include <vector>

#include "framework/app/framework_strings.h"
#include "framework/app/program_registry.h"
#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/grid/list_grid.h"
#include "framework/text/text_helpers.h"
#include "framework/view/data_sheet_view.h"

namespace vemtra::shrnk {

namespace {

constexpr int kMeasurements = 9;
constexpr int kItems = 21;
constexpr int kKeyEntry = 1002;
constexpr int kLastEntry = 1032;
constexpr int kMeansButton = 1026;
// Items 16 to 18 (w, ws, R): their mean, its "←" and the field written.
constexpr int kMeanItems[] = {16, 17, 18};
constexpr int kMeanIds[] = {1038, 1039, 1040};
constexpr int kCopyButtons[] = {1041, 1042, 1043};
constexpr int kWrittenMeans[] = {1033, 1034, 1035};
constexpr int kComment = 1095;

// The sheet: the head (0), one measurement block (1 to 29), the tail.
constexpr int kBlockFirst = 1;
constexpr int kBlockLast = 29;
constexpr int kTailFirst = 30;

struct Item {
  int entry;
  const char* label;
};
const Item kItemTable[kItems] = {
    {kKeyEntry, "測定No"}, {1003, "皿No"}, {1005, "mg"}, {1006, "mc"}, {1007, "m"},   {1008, "T"},
    {1009, "ρw"},         {1010, "V"},    {1011, "m1"}, {1012, "m2"}, {1018, "m3"},  {1019, "ms"},
    {1020, "ρp"},         {1021, "V0"},   {1023, "ma"}, {1027, "w"},  {1028, "ws"},  {1029, "R"},
    {1030, "w1"},         {1031, "C"},    {kLastEntry, "Ls"},
};

const DataSheetTemplateTable& SheetTable() {
  static const DataSheetTemplateTable table = [] {
    std::vector<int> fields;
    for (const Item& item : kItemTable) fields.push_back(item.entry);
    for (int id : kWrittenMeans) fields.push_back(id);
    fields.push_back(kComment);
    return DataSheetTemplateTable(
        {
            OpenTag("試験情報"),                                        // 0
            OpenTag("サンプル"),                                        // 1
            ValueTemplate("測定No"),                                    // 2
            ValueTemplate("収縮皿No"),                                  // 3
            OpenTag("湿潤試料体積"),                                    // 4
            ValueTemplate("ガラス板の質量"),                            // 5
            ValueTemplate("収縮皿の質量"),                              // 6
            ValueTemplate("水の入った収縮皿とガラス板の質量"),          // 7
            ValueTemplate("水温"),                                      // 8
            ValueTemplate("水の密度"),                                  // 9
            ValueTemplate("湿潤試料の体積"),                            // 10
            CloseTag("湿潤試料体積"),                                   // 11
            OpenTag("炉乾燥試料体積"),                                  // 12
            ValueTemplate("パラフィン塗布後試料の質量"),                // 13
            ValueTemplate("水中における吊り皿見掛け質量"),              // 14
            ValueTemplate("水中における試料及び吊り皿見掛け質量"),      // 15
            ValueTemplate("炉乾燥試料の質量"),                          // 16
            ValueTemplate("パラフィンの密度"),                          // 17
            ValueTemplate("炉乾燥試料の体積"),                          // 18
            CloseTag("炉乾燥試料体積"),                                 // 19
            OpenTag("含水比"),                                          // 20
            ValueTemplate("湿潤試料と収縮皿の質量"),                    // 21
            ValueTemplate("湿潤試料の含水比"),                          // 22
            CloseTag("含水比"),                                         // 23
            ValueTemplate("収縮限界"),                                  // 24
            ValueTemplate("収縮比"),                                    // 25
            ValueTemplate("ある含水比"),                                // 26
            ValueTemplate("体積収縮率"),                                // 27
            ValueTemplate("線収縮"),                                    // 28
            CloseTag("サンプル"),                                       // 29
            OpenTag("平均値"),                                          // 30
            ValueTemplate("含水比の平均値"),                            // 31
            ValueTemplate("収縮限界の平均値"),                          // 32
            ValueTemplate("収縮比の平均値"),                            // 33
            CloseTag("平均値"),                                         // 34
            CloseTag("試験情報"),                                       // 35
            ValueTemplate("コメント"),                                  // 36
            CloseTag("土の収縮定数試験データシート情報"),               // 37
        },
        // Fields 1 to 21 are the items, 22 to 24 the written means, 25 the comment.
        fields);
  }();
  return table;
}

GridProfile ShrnkGridProfile() {
  GridProfile p;
  p.shape = GridShape::ColumnRecords;
  // The measurements keep the key rules of a stage dialog; column delete
  // and the start-up are the form view's.
  p.columnRules = ColumnRules::KeyedFormView;
  p.columnKeys = ColumnKeys::ScrollToTop;
  p.records = kMeasurements;
  p.fields = kItems;
  for (int k = 0; k < kItems; ++k)
    p.columns.push_back({k + 1 == kItems ? 2 : 1, kItemTable[k].entry, 1, kItemTable[k].label});
  p.recordHeadings = NumberedHeadings(kMeasurements, 3);
  p.recordWidth = 58;
  p.labelHeading = "項目";
  p.labelWidth = 70;
  p.keyKind = KeyKind::Text;
  p.keyField = 1;
  p.keyRules = {{1, true, false, 0, 9999}};
  p.keyRangeMessage = 4012;
  p.keyLabel = "測定No";
  p.duplicateQuestion = 4002;
  p.deleteQuestion = 1013;
  p.addButton = 1024;
  p.overwriteButton = 1045;
  p.deleteButton = 1025;
  p.movePrevButton = 1104;
  p.moveNextButton = 1105;
  p.firstField = kKeyEntry;
  p.addToggleField = kKeyEntry;
  p.addToggleToTop = true;
  p.scrollRules = {{kLastEntry, 5}};
  return p;
}

const GridProfile& GridTable() {
  static const GridProfile profile = ShrnkGridProfile();
  return profile;
}

plat::Layout ShrnkForm() {
  using plat::ControlKind;
  namespace st = plat::style;
  const GridProfile& g = GridTable();
  constexpr int kRowHeight = 17, kEditHeight = 21, kEntryStep = 23;
  plat::Layout out;
  auto label = [&out](const std::string& text, int x, int y, int w) {
    out.push_back({ControlKind::Static, -1, text, x, y + 3, w, 17});
  };

  // The launcher's sample number and depths.
  int y = 8;
  label("試料番号", 8, y, 56);
  out.push_back({ControlKind::Edit, 1089, "", 66, y, 150, kEditHeight, st::ReadOnly});
  label("深度", 228, y, 30);
  out.push_back({ControlKind::Edit, 1090, "", 260, y, 70, kEditHeight, st::ReadOnly});
  label("～", 334, y, 16);
  out.push_back({ControlKind::Edit, 1091, "", 352, y, 70, kEditHeight, st::ReadOnly});

  // The label list and the grid, twelve item rows shown.
  y = 38;
  const int listHeight = 20 + 12 * kRowHeight + 4;
  const int labelX = 8, listX = labelX + g.labelWidth + 4;
  const int listWidth = kMeasurements * g.recordWidth + 24;
  out.push_back({ControlKind::GroupBox, g.frameId, "", labelX - 4, y - 4, g.labelWidth + listWidth + 12,
                 listHeight + 8, st::Hidden});
  out.push_back({ControlKind::ListView, g.labelListId, "", labelX, y, g.labelWidth + 4, listHeight});
  out.push_back({ControlKind::ListView, g.listId, "", listX, y, listWidth, listHeight});
  out.push_back({ControlKind::Edit, g.editorId, "", listX, y, g.recordWidth, kRowHeight, st::Hidden});

  // The record buttons beside the grid.
  const int bx = listX + listWidth + 14;
  int by = y;
  auto button = [&](int id, const char* text) {
    out.push_back({ControlKind::Button, id, text, bx, by, 72, 25});
    by += 30;
  };
  button(g.addButton, "追加");
  button(g.overwriteButton, "上書き");
  button(g.deleteButton, "列削除");
  button(g.movePrevButton, "←");
  button(g.moveNextButton, "→");

  // The entry edits under the grid, seven to a column.
  y += listHeight + 12;
  const int colW = 140, captionW = 46, gap = 4, entryW = 84;
  for (int k = 0; k < kItems; ++k) {
    const int x = labelX + (k / 7) * colW, ey = y + (k % 7) * kEntryStep;
    label(kItemTable[k].label, x, ey, captionW);
    out.push_back({ControlKind::Edit, kItemTable[k].entry, "", x + captionW + gap, ey, entryW, kEditHeight});
  }

  // The means beside the entries: computed (read-only), "←", the field
  // written; "平均値" under them.
  const char* meanLabels[] = {"w", "ws", "R"};
  const int mx = labelX + 3 * colW + 20;
  for (int k = 0; k < 3; ++k) {
    const int my = y + k * 30;
    label(meanLabels[k], mx, my, 24);
    out.push_back({ControlKind::Edit, kMeanIds[k], "", mx + 26, my, 80, kEditHeight, st::ReadOnly | st::NoTabStop});
    out.push_back({ControlKind::Button, kCopyButtons[k], "←", mx + 110, my - 2, 28, 25});
    out.push_back({ControlKind::Edit, kWrittenMeans[k], "", mx + 142, my, 80, kEditHeight});
  }
  out.push_back({ControlKind::Button, kMeansButton, "平均値", mx + 26, y + 92, 80, 25});
  const int right = mx + 222;
  y += 7 * kEntryStep + 12;

  // The comment, OK and Cancel.
  label("コメント", labelX, y, 56);
  out.push_back({ControlKind::Edit, kComment, "", labelX + 60, y, right - 200 - labelX - 60, kEditHeight});
  out.push_back({ControlKind::Button, 1000, "OK", right - 184, y - 2, 88, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, 1001, "ｷｬﾝｾﾙ", right - 88, y - 2, 88, 25});
  return out;
}

class CShrnkView : public CDataSheetView {
public:
  CShrnkView() { SetFormGrid(&grid_); }

  void CreateForm() override {
    createControls(ShrnkForm());
    bind(kMeansButton, plat::Notify::Click, [this] { OnButtonMeans(); });
    for (int k = 0; k < 3; ++k)
      bind(kCopyButtons[k], plat::Notify::Click, [this, k] { setText(kWrittenMeans[k], getText(kMeanIds[k])); });
  }

  // "平均値": w, ws and R over columns 1 to the last used one, the cells
  // that start like a number; empty when none does.
  void OnButtonMeans() {
    const int last = grid_.GetLastUsedColumn();
    for (int k = 0; k < 3; ++k) {
      std::vector<std::string> cells;
      for (int c = 1; c <= last; ++c) cells.push_back(grid_.Field(c, kMeanItems[k]));
      setText(kMeanIds[k], MeanOfNumbers(cells));
    }
  }

protected:
  int OkButtonId() const override { return 1000; }
  int CancelButtonId() const override { return 1001; }

  void OnLoadDataSheet() override {
    const DataSheetTemplateTable& table = SheetTable();
    const FieldSink sink = ControlSink(*this, table);
    GridRecords measurements;
    ElementNameReader reader;
    // A block's items are staged and go into the next column at its closing
    // tag; a block without one leaves its items staged for the next.
    RecordBlock block;
    block.firstField = 1;
    block.lastField = kItems;
    block.closeTemplate = kBlockLast;
    block.restartPosition = table.lastIndex();
    block.onRecord = [&measurements](const std::vector<std::string>& r) { measurements.push_back(r); };
    const int head = reader.AddState(table, sink);
    const int samples = reader.AddRecordBlockState(table, sink, block);
    const int tail = reader.AddState(table, sink);
    reader.AddSectionLine("試験情報", head, 0);
    reader.AddSectionLine("サンプル", samples, kBlockFirst);
    reader.AddSectionLine("平均値", tail, kTailFirst);
    reader.StartIn(head);
    reader.ReadFile(CurrentRun().g_strDataSheetPath);
    // Measurements beyond the grid's columns are reported, never dropped silently.
    grid_.StartUp(measurements);
  }

  // The head, a block for every column up to the last used one that holds
  // any text (wholly empty columns are left out), the tail.
  bool WriteDataSheet() override {
    const DataSheetTemplateTable& table = SheetTable();
    const FieldValues controls = ControlValues(*this, table);
    std::vector<int> written;
    for (int c = 1, last = grid_.GetLastUsedColumn(); c <= last; ++c)
      if (grid_.IsRecordUsed(c)) written.push_back(c);
    DataSheetWriter writer;
    writer.AddTemplates(table, 0, kBlockFirst - 1, controls);
    writer.AddRecordBlocks(table, kBlockFirst, kBlockLast, written,
                           [this](int c, int k) { return grid_.Field(c, k); });
    writer.AddTemplates(table, kTailFirst, table.lastIndex(), controls);
    return WriteSheet(writer);
  }

private:
  CListGrid grid_{*this, GridTable()};
};

const plat::StringTable& Strings() {
  static const plat::StringTable strings = MergeStrings(
      {&FrameworkStrings(), &ListGridStrings(), &ColumnEntryGridStrings()},
      {
          {4002, "%1同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで どれか削除して下さい）"},
      });
  return strings;
}

}  // namespace

}  // namespace vemtra::shrnk

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Shrnk 土の収縮定数試験 Vemtra2026",
    .sizeRule = true, .widthShare = 0.86, .heightShare = 0.86, .position = 20,
    .helpDialog = 131, .keyDialog = 132,
    .help = {.caption = "Shrnk > 操作案内", .openButton = 1000, .openHandled = false},
    .okForm = vemtra::OkForm::GridNoSettings,
};

VEMTRA_REGISTER_PROGRAM(Shrnk, kProgramFacts, vemtra::shrnk::Strings(), [] { return std::make_unique<vemtra::shrnk::CShrnkView>(); });
