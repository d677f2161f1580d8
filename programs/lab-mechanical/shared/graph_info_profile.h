#pragma once
// The graph-information dialog of the lab-mechanical programs that build
// their own: its controls, declared once for the group.
#include <string>

#include "framework/graph/graph_info_dlg.h"

namespace vemtra {

// Reference list 1082; entry fields graph number 1002 (its text carries the
// summary back), repetition number 1003, title 1006, image file name 1005;
// buttons add 1064, overwrite 1065, delete 1068, "TIF" 1062, "JPG" 1063;
// caption "<id> > グラフ情報". The orientation combo is each program's own;
// a program whose dialog places other controls elsewhere sets those after.
GraphInfoDlgProfile MechanicalGraphInfoProfile(const std::string& programId, int resourceId, int orientationId);

}  // namespace vemtra
