/*
 * Builds the graph-information dialog profile shared by the lab-mechanical programs: fixed control
 * ids, with resource, caption and orientation combo per program.
 */
#include "programs/lab-mechanical/shared/graph_info_profile.h"

namespace vemtra {

GraphInfoDlgProfile MechanicalGraphInfoProfile(const std::string& programId, int resourceId, int orientationId) {
  GraphInfoDlgProfile p;
  p.resourceId = resourceId;
  p.caption = GraphInfoDlgProfile::CaptionOf(programId);
  p.titleListId = 1082;
  p.graphNoId = 1002;
  p.repetitionNoId = 1003;
  p.titleId = 1006;
  p.orientationId = orientationId;
  p.imageFileId = 1005;
  p.addId = 1064;
  p.overwriteId = 1065;
  p.deleteId = 1068;
  p.tifId = 1062;
  p.jpgId = 1063;
  // The summary shares control 1002 with the graph number.
  p.summaryId = 1002;
  return p;
}

}  // namespace vemtra
