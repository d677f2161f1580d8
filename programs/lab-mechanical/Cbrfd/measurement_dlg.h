#pragma once
// CMeasurementDlg: one measuring point of the field CBR test (dialog 130
// "Cbrfd > 測定"): its point number, the twelve penetration rows (読み1
// editable: stored values replace the step texts), its CBR values and the
// water content. It reads the point's scratch file ("\A0001.tmp" or
// "\A0002.tmp") when it opens and rewrites it on OK.
//
//   CMeasurementDlg dlg;
//   dlg.m_nPointNo = 1;
//   if (dlg.doModal() == plat::IDOK) use dlg.m_strSummary;
#include <string>

#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/template_table.h"
#include "framework/view/shown_section.h"
#include "framework/view/typed_fields.h"
#include "platform/ui/window.h"
#include "programs/lab-mechanical/shared/edit_matrix.h"

namespace vemtra {

class CMeasurementDlg : public CTypedFieldsDialog {
public:
  static constexpr int kResourceId = 130;
  static constexpr int kPointNoBox = 1102;  // read-only: the point number
  static constexpr int kPointName = 1081;   // "測点No"
  static constexpr int kCbr25 = 1082;
  static constexpr int kCbr50 = 1083;
  static constexpr int kCbr = 1084;
  static constexpr int kWaterContent = 1086;
  static constexpr int kSummary = 1089;
  static constexpr int kCopyButton = 1020;
  static constexpr int kMeanButton = 1021;

  CMeasurementDlg() : CTypedFieldsDialog(kResourceId) {}

  int m_nPointNo = 1;
  std::string m_strSummary;

  static const EditMatrix& Table();
  // The point section's 15 templates (fields: 測点No, the six columns of a
  // row, the CBR values and the water content).
  static DataSheetTemplateTable& SectionTable();
  // "\A0001.tmp" or "\A0002.tmp".
  static std::string ScratchFileName(int pointNo);
  // The summary of what OK writes: the non-empty texts of 測点No and of
  // the rows, each followed by ",", while the texts taken hold at most 12
  // bytes.
  std::string BuildSummary() const;

  void OnButtonCopyReadings();
  void OnButtonComputeMeans();

protected:
  void create() override;
  bool onInitDialog() override;
  void onOK() override;
  bool preTranslateKey(const plat::KeyEvent& key) override;

private:
  void ReadSection(const std::string& path);
  // The point as OK writes it.
  DataSheetWriter SectionWriter() const;
  std::string path_;
  ShownSection shown_;
};

}  // namespace vemtra
