#pragma once
// A value the program works out from others (a pressure from a reading, a
// ratio from a difference, a penetration from a depth) follows the inputs a
// person changes: after a person changed an input of the value, the
// working-out replaces what a field or a record holds, also with an empty
// text when it yields nothing (a factor not entered, a reading that is no
// number). Looking (a click that shows a record, a focus pass, the
// start-up, a writer) never empties a stored or typed value: then a
// working-out that yields nothing leaves the value as it is.
#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace vemtra {

class CListGrid;

// How a computed text reaches its control: with the change notification
// of a text set, or silently (inside a handler of the same field's record).
enum class ComputedNotice { Notified, Silent };

// What brought a working-out about, which decides what an empty result does.
enum class ComputedCause {
  Looking,        // the value stays when the working-out yields nothing
  PersonChanged,  // a person changed an input: the result replaces the value, also when empty
};

// The controls a computed value is worked out from, and how often a person
// had changed each (Control::personEdits, and the proposals a person may
// take as they stand, Control::proposals) when the value last followed them.
class ComputedInputs {
public:
  explicit ComputedInputs(std::vector<int> controlIds);
  // PersonChanged when a person changed one of the inputs since the value
  // last followed them, Looking otherwise.
  ComputedCause Cause(const plat::Window& window) const;
  // The value follows the inputs as they are now: it was worked out from
  // them, or a record showed it beside them.
  void Followed(const plat::Window& window);
  // A working-out now: its cause (Cause), after which the value follows.
  ComputedCause Recompute(const plat::Window& window);

private:
  int edits(const plat::Window& window, size_t input) const;

  std::vector<int> ids_;
  std::vector<int> followed_;  // each input's personEdits when the value last followed
};

// A text proposed for a person to take as it stands (a next depth, a next
// angle): the control shows it, and a value worked out from the control
// follows it as it follows typing; it is not typing (Cancel and OK ask
// nothing for it).
void ProposeText(plat::Window& window, int controlId, const std::string& text);

// A text a person's button puts into a field (a "←" copy of a value worked
// out beside it): what is worked out from the field follows it as it
// follows typing (computed_values.h); it is not typing either.
void FillText(plat::Window& window, int controlId, const std::string& text);

// `held` takes `computed`, unless it is empty and the cause is looking;
// true when it did. Without a cause: looking, the rule too of a program
// that keeps the value whenever it cannot be worked out.
bool TakeComputedText(std::string& held, const std::string& computed, ComputedCause cause = ComputedCause::Looking);

// The control's text becomes `computed` by the same rule.
bool PutComputedText(plat::Window& window, int controlId, const std::string& computed,
                     ComputedNotice notice = ComputedNotice::Notified);
bool PutComputedText(plat::Window& window, int controlId, const std::string& computed, ComputedCause cause,
                     ComputedNotice notice = ComputedNotice::Notified);

// The field's entry control, its staged text and the record's cell take
// `computed` by the same rule (else the record keeps its stored value).
bool PutComputedField(CListGrid& grid, int record, int field, const std::string& computed,
                      ComputedNotice notice = ComputedNotice::Notified);
bool PutComputedField(CListGrid& grid, int record, int field, const std::string& computed, ComputedCause cause,
                      ComputedNotice notice = ComputedNotice::Notified);

}  // namespace vemtra
