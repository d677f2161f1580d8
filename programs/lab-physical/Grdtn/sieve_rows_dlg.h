#pragma once
// CSieveRowsDlg: Grdtn's sieve analysis of the fraction passing 2 mm, on the
// sieves 0.850 mm to 0.075 mm (14 rows of nine fields in a list grid). Two
// dialogs are this one class: 138, opened from the sieve-analysis dialog
// when no sedimentation analysis is made, and 139, opened from the dialog
// of the fraction passing 2 mm when one is made. Neither touches a file: the
// caller hands the rows in as a readings text (nine fields a group) and
// after OK takes them back, largest sieve first.
//
//   CSieveRowsDlg dlg(PassingSieveDlgProfile());
//   dlg.m_strRows = ...; dlg.m_nAutoCopy = ...; dlg.m_strSampleNo = ...;
//   if (dlg.doModal() == plat::IDOK) use dlg.m_strRows;
#include <memory>
#include <string>
#include <vector>

#include "framework/grid/list_grid.h"
#include "framework/readings/readings_text.h"
#include "framework/view/typed_fields.h"
#include "platform/ui/window.h"

namespace vemtra {

namespace grdtn {

// The first item of a sieve list, from the top, whose number is smaller
// than the number in `text` ("" when none); the list's selection is removed.
std::string NextSmallerSieve(plat::Window& window, const std::string& text, int listId);

// The sieve picked in the list goes into the sieve field.
void TakeSelectedSieve(plat::Window& window, int listId, int sieveId);

// Fills a list box with sieve openings (after emptying it).
void FillSieveList(plat::Window& window, int listId, const std::vector<std::string>& sieves);

// The readings text of the sieve rows: nine fields a group, the sieve first.
ReadingsLayout SieveRowsLayout();

}  // namespace grdtn

struct SieveRowsDlgProfile {
  int resourceId = 138;
  std::string caption;
  std::string groupCaption;
};

// Dialog 138 (no sedimentation analysis) and dialog 139 (with one).
SieveRowsDlgProfile PassingSieveDlgProfile();
SieveRowsDlgProfile SedimentSieveDlgProfile();

class CSieveRowsDlg : public plat::Dialog {
public:
  static constexpr int kRows = 14;
  static constexpr int kFields = 9;
  static constexpr int kSampleNo = 1089;
  static constexpr int kRowsText = 1095;
  static constexpr int kAutoCopy = 1062;
  static constexpr int kSieveList = 1076;
  static constexpr int kSieve = 1055;
  static constexpr int kContainer = 1056;
  static constexpr int kAdd = 1064;
  static constexpr int kOverwrite = 1065;
  static constexpr int kDelete = 1068;
  static constexpr int kEntryIds[kFields] = {1055, 1056, 1057, 1058, 1059, 1060, 1061, 1069, 1070};

  explicit CSieveRowsDlg(SieveRowsDlgProfile profile);
  ~CSieveRowsDlg() override;

  // Exchanged with the caller (1095, 1062, 1089).
  std::string m_strRows;
  int m_nAutoCopy = 0;
  std::string m_strSampleNo;

  CListGrid& grid() { return *grid_; }

  void OnButtonAdd();
  std::string GetDefaultCellText(int row, int field);

protected:
  void create() override;
  bool onInitDialog() override;
  void onOK() override;
  void onCancel() override;
  bool preTranslateKey(const plat::KeyEvent& key) override;

private:
  GridProfile gridProfile() const;
  // The grid's rows into the rows text, largest sieve first.
  void CollectRowsSortedDesc();

  SieveRowsDlgProfile profile_;
  GridProfile gridProfile_;
  std::unique_ptr<CListGrid> grid_;
  GivenText given_;  // the rows as given, handed back unchanged
  bool loading_ = false;
  int lastAutoCopy_ = 0;  // the check state of 1062 at the last add
};

}  // namespace vemtra
