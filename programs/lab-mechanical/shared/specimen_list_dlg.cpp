#include "programs/lab-mechanical/shared/specimen_list_dlg.h"

#include <algorithm>
#include <cstdint>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_file_lines.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/xml_text.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/folders/folders.h"
#include "framework/readings/readings_text.h"
#include "framework/readings/record_order.h"
#include "framework/text/sketch_name.h"
#include "framework/text/text_helpers.h"
#include "framework/view/grid_layout.h"
#include "framework/view/typed_fields.h"
#include "platform/text/cp932.h"
#include "platform/ui/messages.h"

namespace vemtra {

namespace {

// Rough pixel width of a label in the dialog's proportional font.
int labelWidth(const std::string& s) {
  int w = 0;
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    const bool halfWidthKana = len == 3 && b == 0xEF && i + 2 < s.size() &&
                               ((static_cast<unsigned char>(s[i + 1]) == 0xBD &&
                                 static_cast<unsigned char>(s[i + 2]) >= 0xA1) ||
                                static_cast<unsigned char>(s[i + 1]) == 0xBE);
    w += b < 0x80 || halfWidthKana ? 9 : 13;
    i += len;
  }
  return w + 2;
}

constexpr int kDialogWidth = 960;

}  // namespace

CSpecimenListDlg::CSpecimenListDlg(SpecimenListProfile profile, std::string captionPrefix)
    : plat::Dialog(profile.resourceId), profile_(std::move(profile)), captionPrefix_(std::move(captionPrefix)) {
  numberTemplates();
  pending_.assign(profile_.parts.size(), false);
  gridProfile_ = makeGridProfile();
  grid_ = std::make_unique<CListGrid>(*this, gridProfile_);
  using plat::Notify;
  // Readings that reach a row are no longer pending.
  grid_->hooks.afterRecordStored = [this] { pending_.assign(pending_.size(), false); };
  // A click on the list asks first about readings pending (and typed
  // entries); No lets it show its row, and they are dropped. The question
  // names the readings only while some are pending.
  grid_->hooks.pendingEntryWord = [this] { return ReadingsPending() ? profile_.pendingWordAny : std::string(); };
  grid_->hooks.holderEntryPending = [this] { return ReadingsPending(); };
  grid_->hooks.holderEntryDropped = [this] { pending_.assign(pending_.size(), false); };
  bind(profile_.deleteId, Notify::Click, [this] {
    grid_->OnButtonDelete();
    pending_.assign(pending_.size(), false);  // the entry fields are empty now
  });
  for (const GridColumnDef& c : gridProfile_.columns) {
    const int id = c.controlId;
    if (id <= 0) continue;
    if (std::find(profile_.unsyncedFields.begin(), profile_.unsyncedFields.end(), id) != profile_.unsyncedFields.end())
      continue;
    bind(id, Notify::KillFocus, [this, id] { OnKillFocusField(id); });
  }
  for (size_t p = 0; p < profile_.parts.size(); ++p) {
    bind(profile_.parts[p].buttonId, Notify::Click, [this, p] { OnButtonPart(p); });
  }
  for (size_t i = 0; i < profile_.sketches.size(); ++i)
    bind(profile_.sketches[i].buttonId, Notify::Click, [this, i] { OnButtonSketch(i); });
}

CSpecimenListDlg::~CSpecimenListDlg() = default;

std::string CSpecimenListDlg::ScratchPath() const { return CurrentRun().g_strWorkFolder + profile_.scratchFile; }

int CSpecimenListDlg::PartControl(size_t part) const { return gridProfile_.column(partFields_.at(part)).controlId; }

int CSpecimenListDlg::partOfTemplate(int index) const {
  for (size_t p = 0; p < profile_.parts.size(); ++p)
    if (index >= profile_.parts[p].openTemplate && index <= profile_.parts[p].closeTemplate) return static_cast<int>(p);
  return -1;
}

// Columns: the value templates outside the parts in order, each part's
// opening template taking the next number where it stands; the value
// templates of a part are its reading's fields 1, 2, ...
void CSpecimenListDlg::numberTemplates() {
  // No value line has a control of its own: the grid columns fill them.
  std::vector<SheetLine> lines;
  for (const std::string& t : profile_.templates) lines.push_back({t, 0, {}});
  table_ = DataSheetTemplateTable(lines);
  table_.BuildIndexMap();
  const int values = table_.valueTemplateCount();
  columnOfField_.assign(values + 1, 0);
  readingFieldOf_.assign(values + 1, 0);
  nestedFieldOf_.assign(values + 1, 0);
  partFields_.assign(profile_.parts.size(), 0);
  int column = 0;
  std::vector<int> partCount(profile_.parts.size(), 0), nestedCount(profile_.parts.size(), 0);
  for (int i = 0; i <= table_.lastIndex(); ++i) {
    const int part = partOfTemplate(i);
    const int k = table_.fieldIndex(i);
    if (part >= 0) {
      const SpecimenReadingsPart& sp = profile_.parts[part];
      if (i == sp.openTemplate) partFields_[part] = ++column;
      const bool nested = sp.nestedCount > 0 && i >= sp.nestedOpenTemplate && i <= sp.nestedCloseTemplate;
      if (k > 0 && nested) nestedFieldOf_[k] = ++nestedCount[part];
      else if (k > 0) readingFieldOf_[k] = ++partCount[part];
    } else if (k > 0) {
      columnOfField_[k] = ++column;
    }
  }
}

GridProfile CSpecimenListDlg::makeGridProfile() const {
  GridProfile p;
  p.shape = GridShape::RowRecords;
  p.records = profile_.rows;
  p.fields = static_cast<int>(profile_.columns.size());
  // The reader adds a row per specimen block, however many there are.
  p.keepExtraRecords = true;
  p.columns = profile_.columns;
  p.keyKind = KeyKind::Text;
  p.keyField = 1;
  p.keyLabel = profile_.keyLabel;
  // A refused add (902, 903, a duplicate kept out) leaves the list as it was.
  p.refusedAddSetsChanged = false;
  p.addButton = profile_.addId;
  p.overwriteButton = profile_.overwriteId;
  p.deleteButton = profile_.deleteId;
  p.movePrevButton = profile_.moveUpId;
  p.moveNextButton = profile_.moveDownId;
  p.firstField = profile_.specimenNoId;
  p.dblClickNeedsEditKind = true;
  p.messageFieldNumber = 134;
  if (profile_.sketchSuffixId > 0) {
    p.alsoClear = {profile_.sketchSuffixId};
    p.alsoEmptyOnCopy = {profile_.sketchSuffixId};
  }
  p.keepOnClearUnlessChecked = profile_.keepOnClearUnlessChecked;
  // The fields' kill-focus handlers are the dialog's own.
  p.bindFieldSync = false;
  for (int f : partFields_) {
    p.itemDataParts.push_back(f);
    if (p.messageField == 0) p.messageField = f;
    else p.moreMessageFields.push_back(f);
  }
  p.joinItemData = [](const std::vector<std::string>& parts) {
    if (parts.size() == 1) return parts[0];
    std::string text = parts.empty() ? std::string() : parts[0];
    for (size_t i = 1; i < parts.size(); ++i) text = JoinReadingsParts(text, parts[i]);
    return text;
  };
  p.splitItemData = [](const std::string& data) {
    std::vector<std::string> parts;
    ReadingsParts two = SplitReadingsParts(data);
    parts.push_back(two.first);
    parts.push_back(two.second);
    return parts;
  };
  if (profile_.parts.size() == 1) p.splitItemData = [](const std::string& data) { return std::vector<std::string>{data}; };
  return p;
}

// ---- layout ---------------------------------------------------------------------

void CSpecimenListDlg::create() {
  using plat::ControlKind;
  namespace st = plat::style;
  caption = captionPrefix_ + profile_.captionSuffix;
  const int w = kDialogWidth;
  plat::Layout out = {
      {ControlKind::Static, -1, "試料番号", 8, 11, 56, 17},
      {ControlKind::Edit, profile_.sampleNoId, "", 66, 8, 160, 21, st::ReadOnly | st::NoTabStop},
  };
  if (profile_.summaryId != 0 && profile_.summaryId != profile_.sampleNoId)
    out.push_back({ControlKind::Edit, profile_.summaryId, "", 226, 8, 10, 10, st::Hidden});
  for (size_t i = 0; i < profile_.hiddenEdits.size(); ++i)
    out.push_back({ControlKind::Edit, profile_.hiddenEdits[i], "", 240 + static_cast<int>(i) * 14, 8, 10, 10, st::Hidden});
  // The grid.
  const int listTop = 34, listHeight = 6 * 17 + 26;
  layout_parts::rowGrid(out, gridProfile_, 8, listTop, w - 16, listHeight);
  const int by = listTop + listHeight + 6;
  out.push_back({ControlKind::Button, profile_.addId, profile_.addCaption, 8, by, 60, 23});
  out.push_back({ControlKind::Button, profile_.overwriteId, profile_.overwriteCaption, 74, by, 60, 23});
  out.push_back({ControlKind::Button, profile_.deleteId, profile_.deleteCaption, 140, by, 60, 23});
  out.push_back({ControlKind::Button, profile_.moveUpId, "↑", 212, by, 30, 23});
  out.push_back({ControlKind::Button, profile_.moveDownId, "↓", 246, by, 30, 23});
  if (profile_.sortBoxId > 0)
    out.push_back({ControlKind::CheckBox, profile_.sortBoxId, profile_.sortBoxCaption, 292, by + 2, 220, 19});

  // The entry fields, group after group, a frame around each.
  int x = 8, y = by + 32;
  const int lineHeight = 24, frameTop = 18;  // the entries below the caption
  int lineBottom = y;
  for (const SpecimenEntryGroup& g : profile_.groups) {
    auto captioned = [](const SpecimenEntry& e) {
      return e.kind == ControlKind::Button || e.kind == ControlKind::CheckBox;
    };
    auto hasLabel = [&captioned](const SpecimenEntry& e) { return !e.label.empty() && !captioned(e); };
    auto entryWidth = [&hasLabel](const SpecimenEntry& e) {
      return (hasLabel(e) ? labelWidth(e.label) + 4 : 0) + e.width + 8;
    };
    // As wide as its widest line, as far as the dialog allows.
    int widest = 16, line = 16;
    for (const SpecimenEntry& e : g.entries) {
      if (e.lineBreak) line = 16;
      line += entryWidth(e);
      widest = std::max(widest, line);
    }
    const int groupWidth = std::min(widest, w - 16);
    if (g.newLine || x + groupWidth > w - 8) {
      x = 8;
      y = lineBottom + 2;
    }
    // The entries, wrapped inside the frame when they do not fit one line.
    int ex = x + 8, ey = y + frameTop, right = ex;
    for (const SpecimenEntry& e : g.entries) {
      if ((e.lineBreak || ex + entryWidth(e) > x + groupWidth - 8 + 1) && ex > x + 8) {
        ex = x + 8;
        ey += lineHeight;
      }
      if (hasLabel(e)) {
        out.push_back({ControlKind::Static, -1, e.label, ex, ey + 3, labelWidth(e.label), 17});
        ex += labelWidth(e.label) + 4;
      }
      const int h = e.kind == ControlKind::Combo ? 160 : e.kind == ControlKind::Button ? 23 : 21;
      out.push_back({e.kind, e.controlId, captioned(e) ? e.label : std::string(), ex, ey, e.width, h, e.style});
      ex += e.width + 8;
      right = std::max(right, ex);
    }
    const int frameWidth = std::max(groupWidth, right - x + 8);
    const int frameHeight = ey + lineHeight - y;
    if (!g.caption.empty()) out.push_back({ControlKind::GroupBox, -1, g.caption, x, y, frameWidth, frameHeight});
    lineBottom = std::max(lineBottom, y + frameHeight);
    x += frameWidth + 6;
  }
  const int okY = lineBottom + 10;
  out.push_back({ControlKind::Button, plat::IDOK, "OK", w - 172, okY, 76, 26, st::DefaultButton});
  out.push_back({ControlKind::Button, plat::IDCANCEL, "ｷｬﾝｾﾙ", w - 88, okY, 76, 26});
  rect = {0, 0, w, okY + 26 + 12};
  createControls(out);
}

// ---- start-up ---------------------------------------------------------------------

bool CSpecimenListDlg::onInitDialog() {
  for (const auto& [id, items] : profile_.comboItems)
    for (const std::string& item : items) addString(id, item);
  for (int id : profile_.codeCombos) MarkCodeCombo(*this, id);
  pending_.assign(pending_.size(), false);
  grid_->CreateGrid();
  ReadSpecimenSection();
  if (!profile_.dictionary.empty()) FillComboLists(*this, ComboLists{0, profile_.dictionary, {}});
  if (profile_.sortBoxId > 0) setCheck(profile_.sortBoxId, 1);
  grid_->FinishStartUp();
  setTextSilently(profile_.sampleNoId, m_strSampleNo);
  for (size_t i = 0; i < profile_.hiddenEdits.size() && i < m_remembered.size(); ++i)
    setTextSilently(profile_.hiddenEdits[i], m_remembered[i]);
  std::string summary;
  shown_.Note(SectionWriter(summary), ScratchPath());
  return true;
}

// A block is taken at its closing line whatever came before it (a block
// without reading blocks too), and each opening line starts the values
// anew. A reading is taken when one of its values is not empty. The
// block's own values, a part's reading and a nested block each have a
// state of the reader searching their own templates; leaving a part or a
// nested block goes back to where the enclosing one's search stood.
void CSpecimenListDlg::ReadSpecimenSection() {
  const auto lines = ReadSheetLines(ScratchPath());
  if (!lines) return;
  const std::string blockName = DataSheetTemplateTable::ElementName(profile_.templates.front());
  const int fields = gridProfile_.fields;
  const size_t parts = profile_.parts.size();
  std::vector<std::string> partNames, nestedNames;
  for (size_t p = 0; p < parts; ++p) {
    const SpecimenReadingsPart& sp = profile_.parts[p];
    partNames.push_back(DataSheetTemplateTable::ElementName(profile_.templates[sp.openTemplate]));
    nestedNames.push_back(
        sp.nestedCount > 0 ? DataSheetTemplateTable::ElementName(profile_.templates[sp.nestedOpenTemplate]) : "");
  }

  enum class State { Outside, Block, InPart, InNested };
  State state = State::Outside;
  int part = -1, blockCursor = 0, partCursor = 0, nested = 0;
  // The last nested block that held a value, to report those the reading
  // cannot keep.
  int lastNestedWithValue = 0;
  std::vector<std::string> staged(fields + 1);
  std::vector<std::string> partTexts(parts);
  std::vector<int> partReadings(parts, 0);
  std::vector<std::string> reading;
  GridRecords records;
  std::vector<std::string> itemData;

  auto field = [](const std::vector<int>& of, int k) { return k >= 1 && k < static_cast<int>(of.size()) ? of[k] : 0; };
  ElementNameReader reader;
  const int blockState = reader.AddState(
      table_, [&](int k, const std::string& v, bool) { staged[columnOfField_[k]] = v; },
      StateSearch{-1, [&](int k) { return field(columnOfField_, k) > 0; }});
  std::vector<int> partStates, nestedStates;
  for (size_t p = 0; p < parts; ++p) {
    const SpecimenReadingsPart& sp = profile_.parts[p];
    partStates.push_back(reader.AddState(
        table_, [&](int k, const std::string& v, bool) { reading[readingFieldOf_[k] - 1] = v; },
        StateSearch{sp.closeTemplate - 1, [&](int k) { return field(readingFieldOf_, k) > 0; }}));
    // Nested blocks beyond the reading's count are not kept (reported when
    // the reading ends).
    nestedStates.push_back(reader.AddState(
        table_,
        [&, p](int k, const std::string& v, bool) {
          if (!v.empty()) lastNestedWithValue = nested;
          if (nested <= profile_.parts[p].nestedCount)
            reading[OwnFieldCount(p) + (nested - 1) * NestedFieldCount(p) + nestedFieldOf_[k] - 1] = v;
        },
        StateSearch{sp.nestedCloseTemplate - 1, [&](int k) { return field(nestedFieldOf_, k) > 0; }}));
  }

  auto startBlock = [&] {
    std::fill(staged.begin(), staged.end(), std::string());
    std::fill(partTexts.begin(), partTexts.end(), std::string());
    std::fill(partReadings.begin(), partReadings.end(), 0);
    reader.SetState(blockState, 0);
  };
  // What a nested block, a part and the block hold is taken at their
  // closing lines; a line that closes or opens an enclosing one, or opens
  // the same one again, and the end of the section, take it too (a closing
  // tag deleted by hand, a section cut short).
  auto endNested = [&] {
    reader.SetState(partStates[part], partCursor);
    state = State::InPart;
  };
  auto endPart = [&] {
    if (state == State::InNested) endNested();
    if (lastNestedWithValue > profile_.parts[part].nestedCount)
      ReportRecordsNotShown(lastNestedWithValue, profile_.parts[part].nestedCount);
    const bool any = std::any_of(reading.begin(), reading.end(), [](const std::string& v) { return !v.empty(); });
    if (any || profile_.parts[part].emptyReadingsKept) {
      std::string text;
      for (const std::string& v : reading) text += PackCommaField(v) + ",";
      partTexts[part] += text;
      if (partReadings[part]++ < profile_.parts[part].previewReadings) staged[partFields_[part]] += text;
    }
    reader.SetState(blockState, blockCursor);
    state = State::Block;
  };
  auto endBlock = [&] {
    if (state == State::InPart || state == State::InNested) endPart();
    // Readings beyond the writer's limit would be lost at OK unsaid.
    for (size_t p = 0; p < parts; ++p) {
      const int max = profile_.parts[p].maxReadingsWritten;
      if (max > 0 && partReadings[p] > max) ReportRecordsNotShown(partReadings[p], max);
    }
    records.push_back(staged);
    itemData.push_back(gridProfile_.joinItemData(partTexts));
    startBlock();
    reader.SetState(0);
    state = State::Outside;
  };
  // The block, part and nested-block lines move the reader between its
  // states; a line such an action takes is read no further.
  auto moves = [&](const std::string& name) {
    if (name == blockName) {
      if (state != State::Outside) endBlock();
      startBlock();
      state = State::Block;
      return true;
    }
    if (state == State::Outside) return true;
    if (name == "/" + blockName) {
      endBlock();
      return true;
    }
    const auto partIt = std::find(partNames.begin(), partNames.end(), name);
    if (partIt != partNames.end()) {
      if (state == State::InPart || state == State::InNested) endPart();
      blockCursor = reader.matchPosition();
      part = static_cast<int>(partIt - partNames.begin());
      reading.assign(ReadingFieldCount(part), std::string());
      reader.SetState(partStates[part], profile_.parts[part].openTemplate);
      nested = 0;
      lastNestedWithValue = 0;
      state = State::InPart;
      return true;
    }
    const bool inPart = state == State::InPart || state == State::InNested;
    if (inPart && !nestedNames[part].empty() && name == nestedNames[part]) {
      if (state == State::InNested) endNested();
      partCursor = reader.matchPosition();
      nested++;
      reader.SetState(nestedStates[part], profile_.parts[part].nestedOpenTemplate);
      state = State::InNested;
      return true;
    }
    if (state == State::InNested && name == "/" + nestedNames[part]) {
      endNested();
      return true;
    }
    if (inPart && name == "/" + partNames[part]) {
      endPart();
      return true;
    }
    return false;
  };
  std::vector<std::string> names = {blockName, "/" + blockName};
  for (size_t p = 0; p < parts; ++p) {
    names.push_back(partNames[p]);
    names.push_back("/" + partNames[p]);
    if (!nestedNames[p].empty()) {
      names.push_back(nestedNames[p]);
      names.push_back("/" + nestedNames[p]);
    }
  }
  for (const std::string& name : names)
    reader.AddLineAction(name, [&, name] {
      if (moves(name)) reader.PassOverLine();
    });
  for (const std::string& line : *lines) reader.FeedLine(line);
  if (state != State::Outside) endBlock();
  // Every specimen read gets its row, also beyond the grid's rows.
  grid_->LoadRecords(records);
  for (size_t i = 0; i < itemData.size(); ++i) grid_->SetItemData(static_cast<int>(i), itemData[i]);
}

// ---- the readings of a part --------------------------------------------------------

int CSpecimenListDlg::OwnFieldCount(size_t part) const {
  const SpecimenReadingsPart& sp = profile_.parts.at(part);
  int n = 0;
  for (int i = sp.openTemplate; i <= sp.closeTemplate; ++i) {
    const int k = table_.fieldIndex(i);
    if (k > 0 && readingFieldOf_[k] > 0) n++;
  }
  return n;
}

int CSpecimenListDlg::NestedFieldCount(size_t part) const {
  const SpecimenReadingsPart& sp = profile_.parts.at(part);
  if (sp.nestedCount <= 0) return 0;
  int n = 0;
  for (int i = sp.nestedOpenTemplate; i <= sp.nestedCloseTemplate; ++i) {
    const int k = table_.fieldIndex(i);
    if (k > 0 && nestedFieldOf_[k] > 0) n++;
  }
  return n;
}

int CSpecimenListDlg::ReadingFieldCount(size_t part) const {
  return OwnFieldCount(part) + std::max(0, profile_.parts.at(part).nestedCount) * NestedFieldCount(part);
}

std::vector<Reading> CSpecimenListDlg::WrittenReadings(size_t part, const std::string& text) const {
  const SpecimenReadingsPart& sp = profile_.parts.at(part);
  const size_t max = sp.maxReadingsWritten > 0 ? static_cast<size_t>(sp.maxReadingsWritten) : SIZE_MAX;
  std::vector<Reading> written;
  for (Reading& g : ReadingGroups(text, ReadingFieldCount(part))) {
    if (written.size() >= max) break;
    if (sp.emptyReadingsKept && !written.empty() && (g.empty() || g[0].empty())) break;
    written.push_back(std::move(g));
  }
  if (sp.emptyReadingsKept && written.empty()) written.emplace_back(ReadingFieldCount(part));
  return written;
}

void CSpecimenListDlg::WriteReading(DataSheetWriter& w, size_t part, const Reading& g) const {
  const SpecimenReadingsPart& sp = profile_.parts.at(part);
  auto field = [&g](int f) { return f >= 1 && f <= static_cast<int>(g.size()) ? g[f - 1] : std::string(); };
  auto own = [this, &field](int k) {
    return field(k >= 1 && k < static_cast<int>(readingFieldOf_.size()) ? readingFieldOf_[k] : 0);
  };
  if (sp.nestedCount <= 0) {
    w.AddTemplates(table_, sp.openTemplate, sp.closeTemplate, own);
    return;
  }
  const int ownCount = OwnFieldCount(part), nestedCount = NestedFieldCount(part);
  w.AddTemplates(table_, sp.openTemplate, sp.nestedOpenTemplate - 1, own);
  for (int b = 0; b < sp.nestedCount; ++b)
    w.AddTemplates(table_, sp.nestedOpenTemplate, sp.nestedCloseTemplate, [&, b](int k) {
      const int f = k >= 1 && k < static_cast<int>(nestedFieldOf_.size()) ? nestedFieldOf_[k] : 0;
      return f > 0 ? field(ownCount + b * nestedCount + f) : std::string();
    });
  w.AddTemplates(table_, sp.nestedCloseTemplate + 1, sp.closeTemplate, own);
}

// ---- OK, Cancel ---------------------------------------------------------------------

DataSheetWriter CSpecimenListDlg::SectionWriter(std::string& summary) const {
  DataSheetWriter w;
  summary.clear();
  const int last = grid_->GetLastUsedRow();
  const size_t maxBytes = static_cast<size_t>(std::max(0, profile_.summaryMaxBytes));
  std::vector<int> rows;
  for (int row = 1; row <= last; ++row) rows.push_back(row);
  if (profile_.sortBoxId > 0 && getCheck(profile_.sortBoxId) == 1) {
    // By the integer value of the specimen number (a text reads as 0), the
    // upper row first among equal numbers; empty rows stay in.
    std::vector<Reading> keys;
    for (int row : rows) keys.push_back({grid_->Field(row, 1)});
    RecordOrder order;
    order.keys = {RecordKey{1, KeyNumber::Integer, {}}};
    order.blank = BlankRecords::Keyed;
    order.hasKey = [](const Reading&) { return true; };
    std::vector<int> sorted;
    for (size_t i : OrderRecordIndices(keys, order)) sorted.push_back(rows[i]);
    rows = sorted;
  }
  for (int row : rows) {
    const auto cells = [this, row](int k) {
      const int c = k >= 1 && k < static_cast<int>(columnOfField_.size()) ? columnOfField_[k] : 0;
      return c > 0 ? grid_->Field(row, c) : std::string();
    };
    std::vector<std::string> partTexts = gridProfile_.splitItemData(grid_->ItemData(row - 1));
    for (int i = 0; i <= table_.lastIndex(); ++i) {
      const int part = partOfTemplate(i);
      if (part < 0) {
        w.AddTemplates(table_, i, i, cells);
        const int k = table_.fieldIndex(i);
        const std::string v = cells(k);
        if (k > 0 && !v.empty() && plat::encodeCp932(summary).size() <= maxBytes) summary += v + ",";
        continue;
      }
      const SpecimenReadingsPart& sp = profile_.parts[part];
      const std::string text = static_cast<size_t>(part) < partTexts.size() ? partTexts[part] : std::string();
      const std::vector<Reading> groups = WrittenReadings(part, text);
      if (groups.empty()) {
        w.AddLine(table_.templateAt(sp.openTemplate));
        w.AddLine(table_.templateAt(sp.closeTemplate));
      }
      for (const Reading& g : groups) WriteReading(w, part, g);
      i = sp.closeTemplate;
    }
  }
  return w;
}

bool CSpecimenListDlg::WriteSpecimenSection() {
  std::string summary;
  if (!shown_.Write(SectionWriter(summary), ScratchPath())) return false;
  setText(SummaryId(), summary);
  // The dictionary's failure is reported; the section stands.
  if (!profile_.dictionary.empty()) SaveComboLists(*this, ComboLists{0, profile_.dictionary, {}});
  return true;
}

void CSpecimenListDlg::onOK() {
  if (!grid_->OnOK()) return;  // a cell was being edited: only the editing ends
  for (size_t p = 0; p < pending_.size(); ++p)
    if (pending_[p] && plat::messageBox(profile_.pendingQuestionOnOk, profile_.parts[p].pendingWord,
                                        plat::MsgButtons::YesNo) == plat::IDYES)
      return;  // back to the list; the readings stay pending
  // A section that cannot be written is reported; the list stays open.
  if (!WriteSpecimenSection()) return;
  m_strSampleNo = getText(SummaryId());
  m_remembered.clear();
  for (int id : profile_.hiddenEdits) m_remembered.push_back(getText(id));
  pending_.assign(pending_.size(), false);
  endDialog(plat::IDOK);
}

void CSpecimenListDlg::onCancel() {
  const bool changed = (grid_->state().changed == 1 || ReadingsPending()) && grid_->GetLastUsedRow() >= 1;
  if (!CancelConfirmed(changed || grid_->FieldsTyped())) return;  // staying: the readings stay pending
  grid_->state().changed = 0;
  pending_.assign(pending_.size(), false);
  endDialog(plat::IDCANCEL);
}

bool CSpecimenListDlg::ReadingsPending() const {
  return std::any_of(pending_.begin(), pending_.end(), [](bool b) { return b; });
}

// ---- the list and the fields ------------------------------------------------------------

void CSpecimenListDlg::ClearPendingWhenStored() {
  const int row = grid_->state().currentRow;
  if (row < 1 || row > gridProfile_.records) return;
  if (grid_->ItemData(row - 1) == grid_->StagedItemData()) pending_.assign(pending_.size(), false);
}

void CSpecimenListDlg::OnKillFocusField(int id) {
  if (std::find(profile_.codeCombos.begin(), profile_.codeCombos.end(), id) != profile_.codeCombos.end())
    KeepComboCodeNumber(*this, id);
  if (id == profile_.specimenNoId) ProposeSketchName(true);
  const int row = grid_->state().currentRow;
  const bool current = row >= 1 && row <= gridProfile_.records;
  if (current) {
    grid_->OnKillFocusField(id);
    ClearPendingWhenStored();
  } else if (id == profile_.specimenNoId) {
    // No row current (just after an add): a stored specimen's number shows it.
    grid_->GetFieldTexts();
    grid_->ShowRecordOfStagedKey();
  }
  // 追加 is off while the fields show a stored specimen (a row clicked, a
  // stored number typed), also under a new number; on while they hold an
  // entry of their own, the one typed into the free row included.
  if (current || id == profile_.specimenNoId) grid_->UpdateAddButton();
}

void CSpecimenListDlg::ProposeSketchName(bool report) {
  if (profile_.sketchSuffixId <= 0) return;
  const std::string number = getText(profile_.specimenNoId);
  setText(profile_.sketchSuffixId, report ? ProposeSketchFileName(number) : SketchFileName(number));
  // A number told (4011) goes into no specimen.
  if (report && IsBadSketchNumber(number)) grid_->RefuseFieldText(profile_.specimenNoId);
}

void CSpecimenListDlg::OnKillFocusSpecimenNo() { OnKillFocusField(profile_.specimenNoId); }

void CSpecimenListDlg::OnButtonSketch(size_t sketch) {
  const SpecimenSketchButton& b = profile_.sketches.at(sketch);
  ProposeSketchName(true);
  setText(b.targetId, b.prefix + getText(profile_.sketchSuffixId));
  OnKillFocusField(b.targetId);
}

void CSpecimenListDlg::OnButtonPart(size_t part) {
  const int id = PartControl(part);
  std::string text = getText(id);
  if (!EditPart(part, text)) return;
  // Readings handed back unchanged were only looked at; new ones go into
  // the specimen shown, else they wait for 追加 or 上書き.
  const CListGrid::DialogText taken = grid_->TakeDialogText(id, text, [this, id] { OnKillFocusField(id); });
  if (taken != CListGrid::DialogText::Unchanged) pending_[part] = taken == CListGrid::DialogText::Pending;
}

}  // namespace vemtra
