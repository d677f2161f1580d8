/*
 * Fills the single-graph dialog profile shared by the cone programs, and builds the key order the
 * sounding writers use for grid rows.
 */
#include "programs/field-sounding/shared/sounding_form.h"

namespace vemtra::sounding {

// Only the resource id and the caption vary by program; the control ids and the three column
// widths are fixed.
GraphOneDlgProfile GraphOneProfile(int resourceId, const std::string& programId) {
  GraphOneDlgProfile profile;
  profile.resourceId = resourceId;
  profile.caption = GraphOneDlgProfile::CaptionOf(programId);
  profile.graphNoId = 1002;
  profile.repetitionNoId = 1003;
  profile.imageFileId = 1005;
  profile.titleId = 1006;
  profile.orientationId = 1078;
  profile.titleListId = 1087;
  profile.tifId = 1000;
  profile.jpgId = 1001;
  profile.columnWidths[0] = 64;
  profile.columnWidths[1] = 200;
  profile.columnWidths[2] = 80;
  return profile;
}

RecordOrder WriterRowOrder(int keyField, BlankRecords blank) {
  RecordOrder order;
  order.keys = {RecordKey{keyField, KeyNumber::Real, {}}};
  order.unkeyed = UnkeyedReadings::ZeroWhenFirst;
  order.blank = blank;
  // keyField is 1-based, so a row shorter than keyField, or with that field empty, counts as
  // having no key.
  order.hasKey = [keyField](const Reading& r) {
    return keyField - 1 < static_cast<int>(r.size()) && !r[keyField - 1].empty();
  };
  return order;
}

}  // namespace vemtra::sounding
