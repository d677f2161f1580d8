#pragma once
// The single-graph dialog: edits exactly one GraphEntry (graph number,
// repetition number, title, orientation, image file name), offers the
// test's standard titles in a list to click and builds the image file
// name. It reads and writes no file: the caller hands the five strings in
// and takes them back after OK.
#include <string>

#include "framework/graph/graph_section.h"
#include "framework/view/typed_fields.h"
#include "platform/ui/window.h"

namespace vemtra {

// A program's constants for the dialog.
struct GraphOneDlgProfile {
  int resourceId = 137;
  std::string caption;  // the program id followed by " > グラフ情報"
  int graphNoId = 1002;
  int repetitionNoId = 1003;
  int imageFileId = 1004;
  int titleId = 1006;
  int orientationId = 1078;  // drop-down combo
  int titleListId = 1087;
  int tifId = 1062;
  int jpgId = 1063;
  int columnWidths[3] = {72, 240, 70};  // "番号n", "タイトル", "向き"
  // Leaving the orientation combo keeps only its first character (as OK
  // does in every variant).
  bool cutOrientationOnLeave = false;
  // A click on the title list moves the focus to the repetition number also
  // when it hit no row.
  bool focusRepetitionOnAnyClick = false;

  // The caption "<id> > グラフ情報".
  static std::string CaptionOf(const std::string& programId) { return programId + " > グラフ情報"; }
};

class CGraphOneDlg : public CTypedFieldsDialog {
public:
  CGraphOneDlg(GraphOneDlgProfile profile, GraphTitleTable titles);

  // The five values, "" when constructed; exchanged with the controls when
  // the dialog opens and on OK.
  std::string m_strGraphNo;
  std::string m_strRepetitionNo;
  std::string m_strImageFile;
  std::string m_strTitle;
  std::string m_strOrientation;

  void SetEntry(const GraphEntry& entry);
  GraphEntry GetEntry() const;

  const GraphOneDlgProfile& profile() const { return profile_; }

  // Handlers (bound by the dialog's message map).
  void OnClickTitleList();
  void OnButtonTifName();
  void OnButtonJpgName();

protected:
  void create() override;
  bool onInitDialog() override;
  void onOK() override;
  bool preTranslateKey(const plat::KeyEvent& key) override;

  // Members into the controls (save false) or the controls into the members.
  void DoDataExchange(bool save);

private:
  GraphOneDlgProfile profile_;
  GraphTitleTable titles_;
};

// The graph button of a single-graph program: the slot's five values go
// into the dialog; only on OK do they come back into the slot. Returns true
// when the OK changed them (the caller then shows GraphEntryCommaText of
// the slot and sets its changed flag); an OK on the values as they were,
// like Cancel, changes nothing.
bool RunGraphOneDialog(const GraphOneDlgProfile& profile, const GraphTitleTable& titles, GraphEntry& slot);

}  // namespace vemtra
