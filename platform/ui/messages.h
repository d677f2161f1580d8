#pragma once
// Message boxes by string-table number. Every program installs its own
// string table (the same number holds different texts in different
// programs) and its caption; %1 in a text is replaced by the parameter.
#include <string>
#include <vector>

#include "platform/ui/backend.h"
#include "platform/ui/resource.h"

namespace plat {

void installStringTable(const StringTable* table, const std::string& caption);
// The text of a string-table number; empty when the program has none.
std::string loadString(int number);
// Shows message `number` with %1 := param; returns IDOK, IDCANCEL, IDYES or IDNO.
int messageBox(int number, const std::string& param = {}, MsgButtons buttons = MsgButtons::OK);
// The same with %1, %2, ... := params[0], params[1], ... (a parameter's own
// text is never looked at again).
int messageBoxWith(int number, const std::vector<std::string>& params, MsgButtons buttons = MsgButtons::OK);
// A message box whose text is given directly (the program's caption).
int messageBoxText(const std::string& text, MsgButtons buttons = MsgButtons::OK);
// How many message boxes the process has shown so far: a step that showed
// one is told by the count it changed.
int messageBoxesShown();

}  // namespace plat
