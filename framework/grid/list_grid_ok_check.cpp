// CListGrid: what OK asks of the records before anything is written (the
// profile's usedRecordKey), and a record shown as a click shows it.
#include <algorithm>
#include <string>

#include "framework/grid/list_grid.h"
#include "framework/text/text_helpers.h"
#include "platform/ui/messages.h"

namespace vemtra {

// Returns the first record, counting from 1, that holds an entry in a field not ignored but no key
// in any of the rule's key fields, or 0 when every used record is keyed. With no key fields, every
// record passes.
int CListGrid::FirstRecordWithoutKey() const {
  const UsedRecordKey& rule = profile_.usedRecordKey;
  if (rule.fields.empty()) return 0;
  auto ignored = [&rule](int f) {
    return std::find(rule.ignoredFields.begin(), rule.ignoredFields.end(), f) != rule.ignoredFields.end();
  };
  // With a number rule, only a result of exactly 1 from IsNumberText counts as a key; otherwise
  // any non-empty text does.
  auto holdsKey = [&rule](const std::string& text) { return rule.number ? IsNumberText(text) == 1 : !text.empty(); };
  for (int r = 1, last = LastUsedRecord(); r <= last; ++r) {
    bool used = false, keyed = false;
    for (int f = 1; f <= profile_.fields; ++f)
      if (!ignored(f) && !Field(r, f).empty()) used = true;
    for (int f : rule.fields) keyed = keyed || holdsKey(Field(r, f));
    if (used && !keyed) return r;
  }
  return 0;
}

bool CListGrid::CheckUsedRecordKeys() {
  const int record = FirstRecordWithoutKey();
  if (record == 0) return true;
  plat::messageBox(profile_.usedRecordKey.message, std::to_string(record));
  ShowRecord(record);
  // front() is reached only when the rule has key fields, since an empty rule makes
  // FirstRecordWithoutKey return 0.
  const int keyId = profile_.column(profile_.usedRecordKey.fields.front()).controlId;
  window_.setFocus(keyId > 0 && window_.has(keyId) ? keyId : profile_.listId);
  return false;
}

void CListGrid::ShowRecord(int record) {
  // Records outside 1..records are ignored. Rows are 0-based for scrolling, so record 5 scrolls
  // row 4 into view.
  if (record < 1 || record > profile_.records) return;
  if (rowShape()) {
    ClearCurrentRow();
    if (profile_.addButton > 0) window_.enable(profile_.addButton, false);
    state_.currentRow = record;
    scrollRowIntoView(record - 1);
    CopyRecordToFields(record, 0);  // selects the row
    return;
  }
  // In the column shape the record is the list column, so it becomes the current column and its
  // texts fill the emptied fields.
  state_.currentColumn = record;
  EnsureColumnVisible(record);
  ClearFields();
  CopyRecordToFields(0, record);
  changedControl(list());  // the column highlight moves
}

}  // namespace vemtra
