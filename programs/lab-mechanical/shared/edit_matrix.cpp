/*
 * Maps a rows-by-columns table of edit control ids onto a window, reading, writing and clearing
 * its cells and moving their texts to and from one comma text. Ids are kept row by row, so cell
 * (r, c) sits at index (r - 1) * columns + c - 1, the order Pack and Unpack walk.
 */
#include "programs/lab-mechanical/shared/edit_matrix.h"

#include <stdexcept>

#include "framework/readings/readings_text.h"
#include "platform/ui/window.h"

namespace vemtra {

EditMatrix::EditMatrix(int rows, int columns, std::vector<int> ids)
    : rows_(rows), columns_(columns), ids_(std::move(ids)) {
  // A 12 x 6 table needs exactly 72 ids; any other count throws.
  if (rows_ < 0 || columns_ < 0 || ids_.size() != static_cast<size_t>(rows_ * columns_))
    throw std::invalid_argument("EditMatrix: rows * columns ids expected");
}

std::vector<int> EditMatrix::StridedIds(int rows, int columns, int first, int stride) {
  std::vector<int> ids;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) ids.push_back(first + stride * r + c);
  return ids;
}

int EditMatrix::id(int row, int column) const {
  // A cell outside the table yields 0 instead of throwing.
  if (row < 1 || row > rows_ || column < 1 || column > columns_) return 0;
  return ids_[static_cast<size_t>((row - 1) * columns_ + column - 1)];
}

std::vector<std::string> EditMatrix::Values(const plat::Window& window) const {
  std::vector<std::string> values;
  values.reserve(ids_.size());
  for (int id : ids_) values.push_back(window.getText(id));
  return values;
}

std::string EditMatrix::Pack(const plat::Window& window, CommaPacking packing) const {
  std::string text;
  bool first = true;
  for (int id : ids_) {
    // Cells "1", "2", "3" pack as "1,2,3" when Joined and "1,2,3," when EachFollowed.
    if (packing == CommaPacking::Joined && !first) text += ",";
    text += PackCommaField(window.getText(id));
    if (packing == CommaPacking::EachFollowed) text += ",";
    first = false;
  }
  return text;
}

void EditMatrix::Unpack(plat::Window& window, std::string_view text) const {
  const std::vector<std::string> fields = SplitCommaFields(text);
  for (size_t n = 0; n < ids_.size(); ++n) window.setText(ids_[n], n < fields.size() ? fields[n] : std::string());
}

void EditMatrix::UnpackRows(plat::Window& window, std::string_view text, int firstColumn) const {
  const std::vector<std::string> fields = SplitCommaFields(text);
  const size_t width = static_cast<size_t>(columns_);
  for (int r = 1; r <= rows_; ++r) {
    const size_t start = static_cast<size_t>(r - 1) * width;
    // With 6 columns and 14 fields, rows 1 and 2 are filled; row 3 would need 18 fields, so
    // filling stops.
    if (width == 0 || start + width > fields.size()) break;  // an incomplete group is no row
    for (int c = firstColumn; c <= columns_; ++c) window.setText(id(r, c), fields[start + static_cast<size_t>(c - 1)]);
  }
}

void EditMatrix::Clear(plat::Window& window) const {
  for (int id : ids_) window.setText(id, "");
}

}  // namespace vemtra
