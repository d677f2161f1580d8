#pragma once
// CAxialCompressionDlg: the axial-compression readings of one specimen
// (dialog 131): up to 80 steps of five values (ΔH, ε, R, P, σ) in a
// row-records grid keyed by the compression ΔH, with a list of standard ΔH
// values to pick from. The readings come in and go back as one readings
// text; OK returns them in ascending order of ΔH.
#include <memory>
#include <string>
#include <vector>

#include "framework/grid/list_grid.h"
#include "framework/readings/readings_text.h"
#include "framework/view/typed_fields.h"
#include "platform/ui/window.h"

namespace vemtra::ucmpr {

class CAxialCompressionDlg : public plat::Dialog {
public:
  static constexpr int kSpecimenNo = 1089;
  static constexpr int kReadingsText = 1095;
  static constexpr int kPresetList = 1077;
  static constexpr int kDeltaH = 1002;
  static constexpr int kRows = 80;
  static constexpr int kFields = 5;

  CAxialCompressionDlg();
  ~CAxialCompressionDlg() override;

  std::string m_strSpecimenNo;
  std::string m_strReadings;

  CListGrid& grid() { return *grid_; }

  // The shape of the readings text: five fields keyed by ΔH; a step whose
  // ΔH is not a number is kept and follows the numbered ones.
  static const ReadingsLayout& Layout();
  // The standard ΔH values of the preset list ("%.2f").
  static std::vector<std::string> PresetTexts();

  void OnSelChangePresetList();

protected:
  void create() override;
  bool onInitDialog() override;
  void onOK() override;
  void onCancel() override;
  bool preTranslateKey(const plat::KeyEvent& key) override { return grid_->PreTranslateKey(key); }

private:
  void OnKillFocusField(int id);
  // The grid's steps as a readings text.
  std::string PackedReadings() const;

  GridProfile gridProfile_;
  std::unique_ptr<CListGrid> grid_;
  GivenText given_;  // the steps as given, handed back unchanged
};

}  // namespace vemtra::ucmpr
