#pragma once
// A section of the data sheet kept in a scratch file in the work folder
// between start-up and OK: the reload stores the section read from the sheet
// there, a dialog edits the file, and the writer copies it back into the
// sheet. A scratch file that cannot be written never loses the section: the
// failure is reported and the section is held here, stored again before the
// dialog that edits the file opens, and written from here on OK.
//
//   ScratchSection graphs_{"\\A0000.tmp"};
//   // reload
//   graphs_.Clear();
//   if (sawGraph) graphs_.StoreText(text);      // reported when not written
//   // the dialog's button
//   graphs_.StoreAgain();
//   if (RunGraphInfoDialog(...)) graphs_.FileRewritten();
//   // OK
//   graphs_.AddTo(writer);
#include <string>
#include <string_view>

namespace vemtra {

class DataSheetWriter;

class ScratchSection {
public:
  // `fileName` lies in the work folder: "\\A0000.tmp".
  explicit ScratchSection(std::string fileName);

  // Work folder + file name.
  std::string Path() const;

  // Nothing held (a new start-up, or a sheet without the section).
  void Clear();

  // Stores the section in the scratch file, replacing it atomically: the
  // sheet's lines as read, line ends kept, as UTF-8 text or as code page 932
  // bytes. A file that cannot be written is reported and the section is held
  // until a later store succeeds. Returns whether the file was written.
  bool StoreText(std::string_view utf8Text);
  bool StoreBytes(std::string bytes);

  // Before a dialog works on the scratch file: a held section goes there
  // first (reported again when it still cannot). False only when a held
  // section could not be stored.
  bool StoreAgain();

  // The scratch file was written anew by its dialog: what is held here is
  // out of date.
  void FileRewritten();

  // Whether the section is held here because the file could not be written.
  bool Pending() const { return pending_; }

  // The section into the sheet: the held section while it is pending, else
  // the scratch file's bytes when it opens, else nothing. Both give the same
  // bytes: a held section is added line by line, each line ending in CR LF;
  // only a last line without CR LF gains one. False when there was neither.
  bool AddTo(DataSheetWriter& writer) const;

private:
  std::string fileName_;
  std::string bytes_;  // code page 932; the section while pending
  bool pending_ = false;
};

}  // namespace vemtra
