#include "framework/view/typed_fields.h"

#include "platform/ui/messages.h"

namespace vemtra {

namespace {

bool takesText(const plat::Control& c) {
  return c.id > 0 && ((c.kind == plat::ControlKind::Edit && !c.readOnly) || c.kind == plat::ControlKind::Combo);
}

}  // namespace

void TypedFields::Note(const plat::Window& window, const std::function<bool(int)>& skip) {
  fields_.clear();
  for (const auto& c : window.controls())
    if (takesText(*c) && !(skip && skip(c->id))) fields_.push_back({c->id, c->personEdits, c->text});
}

bool TypedFields::Typed(const plat::Window& window, const std::function<bool(int)>& skip) const {
  for (const Field& f : fields_) {
    if (skip && skip(f.id)) continue;
    const plat::Control* c = window.find(f.id);
    if (c && c->personEdits != f.personEdits && c->text != f.text) return true;
  }
  return false;
}

bool CancelConfirmed(bool workWouldBeLost) {
  return !workWouldBeLost || plat::messageBox(130, {}, plat::MsgButtons::YesNoEscapeNo) == plat::IDYES;
}

}  // namespace vemtra
