/*
 * Lays a form out by coordinates: FormBuilder appends each control to out in call order, passing
 * labels, edits and frames to layout_parts and making combos, check boxes and buttons at its own
 * sizes. labelled and gridWithEntries return the y for what follows, so a caller threads y down
 * the form.
 */
#include "framework/view/form_builder.h"

#include <algorithm>

#include "framework/text/text_helpers.h"
#include "framework/view/layout_parts.h"

namespace vemtra {

using plat::ControlKind;
namespace st = plat::style;

// The offsets are fixed: the number edit runs from x+58 to x+208, "深度" stands at x+220, and the
// depths at x+252 and x+344 are 70 wide each, so the row ends at x+414.
void layout_parts::launcherFields(plat::Layout& out, int x, int y) {
  label(out, "試料番号", x, y, 56);
  edit(out, 1089, x + 58, y, 150, st::ReadOnly);
  label(out, "深度", x + 220, y, 30);
  edit(out, 1090, x + 252, y, 70, st::ReadOnly);
  label(out, "～", x + 326, y, 16);
  edit(out, 1091, x + 344, y, 70, st::ReadOnly);
}

int layout_parts::gridWidth(const GridProfile& profile) {
  int w = 24;  // borders and the vertical scroll bar
  for (const auto& c : profile.columns) w += c.width;
  return w;
}

void FormBuilder::label(const std::string& text, int x, int y, int w) { layout_parts::label(out, text, x, y, w); }
void FormBuilder::edit(int id, int x, int y, int w, unsigned flags) { layout_parts::edit(out, id, x, y, w, flags); }
void FormBuilder::combo(int id, int x, int y, int w, unsigned flags) {
  // The height 140 is the dropped list, shorter than layout_parts' 160.
  out.push_back({ControlKind::Combo, id, "", x, y, w, 140, flags});
}
void FormBuilder::check(int id, const std::string& text, int x, int y, int w) {
  out.push_back({ControlKind::CheckBox, id, text, x, y, w, kEditHeight});
}
void FormBuilder::button(int id, const std::string& text, int x, int y, int w, unsigned flags) {
  // Unlike layout_parts::button, this keeps y as given and is 25 high, not 23.
  out.push_back({ControlKind::Button, id, text, x, y, w, 25, flags});
}
void FormBuilder::group(const std::string& caption, int x, int y, int w, int h) {
  layout_parts::frame(out, caption, x, y, w, h);
}

int FormBuilder::labelled(const std::string& text, int id, int x, int y, int labelWidth, int fieldWidth, bool isCombo,
                          unsigned flags) {
  label(text, x, y, labelWidth);
  if (isCombo) combo(id, x + labelWidth, y, fieldWidth, flags);
  else edit(id, x + labelWidth, y, fieldWidth, flags);
  return y + kRowStep;
}

int FormBuilder::gridWithEntries(const GridProfile& profile, int x, int y, int rows, const std::vector<int>& combos,
                                 const std::vector<EntryLabels>& labels) {
  const int width = layout_parts::gridWidth(profile);
  // A 20-pixel header, 17 per row and 4 spare: 16 rows give 296.
  const int listHeight = 20 + rows * 17 + 4;
  const int captionHeight = labels.empty() ? 0 : 18;
  // The hidden frame reaches 32 pixels below the list and any caption row, so the entry fields (4
  // below, 21 high) fall inside it.
  out.push_back({ControlKind::GroupBox, profile.frameId, "", x - 4, y - 4, width + 8, listHeight + captionHeight + 36,
                 st::Hidden});
  out.push_back({ControlKind::ListView, profile.listId, "", x, y, width, listHeight});
  out.push_back({ControlKind::Edit, profile.editorId, "", x, y, 40, 17, st::Hidden});
  const int captionY = y + listHeight + 4;
  const int entryY = captionY + captionHeight;
  // Each entry field stands under its column, as wide as the column or as
  // its caption needs, with three clear pixels before the next one.
  constexpr int kGap = 3;
  int ex = x + 1;
  for (size_t k = 0; k < profile.columns.size(); ++k) {
    const GridColumnDef& c = profile.columns[k];
    // Columns past the end of labels get no caption or unit and keep their own width.
    const EntryLabels* l = k < labels.size() ? &labels[k] : nullptr;
    int slot = c.width;
    if (l && !l->caption.empty()) {
      // The symbol ends the slot, the caption has the rest.
      const int symbolWidth = l->symbol.empty() ? 0 : FormTextWidth(l->symbol) + 2;
      slot = std::max(slot, FormTextWidth(l->caption) + symbolWidth + 4);
      out.push_back({ControlKind::Static, -1, l->caption, ex, captionY, slot - symbolWidth - kGap, 17});
      if (symbolWidth)
        out.push_back({ControlKind::Static, -1, l->symbol, ex + slot - symbolWidth - kGap, captionY, symbolWidth, 17});
    }
    const int unitWidth = l && !l->unit.empty() ? FormTextWidth(l->unit) + 4 : 0;
    // Example: a 60-pixel column whose unit measures 16 gives unitWidth 20 and a field 60-3-22 =
    // 35 wide; the unit label starts at ex+37, two pixels after the field.
    const int fieldWidth = slot - kGap - (unitWidth ? unitWidth + 2 : 0);
    if (std::find(combos.begin(), combos.end(), c.controlId) != combos.end()) combo(c.controlId, ex, entryY, fieldWidth);
    else edit(c.controlId, ex, entryY, fieldWidth);
    if (unitWidth) label(l->unit, ex + slot - kGap - unitWidth, entryY, unitWidth);
    ex += slot;
  }
  // Leaves 6 pixels under the 21-pixel entry fields.
  return entryY + kEditHeight + 6;
}

}  // namespace vemtra
