#pragma once
// The single-graph dialog of the groundwater programs (dialog 130): its
// controls, the same in every program of the group that has one.
#include <string>

#include "framework/graph/graph_one_dlg.h"

namespace vemtra::groundwater {

// Graph number 1002, repetition number 1003, image file name 1004, title
// 1005, orientation 1029 (cut to its first character when left), "TIF" 1027,
// "JPG" 1028, the title list 1087 ("番号n" 64, "タイトル" 200, "向き" 80);
// caption "<id> > グラフ情報".
// `resourceId`: the dialog's number (130, Cgprm's 132).
GraphOneDlgProfile GroundwaterGraphOneProfile(const std::string& programId, int resourceId = 130);

}  // namespace vemtra::groundwater
