#pragma once
// CTestRecordDlg: the timed readings of Shprm's test (dialog 131 "Shprm >
// 試験記録") in a row-records list grid of 120 rows keyed by the elapsed
// time t: time, level h in the measuring pipe, level difference s and, by
// kind, the ratio s/Sp (curve matching) or the flow Q (steady state). It
// works out s from h and the equilibrium level ho (s = ho - h for the
// readings handed in without one; then by the rule of the radios, which
// always start on s = |ho - h|) and the ratio s/Sp from the starting
// difference Sp (computed values: a reading's stored s and ratio stay until
// a person changes what they are worked out from, in a field or a cell).
//
//   CTestRecordDlg dlg(kind);
//   dlg.m_strRecords = ...; dlg.m_strEquilibriumLevel = ...;
//   dlg.m_strStartDifference = ...; dlg.m_nDifferenceRule = 0 or 1;
//   if (dlg.doModal() == plat::IDOK) { dlg.m_strRecords, sorted by time }
#include <memory>
#include <optional>
#include <string>

#include "framework/grid/computed_values.h"
#include "framework/grid/list_grid.h"
#include "framework/readings/readings_text.h"
#include "platform/ui/window.h"

namespace vemtra::shprm {

// s of a level: ho - h, or |ho - h|; none when either text is no number.
std::optional<double> LevelDifference(const std::string& ho, const std::string& level, bool absolute);
// s / Sp as "%.3f"; "" when Sp is below 0.00001.
std::string DifferenceRatio(double difference, const std::string& sp);
// The ratio of an s text; "" when it is no number.
std::string DifferenceRatio(const std::string& difference, const std::string& sp);
// The records text once a person changed ho: each reading's s worked out
// from its level by the rule its s shows (ho - h where it is negative,
// else |ho - h|) and, in kind 1, its ratio from that s before it is
// rounded; a reading whose level or ho is no number stays as it is.
std::string ReadingsFollowingHo(const std::string& records, const std::string& ho, const std::string& sp, int kind);
// The records text once a person changed Sp or the kind: in kind 1 each
// reading's ratio from its s (one that cannot be worked out stays).
std::string ReadingsFollowingSp(const std::string& records, const std::string& sp, int kind);

class CTestRecordDlg : public plat::Dialog {
public:
  static constexpr int kResourceId = 131;
  static constexpr int kRows = 120;
  // Controls.
  static constexpr int kTime = 1002;
  static constexpr int kLevel = 1003;
  static constexpr int kDifference = 1005;
  static constexpr int kRatio = 1006;
  static constexpr int kFlow = 1007;
  static constexpr int kExponent = 1036;
  static constexpr int kAppendExponent = 1008;
  static constexpr int kRatioLabel = 1044;
  static constexpr int kFlowLabel = 1045;
  static constexpr int kStartDifferenceId = 1012;
  static constexpr int kEquilibriumLevelId = 1013;
  static constexpr int kKind = 1042;
  static constexpr int kRecordsText = 1095;
  static constexpr int kRuleSigned = 1029;    // s = ho - h
  static constexpr int kRuleAbsolute = 1034;  // s = |ho - h|
  static constexpr int kAdd = 1064;
  static constexpr int kOverwrite = 1065;
  static constexpr int kDelete = 1068;

  explicit CTestRecordDlg(int kind);
  ~CTestRecordDlg() override;

  std::string m_strRecords;
  std::string m_strEquilibriumLevel;
  std::string m_strStartDifference;
  // 0: s = ho - h; 1: s = |ho - h|. The dialog opens on 1 whatever it is
  // handed.
  int m_nDifferenceRule = 0;

  int kind() const { return kind_; }
  int columns() const { return kind_ == 0 ? 3 : 4; }
  CListGrid& grid() { return *grid_; }

  // The readings text's shape: four values a reading, sorted by time.
  static ReadingsLayout Layout();

  // s of a level, ho - h or |ho - h|; none when the level or ho is not a
  // number.
  std::optional<double> DifferenceOf(const std::string& level, bool absolute) const;
  // The same as "%.3f"; "" when it cannot be worked out.
  std::string Difference(const std::string& level, bool absolute) const;
  // s / Sp ("%.3f"); "" when Sp is below 0.00001.
  std::string RatioOf(double difference) const;
  // The ratio of an s text; "" when it is not a number.
  std::string Ratio(const std::string& difference) const;

  void OnButtonAppendExponent();
  std::string CalcDifferenceForCell(int row, int column) const;

protected:
  void create() override;
  bool onInitDialog() override;
  void onOK() override;
  void onCancel() override;
  bool preTranslateKey(const plat::KeyEvent& key) override;

private:
  GridProfile gridProfile() const;

  int kind_;
  GridProfile gridProfile_;
  std::unique_ptr<CListGrid> grid_;
  void DeclareComputedValues();

  // s and the ratio of the entry and of every reading.
  ComputedValues computed_{*this};
};

}  // namespace vemtra::shprm
