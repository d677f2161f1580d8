/*
 * Keeps a snapshot of each text field's edit count and text and compares it with the controls
 * later: a field counts as typed only when its person-edit count moved and its text differs, by
 * plain equality or a SameText callback. Note and NoteOnly replace the snapshot, NoteAgain updates
 * entries in place; CTypedFieldsDialog uses it to decide whether Cancel must ask question 130.
 */
#include "framework/view/typed_fields.h"

#include <algorithm>

#include "platform/ui/messages.h"

namespace vemtra {

namespace {

bool takesText(const plat::Control& c) {
  return c.id > 0 && ((c.kind == plat::ControlKind::Edit && !c.readOnly) || c.kind == plat::ControlKind::Combo);
}

}  // namespace

void TypedFields::note(const plat::Control& c) {
  // One entry per id: noting a field again overwrites it.
  auto at = std::find_if(fields_.begin(), fields_.end(), [&c](const Field& f) { return f.id == c.id; });
  if (at == fields_.end())
    fields_.push_back({c.id, c.personEdits, c.text});
  else
    *at = {c.id, c.personEdits, c.text};
}

bool TypedFields::typed(const plat::Control& c, const Field& noted, const SameText& same) {
  // An unchanged edit count means only the program set the text, so even a different text is not
  // typing.
  if (c.personEdits == noted.personEdits) return false;
  return same ? !same(c.id, c.text, noted.text) : c.text != noted.text;
}

void TypedFields::Note(const plat::Window& window, const std::function<bool(int)>& skip) {
  fields_.clear();
  for (const auto& c : window.controls())
    if (takesText(*c) && !(skip && skip(c->id))) note(*c);
}

void TypedFields::NoteOnly(const plat::Window& window, const std::vector<int>& ids) {
  fields_.clear();
  NoteAgain(window, ids);
}

void TypedFields::NoteAgain(const plat::Window& window, const std::vector<int>& ids) {
  for (int id : ids)
    if (const plat::Control* c = window.find(id)) note(*c);
}

bool TypedFields::Typed(const plat::Window& window, const std::function<bool(int)>& skip) const {
  for (const Field& f : fields_) {
    if (skip && skip(f.id)) continue;
    const plat::Control* c = window.find(f.id);
    if (c && typed(*c, f, {})) return true;
  }
  return false;
}

std::vector<int> TypedFields::TypedIds(const plat::Window& window, const std::vector<int>& ids,
                                       const SameText& same) const {
  std::vector<int> out;
  for (int id : ids) {
    const plat::Control* c = window.find(id);
    if (!c) continue;
    Field noted{id, 0, {}};
    for (const Field& f : fields_)
      if (f.id == id) noted = f;
    if (typed(*c, noted, same)) out.push_back(id);
  }
  return out;
}

bool TakeDialogText(plat::Window& window, int id, const std::string& text) {
  if (window.getText(id) == text) return false;
  window.setText(id, text);
  return true;
}

bool CancelConfirmed(bool workWouldBeLost) {
  // Only Yes closes; with nothing to lose no question is asked.
  return !workWouldBeLost || plat::messageBox(130, {}, plat::MsgButtons::YesNoEscapeNo) == plat::IDYES;
}

void CTypedFieldsDialog::onCancel() {
  if (CancelConfirmed(FieldsTyped())) endDialog(plat::IDCANCEL);
}

}  // namespace vemtra
