#pragma once
// A fixed table of edit controls (rows by columns of control ids) whose
// values travel as one comma text: the penetration readings of the CBR
// programs (12 x 6), the swelling readings of a CBR specimen (9 x 5) and
// the waveform table of the cyclic triaxial test (5 x 5).
//
// Two ways of packing the values, row by row and column by column within a
// row: each value followed by "," ("1,2,3,"), or joined by "," without a
// trailing one ("1,2,3"); every value packed (PackCommaField), so that
// SplitCommaFields reads both alike and gives every value back whole.
#include <string>
#include <string_view>
#include <vector>

namespace plat {
class Window;
}

namespace vemtra {

enum class CommaPacking {
  EachFollowed,  // every value followed by ","
  Joined,        // values joined by ",", no trailing comma
};

class EditMatrix {
public:
  // ids row by row: rows * columns of them.
  EditMatrix(int rows, int columns, std::vector<int> ids);
  // Row k (1-based) uses the ids first + stride * (k - 1) .. + columns - 1.
  static std::vector<int> StridedIds(int rows, int columns, int first, int stride);

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  // The control of a cell, row and column 1-based.
  int id(int row, int column) const;
  const std::vector<int>& ids() const { return ids_; }

  // The texts of all cells, row by row.
  std::vector<std::string> Values(const plat::Window& window) const;
  // The comma text of all cells (each value packed, so that it comes back
  // whole).
  std::string Pack(const plat::Window& window, CommaPacking packing) const;
  // Field n of the text into the n-th cell (row by row); cells beyond the
  // text's fields are emptied, fields beyond the cells ignored.
  void Unpack(plat::Window& window, std::string_view text) const;
  // Only complete rows of the text, row 1 first, each into the columns
  // from `firstColumn` on (the row's earlier values are passed over);
  // an incomplete last row and rows beyond the table are ignored. Cells
  // the text does not reach keep their texts.
  void UnpackRows(plat::Window& window, std::string_view text, int firstColumn = 1) const;
  // Every cell emptied.
  void Clear(plat::Window& window) const;

private:
  int rows_;
  int columns_;
  std::vector<int> ids_;
};

}  // namespace vemtra
