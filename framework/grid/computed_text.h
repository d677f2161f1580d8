#pragma once
// A value the program works out from others (a pressure from a reading, a
// ratio from a difference, a penetration from a depth) takes the place of
// what a field or a record holds only when the working-out gives a text: a
// computation that yields nothing (a factor not entered, a reading that is
// no number) never empties a stored or typed value.
#include <string>

#include "platform/ui/window.h"

namespace vemtra {

class CListGrid;

// How a computed text reaches its control: with the change notification
// of a text set, or silently (inside a handler of the same field's record).
enum class ComputedNotice { Notified, Silent };

// `held` takes `computed` unless it is empty; true when it did.
bool TakeComputedText(std::string& held, const std::string& computed);

// The control's text becomes `computed` unless it is empty.
bool PutComputedText(plat::Window& window, int controlId, const std::string& computed,
                     ComputedNotice notice = ComputedNotice::Notified);

// The field's entry control, its staged text and the record's cell take
// `computed` unless it is empty (the record keeps its stored value).
bool PutComputedField(CListGrid& grid, int record, int field, const std::string& computed,
                      ComputedNotice notice = ComputedNotice::Notified);

}  // namespace vemtra
