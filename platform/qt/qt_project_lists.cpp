// List boxes and report lists (a grid's list: a table read straight from the
// model's control).
#include <QApplication>
#include <QFrame>
#include <QListWidget>
#include <QScrollBar>

#include "platform/qt/qt_projection.h"
#include "platform/qt/qt_widgets.h"

namespace plat {

// ---- ListModel ---------------------------------------------------------------

QVariant ListModel::data(const QModelIndex& index, int role) const {
  int r = index.row(), col = index.column();
  if (role == Qt::DisplayRole) return qs(c_.cell(r, col));
  bool sel = r < static_cast<int>(c_.selected.size()) && c_.selected[r] && (c_.fullRowSelect || col == 0);
  if (role == Qt::BackgroundRole && sel) return QApplication::palette().brush(QPalette::Highlight);
  if (role == Qt::ForegroundRole && sel) return QApplication::palette().brush(QPalette::HighlightedText);
  if (role == Qt::BackgroundRole && c_.columnColour) {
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

void ListModel::refresh() {
  // A list is refreshed after every change of one of its cells (a sheet
  // loads cell by cell): rows come and go at the end, and the header hears
  // of its headings only when they change, since each time it does it
  // measures every heading again.
  const int rows = c_.rowCount(), cols = c_.columnCount();
  std::vector<std::string> headings;
  for (int i = 0; i < cols; ++i) headings.push_back(c_.columns[i].heading);
  if (cols != cols_) {
    beginResetModel();
    rows_ = rows;
    cols_ = cols;
    endResetModel();
  } else if (rows > rows_) {
    beginInsertRows({}, rows_, rows - 1);
    rows_ = rows;
    endInsertRows();
  } else if (rows < rows_) {
    beginRemoveRows({}, rows, rows_ - 1);
    rows_ = rows;
    endRemoveRows();
  }
  if (rows_ > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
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
  if (cv.list->currentRow() != c.curSel) cv.list->setCurrentRow(c.curSel);
  cv.widget->setGeometry(toQRect(c.rect));
}

// ---- report lists ------------------------------------------------------------------

void createListView(ControlView& cv, QWidget* canvas) {
  auto* border = new QFrame(canvas);
  border->setFrameShape(QFrame::Box);
  border->setFrameShadow(QFrame::Plain);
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
  cv.table->setShowGrid(c.gridLines);
  cv.table->setFollower(!c.scrollBars);
  cv.header->setFixedHeaderHeight(c.geometry.headerHeight);
  auto* vh = cv.table->verticalHeader();
  if (vh->defaultSectionSize() != c.geometry.rowHeight) vh->setDefaultSectionSize(c.geometry.rowHeight);
  for (int i = 0; i < c.columnCount(); ++i)
    if (cv.header->sectionSize(i) != c.columns[i].width) cv.header->resizeSection(i, c.columns[i].width);
  cv.widget->setGeometry(r);
  cv.border->setGeometry(r.adjusted(-1, -1, 1, 1));
  cv.table->updateGeometries();
  // The list shows what it can: a top index or offset beyond the end is
  // held where the list stops, and the model learns where that is.
  QScrollBar* vs = cv.table->verticalScrollBar();
  vs->setValue(c.geometry.topIndex);
  if (vs->value() != c.geometry.topIndex && c.geometry.topIndex > vs->maximum()) c.geometry.topIndex = vs->value();
  QScrollBar* hs = cv.table->horizontalScrollBar();
  hs->setValue(c.geometry.scrollX);
  if (hs->value() != c.geometry.scrollX && c.geometry.scrollX > hs->maximum()) c.geometry.scrollX = hs->value();
  cv.table->viewport()->update();
}

}  // namespace plat
