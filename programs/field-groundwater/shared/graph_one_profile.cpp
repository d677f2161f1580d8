/*
 * Fills a GraphOneDlgProfile with the group's fixed control numbers, title-list column widths and
 * behaviour flags; only the resource number and the caption's program id change from call to call.
 */
#include "programs/field-groundwater/shared/graph_one_profile.h"

namespace vemtra::groundwater {

GraphOneDlgProfile GroundwaterGraphOneProfile(const std::string& programId, int resourceId) {
  GraphOneDlgProfile p;
  p.resourceId = resourceId;
  p.caption = GraphOneDlgProfile::CaptionOf(programId);
  p.graphNoId = 1002;
  p.repetitionNoId = 1003;
  p.imageFileId = 1004;
  p.titleId = 1005;
  p.orientationId = 1029;
  p.titleListId = 1087;
  p.tifId = 1027;
  p.jpgId = 1028;
  p.columnWidths[0] = 64;
  p.columnWidths[1] = 200;
  p.columnWidths[2] = 80;
  p.cutOrientationOnLeave = true;
  p.focusRepetitionOnAnyClick = true;
  return p;
}

}  // namespace vemtra::groundwater
