#pragma once
// A dialog that edits a section of the sheet kept in a scratch file and
// writes the file at OK (scratch_section.h): what its OK would have written
// at the end of its start-up, as it showed the section, and the file as it
// found it. An OK that would write exactly that changed nothing, and
// leaves the file as the dialog found it: a dialog only looked at adds no
// section the sheet lacks (not even as its empty lines and preset steps),
// keeps lines it does not write again, and the form that opened it finds
// nothing rewritten. Where something else than a readable file or nothing
// stood in the file's place (a folder), OK writes as ever, and tells when
// it cannot; so it does where the dialog's start-up told something (the
// records it cannot show, which its OK drops as it told).
//
//   ShownSection shown_;                // a member of the dialog, made with it
//   // the end of onInitDialog:
//   shown_.Note(SectionWriter(), path_);
//   // OK:
//   if (!shown_.Write(SectionWriter(), path_)) return;  // told; the dialog stays open
#include <optional>
#include <string>

#include "framework/datasheet/sheet_writer.h"

namespace vemtra {

class ShownSection {
public:
  // Made with the dialog, before its start-up: what the start-up tells
  // is counted from here.
  ShownSection();
  // The section as the dialog's OK would write it now (its writer, or the
  // text a dialog writes by other means), and the file at `windowsPath`
  // as it stands.
  void Note(const DataSheetWriter& writer, const std::string& windowsPath) { Note(writer.bytes(), windowsPath); }
  void Note(std::string section, const std::string& windowsPath);
  // Whether the section is the one noted and the file stands as noted.
  bool Unchanged(const DataSheetWriter& writer, const std::string& windowsPath) const {
    return Unchanged(writer.bytes(), windowsPath);
  }
  bool Unchanged(const std::string& section, const std::string& windowsPath) const;
  // The section file from `writer` (WriteSectionFile), unless Unchanged:
  // then the file is left as it was. False when it could not be written
  // (told).
  bool Write(const DataSheetWriter& writer, const std::string& windowsPath) const;

private:
  int toldBefore_ = 0;  // message boxes shown before the start-up
  bool noted_ = false;  // and the start-up told nothing
  std::string section_;
  bool foundNothing_ = false;         // nothing stood at the path
  std::optional<std::string> found_;  // the file read there
};

}  // namespace vemtra
