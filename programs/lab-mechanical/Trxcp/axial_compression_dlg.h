#pragma once
// CAxialCompressionDlg: the axial-compression readings of one specimen
// (dialog 133), up to 100 readings of 15 values in a row-records grid,
// keyed by the axial strain εa. The readings come in and go back as one
// readings text; OK returns them in ascending order of εa.
#include <memory>
#include <string>

#include "framework/grid/list_grid.h"
#include "framework/readings/readings_text.h"
#include "framework/view/typed_fields.h"
#include "platform/ui/window.h"

namespace vemtra {

class CAxialCompressionDlg : public plat::Dialog {
public:
  static constexpr int kSpecimenNo = 1089;
  static constexpr int kReadingsText = 1095;
  static constexpr int kDate = 1002;
  static constexpr int kReading = 1006;  // 軸変位量 読み
  static constexpr int kDisplacement = 1007;  // ΔH
  static constexpr int kStrain = 1010;  // εa, the key
  static constexpr int kReadingRadio = 1100;
  static constexpr int kDisplacementRadio = 1101;
  static constexpr int kRows = 100;
  static constexpr int kFields = 15;

  explicit CAxialCompressionDlg(const std::string& captionPrefix);
  ~CAxialCompressionDlg() override;

  std::string m_strSpecimenNo;
  std::string m_strReadings;

  CListGrid& grid() { return *grid_; }

  // The shape of the readings text: 15 fields, ordered by εa; readings
  // without an εa follow the others in grid order; clock times stored as
  // typed ("." becomes ":") and shown as stored.
  static const ReadingsLayout& Layout();

  // OK: the grid's readings into the readings text.
  void CollectReadings();

protected:
  void create() override;
  bool onInitDialog() override;
  void onOK() override;
  void onCancel() override;
  bool preTranslateKey(const plat::KeyEvent& key) override { return grid_->PreTranslateKey(key); }

private:
  void OnClickedRadio(bool reading);
  void OnKillFocusField(int id);

  std::string captionPrefix_;
  GridProfile gridProfile_;
  std::unique_ptr<CListGrid> grid_;
  GivenText given_;  // the readings as given, handed back unchanged
};

}  // namespace vemtra
