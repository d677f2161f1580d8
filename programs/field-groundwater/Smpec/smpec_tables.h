#pragma once
// Smpec: the sampling record for environmental chemical analysis of soil
// and groundwater. Its header and trailer tables, its form, the four
// sections of the sampling record (試料採取記録) and its string table.
#include <array>

#include "framework/datasheet/template_table.h"
#include "platform/ui/resource.h"
#include "programs/field-groundwater/shared/sampling_record_view.h"
#include "programs/field-groundwater/shared/sampling_section_dlg.h"

namespace vemtra::smpec {

constexpr int kOk = 1034;
constexpr int kCancel = 1035;
constexpr int kComment = 1025;
constexpr size_t kSections = 4;

// The sections in sheet order: 土質区分, 孔壁保護, サンプリング位置, 記事情報.
struct Section {
  int button;
  int preview;
  SamplingSectionSpec dialog;
};
const std::array<Section, kSections>& Sections();
constexpr size_t kRemarksSection = 3;

DataSheetTemplateTable& HeaderTable();
DataSheetTemplateTable& TrailerTable();
SamplingRecordSpec Spec();
const plat::StringTable& Strings();

}  // namespace vemtra::smpec
