#pragma once
// What a person typed into a dialog: the fields that take text (edits that
// are not read-only, and combos) as they stood when noted, and whether a
// person's typing or choice has since left one of them with another text.
// What the program puts into a field is never typing (personEdits), and
// typing a text back to what it was counts nothing.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace vemtra {

class TypedFields {
public:
  // Notes the fields of `window`, but those `skip` names.
  void Note(const plat::Window& window, const std::function<bool(int)>& skip = {});
  // A noted field (not one `skip` names now) was typed into since.
  bool Typed(const plat::Window& window, const std::function<bool(int)>& skip = {}) const;

private:
  struct Field {
    int id = 0;
    int personEdits = 0;
    std::string text;
  };
  std::vector<Field> fields_;
};

// A dialog's Cancel (its button, Esc, its close box): with work that would
// be lost, question 130 (Yes/No, Esc and the close box answer No). True when
// the dialog may close.
bool CancelConfirmed(bool workWouldBeLost);

}  // namespace vemtra
