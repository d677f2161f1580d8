// List boxes and report lists (a grid's list: a table read straight from the
// model's control).
#include <QApplication>
#include <QFrame>
#include <QListWidget>
#include <QScrollBar>

#include <algorithm>

#include "platform/qt/qt_projection.h"
#include "platform/qt/qt_widgets.h"

namespace plat {

// ---- ListModel ---------------------------------------------------------------

QVariant ListModel::data(const QModelIndex& index, int role) const {
  int r = index.row(), col = index.column();
  if (role == Qt::DisplayRole) return qs(c_.cell(r, col));
  // Rows beyond the end of the selected vector count as unselected, and without fullRowSelect only
  // column 0 of a selected row is highlighted.
  bool sel = r < static_cast<int>(c_.selected.size()) && c_.selected[r] && (c_.fullRowSelect || col == 0);
  if (role == Qt::BackgroundRole && sel) return QApplication::palette().brush(QPalette::Highlight);
  if (role == Qt::ForegroundRole && sel) return QApplication::palette().brush(QPalette::HighlightedText);
  // Highlighting comes first because it returns above this line, so a column's colour shows only
  // behind cells that are not selected.
  if (role == Qt::BackgroundRole && c_.columnColour) {
    // Each byte becomes one channel: 0x0000FF00 gives red 0, green 255, blue 0.
    unsigned rgb = c_.columnColour(col);  // 0x00BBGGRR
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
  }
  if (role == Qt::TextAlignmentRole) return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
  return {};
}

QVariant ListModel::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal) return {};
  if (role == Qt::DisplayRole && section >= 0 && section < c_.columnCount()) return qs(c_.columns[section].heading);
  if (role == Qt::TextAlignmentRole) return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
  return {};
}

// There is one colour for each of the cols_ columns the view knows, or none when the control gives
// no column colour; refresh compares this with the colours it saw last.
std::vector<unsigned> ListModel::colours() const {
  std::vector<unsigned> out;
  if (c_.columnColour)
    for (int col = 0; col < cols_; ++col) out.push_back(c_.columnColour(col));
  return out;
}

void ListModel::refresh() {
  // Rows come and go at the end, and the header hears of its headings only
  // when they change, since each time it does it measures every heading
  // again. The view hears of the cells whose text or look changed since it
  // last heard (the rectangle around them): a change of one cell repaints
  // that cell, not the list.
  const int rows = c_.rowCount(), cols = c_.columnCount();
  std::vector<std::string> headings;
  for (int i = 0; i < cols; ++i) headings.push_back(c_.columns[i].heading);
  // A change in the column count resets the whole model and takes a fresh copy of rows, selection,
  // colours and look, so no cell-by-cell comparison runs.
  if (cols != cols_) {
    beginResetModel();
    rows_ = rows;
    cols_ = cols;
    shown_ = {c_.rows, c_.selected, colours(), c_.fullRowSelect};
    endResetModel();
  } else {
    // Rows are added or removed only at the end, before the comparison, so rows_ already matches
    // the control when the cells are checked.
    if (rows > rows_) {
      beginInsertRows({}, rows_, rows - 1);
      rows_ = rows;
      endInsertRows();
    } else if (rows < rows_) {
      beginRemoveRows({}, rows, rows_ - 1);
      rows_ = rows;
      endRemoveRows();
    }
    // It starts as an empty rectangle, with top past the last row and bottom at -1, and stays
    // empty when nothing changed, so no dataChanged is sent.
    int top = rows_, bottom = -1, left = cols_, right = -1;
    auto changed = [&](int r, int c0, int c1) {
      top = std::min(top, r);
      bottom = std::max(bottom, r);
      left = std::min(left, c0);
      right = std::max(right, c1);
    };
    // Rows that came are new to the view; it asks for their cells itself.
    const int known = std::min(rows_, static_cast<int>(shown_.cells.size()));
    shown_.cells.resize(rows_);
    const bool lookChanged = c_.fullRowSelect != shown_.fullRowSelect;
    for (int r = 0; r < rows_; ++r) {
      std::vector<std::string>& was = shown_.cells[r];
      const std::vector<std::string>& is = c_.rows[r];
      if (was != is) {
        // Cells are compared through c_.cell against the old text, with a missing old cell
        // counting as empty; a row whose vector changed but whose shown cells did not marks
        // nothing.
        for (int c = 0; c < cols_ && r < known; ++c)
          if (c_.cell(r, c) != (c < static_cast<int>(was.size()) ? was[c] : std::string())) changed(r, c, c);
        was = is;
      }
      const bool selNow = r < static_cast<int>(c_.selected.size()) && c_.selected[r];
      const bool selBefore = r < static_cast<int>(shown_.selected.size()) && shown_.selected[r];
      // A change of selection marks the whole row, and so does a change of fullRowSelect for a
      // selected row, because the highlighted span changes.
      if (r < known && (selNow != selBefore || (lookChanged && selNow))) changed(r, 0, cols_ - 1);
    }
    shown_.selected = c_.selected;
    shown_.fullRowSelect = c_.fullRowSelect;
    std::vector<unsigned> now = colours();
    // Marking the first and last rows of a column whose colour changed stretches the rectangle
    // over the whole column.
    for (int c = 0; c < cols_ && rows_ > 0; ++c) {
      const bool had = c < static_cast<int>(shown_.colours.size()), has = c < static_cast<int>(now.size());
      if (had != has || (has && now[c] != shown_.colours[c])) {
        changed(0, c, c);
        changed(rows_ - 1, c, c);
      }
    }
    shown_.colours = std::move(now);
    // One signal covers the rectangle around every change: changes at (2,1) and (5,3) repaint rows
    // 2 to 5 and columns 1 to 3.
    if (bottom >= 0) emit dataChanged(index(top, left), index(bottom, right));
  }
  // Headings are compared after a reset too, and no signal is sent while there are no columns.
  if (headings != headings_) {
    headings_ = std::move(headings);
    if (cols_ > 0) emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
  }
}

// ---- list boxes ------------------------------------------------------------------

void createListBox(ControlView& cv, QWidget* canvas) {
  cv.list = new QListWidget(canvas);
  cv.list->setUniformItemSizes(true);
  cv.widget = cv.list;
}

void applyListBox(ControlView& cv) {
  const Control& c = *cv.control;
  if (cv.shownItems != c.items) {
    cv.list->clear();
    for (auto& s : c.items) cv.list->addItem(qs(s));
    cv.shownItems = c.items;
  }
  QList<QListWidgetItem*> chosen = cv.list->selectedItems();
  // This is the first selected row, or -1 when nothing is selected. The current row is set again
  // when either it or the selection differs from curSel.
  int shown = chosen.isEmpty() ? -1 : cv.list->row(chosen.front());
  if (shown != c.curSel || cv.list->currentRow() != c.curSel) cv.list->setCurrentRow(c.curSel);
  cv.widget->setGeometry(toQRect(c.rect));
}

// ---- report lists ------------------------------------------------------------------

void createListView(ControlView& cv, QWidget* canvas) {
  auto* border = new QFrame(canvas);
  border->setFrameShape(QFrame::Box);
  border->setFrameShadow(QFrame::Plain);
  // The frame lets clicks through to the table; createWidgets lowers it beneath the table, and
  // applyListView places it one pixel outside the table.
  border->setAttribute(Qt::WA_TransparentForMouseEvents);
  cv.border = border;
  cv.table = new ListTable(canvas);
  cv.model = new ListModel(*cv.control, cv.table);
  cv.header = new FixedHeader(cv.table);
  cv.table->setHorizontalHeader(cv.header);
  cv.table->setModel(cv.model);
  cv.table->setFrameShape(QFrame::NoFrame);
  cv.table->verticalHeader()->hide();
  cv.table->verticalHeader()->setMinimumSectionSize(1);
  cv.table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  cv.header->setMinimumSectionSize(1);
  cv.header->setSectionResizeMode(QHeaderView::Interactive);
  cv.header->setStretchLastSection(false);
  cv.header->setHighlightSections(false);
  cv.header->setSectionsClickable(false);
  cv.header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  cv.table->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  cv.table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // The view selects nothing itself; ListModel draws the selection from the control's flags.
  cv.table->setSelectionMode(QAbstractItemView::NoSelection);
  cv.table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cv.table->setTabKeyNavigation(false);
  cv.table->setWordWrap(false);
  cv.table->setTextElideMode(Qt::ElideRight);
  cv.table->setCornerButtonEnabled(false);
  cv.table->viewport()->setMouseTracking(true);
  cv.widget = cv.table;
}

void applyListView(ControlView& cv) {
  Control& c = *cv.control;
  QRect r = toQRect(c.rect);
  cv.model->refresh();
  if (cv.table->showGrid() != c.gridLines) cv.table->setShowGrid(c.gridLines);
  cv.table->setFollower(!c.scrollBars);
  cv.header->setFixedHeaderHeight(c.geometry.headerHeight);
  auto* vh = cv.table->verticalHeader();
  if (vh->defaultSectionSize() != c.geometry.rowHeight) vh->setDefaultSectionSize(c.geometry.rowHeight);
  for (int i = 0; i < c.columnCount(); ++i)
    if (cv.header->sectionSize(i) != c.columns[i].width) cv.header->resizeSection(i, c.columns[i].width);
  cv.widget->setGeometry(r);
  cv.border->setGeometry(r.adjusted(-1, -1, 1, 1));
  // The scroll bars' ranges are brought up to date with the new rows and sizes before their values
  // are set below.
  cv.table->updateGeometries();
  // The list shows what it can: a top index or offset beyond the end is
  // held where the list stops, and the model learns where that is.
  QScrollBar* vs = cv.table->verticalScrollBar();
  vs->setValue(c.geometry.topIndex);
  // The value is written back only when it was clamped at the maximum: a top index of 50 with a
  // maximum of 40 becomes 40 in the model.
  if (vs->value() != c.geometry.topIndex && c.geometry.topIndex > vs->maximum()) c.geometry.topIndex = vs->value();
  QScrollBar* hs = cv.table->horizontalScrollBar();
  hs->setValue(c.geometry.scrollX);
  if (hs->value() != c.geometry.scrollX && c.geometry.scrollX > hs->maximum()) c.geometry.scrollX = hs->value();
}

}  // namespace plat
