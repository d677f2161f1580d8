#include "framework/keys/enter_key.h"

#include "platform/ui/window.h"

namespace vemtra {

bool HandleFormEnterKey(plat::Window& form, const plat::KeyEvent& key, int enterKeyAction) {
  if (key.key != plat::vk::Return) return false;
  if (enterKeyAction != kEnterNextField && enterKeyAction != kEnterConfirmOnly) return false;
  // A multi-line entry field takes Enter as a new line.
  const plat::Control* focused = form.find(form.focusId());
  if (focused && focused->kind == plat::ControlKind::Edit && focused->multiline) return false;
  if (enterKeyAction == kEnterNextField) form.setFocus(form.nextEntryField(form.focusId()));
  return true;
}

}  // namespace vemtra
