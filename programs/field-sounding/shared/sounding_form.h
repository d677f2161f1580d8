#pragma once
// Pieces the sounding programs share: the single-graph dialog of the cone
// programs and the order in which their writers list the grid rows.
#include <string>

#include "framework/graph/graph_one_dlg.h"
#include "framework/readings/record_order.h"

namespace vemtra::sounding {

// The single-graph dialog of the cone programs (Mccpt, Ptcon, Dycon): the
// same controls in each, the dialog number and caption of the program.
GraphOneDlgProfile GraphOneProfile(int resourceId, const std::string& programId);

// The order in which the sounding writers list the used rows of their grid:
// the repeated search for the smallest key (field `keyField` read as a
// number) from the first row left, where an empty key counts as 0 once its
// row is the first left and is passed over before; equal keys keep grid
// order. `blank`: whether a row without any text is left out.
RecordOrder WriterRowOrder(int keyField, BlankRecords blank);

}  // namespace vemtra::sounding
