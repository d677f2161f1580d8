#pragma once
// What a person typed into a window's fields: each field as it stood when
// noted (the person's edits so far and its text), and whether a person's
// typing or choice has since left it with another text. What the program
// puts into a field is never typing (personEdits), and typing a text back
// to what it was counts nothing.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace vemtra {

class TypedFields {
public:
  // Whether a field's text now is the text noted (a coded combo's item is
  // the code its field keeps, say); plain equality when not given.
  using SameText = std::function<bool(int id, const std::string& now, const std::string& noted)>;

  // Notes the fields of `window` that take text (edits that are not
  // read-only, and combos), but those `skip` names; forgets all else.
  void Note(const plat::Window& window, const std::function<bool(int)>& skip = {});
  // Notes exactly the fields `ids` names; forgets all else.
  void NoteOnly(const plat::Window& window, const std::vector<int>& ids);
  // Notes the fields `ids` names again, keeping the others as noted.
  void NoteAgain(const plat::Window& window, const std::vector<int>& ids);

  // A noted field (not one `skip` names now) was typed into since.
  bool Typed(const plat::Window& window, const std::function<bool(int)>& skip = {}) const;
  // The fields of `ids` typed into since noted; a field not noted counts
  // as noted empty, with no edits.
  std::vector<int> TypedIds(const plat::Window& window, const std::vector<int>& ids, const SameText& same = {}) const;

private:
  struct Field {
    int id = 0;
    int personEdits = 0;
    std::string text;
  };
  void note(const plat::Control& c);
  static bool typed(const plat::Control& c, const Field& noted, const SameText& same);
  std::vector<Field> fields_;
};

// What a dialog's OK handed back for a field of the window that opened it
// (a readings text, a list): the text the field shows already is no change,
// the dialog was only looked at, and gives false; else the field takes it
// and true tells the caller to count the change.
bool TakeDialogText(plat::Window& window, int id, const std::string& text);

// A text a dialog was given to unpack (its readings, its rows) and the text
// it packs from what it showed at its start: at OK, a text packed the same
// goes back as it was given, so that a dialog only looked at hands back no
// change (a text of empty readings that the grid shows as none, say). Not
// where the dialog could not show all the text holds (`shownWhole` false):
// its OK keeps what it shows, as it told.
class GivenText {
public:
  void Note(std::string given, std::string packedAtStart, bool shownWhole) {
    noted_ = shownWhole;
    given_ = std::move(given);
    packedAtStart_ = std::move(packedAtStart);
  }
  // Whether `packed` is what the dialog packed at its start, all shown.
  bool Unchanged(const std::string& packed) const { return noted_ && packed == packedAtStart_; }
  std::string HandBack(std::string packed) const { return Unchanged(packed) ? given_ : packed; }

private:
  bool noted_ = false;
  std::string given_, packedAtStart_;
};

// A dialog's Cancel (its button, Esc, its close box): with work that would
// be lost, question 130 (Yes/No, Esc and the close box answer No). True when
// the dialog may close.
bool CancelConfirmed(bool workWouldBeLost);

// A dialog of fields whose Cancel asks 130 for what a person typed after
// its start-up filled them.
class CTypedFieldsDialog : public plat::Dialog {
public:
  using plat::Dialog::Dialog;

protected:
  // The start-up has filled the fields: typing counts from here on
  // (onInitDialog calls it last).
  void NoteFieldsFilled() { typed_.Note(*this); }
  // A field a person typed into since NoteFieldsFilled.
  bool FieldsTyped() const { return typed_.Typed(*this); }
  void onCancel() override;

private:
  TypedFields typed_;
};

}  // namespace vemtra
