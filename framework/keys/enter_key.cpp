#include "framework/keys/enter_key.h"

#include "platform/ui/window.h"

namespace vemtra {

bool HandleFormEnterKey(plat::Window& form, const plat::KeyEvent& key, int enterKeyAction) {
  if (key.key != plat::vk::Return) return false;
  if (enterKeyAction != kEnterNextField && enterKeyAction != kEnterConfirmOnly) return false;
  if (enterKeyAction == kEnterNextField) form.setFocus(form.nextTabStop(form.focusId()));
  return true;
}

}  // namespace vemtra
