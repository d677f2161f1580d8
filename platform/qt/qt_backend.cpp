#include "platform/qt/qt_backend.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QCursor>
#include <QDesktopServices>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_style.h"
#include "platform/qt/qt_widgets.h"
#include "platform/text/cp932.h"
#include "platform/ui/window.h"

#if __has_include("platform/desktop/open_document.h")
#include "platform/desktop/open_document.h"
#define VEMTRA_HAS_DESKTOP_OPEN 1
#endif

namespace plat {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
std::string us(const QString& s) { return s.toStdString(); }

// A multi-line edit keeps CR LF in the model and LF in the widget.
QString toWidgetText(const std::string& s) {
  QString q = qs(s);
  q.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return q;
}
std::string fromWidgetText(const QString& q) {
  QString t = q;
  t.replace(QLatin1String("\n"), QLatin1String("\r\n"));
  return us(t);
}

QRect toQRect(const Rect& r) { return QRect(r.left, r.top, std::max(0, r.width()), std::max(0, r.height())); }

// A drop-down combo box shows its edit part; its rectangle's height holds
// the dropped list too.
int closedComboHeight(const Control& c) { return c.rect.height() > 30 ? 22 : c.rect.height(); }

bool isDropCombo(const Control& c) { return c.kind == ControlKind::Combo && c.comboStyle != ComboStyle::Simple; }

// The text after typing, held to the edit's limit in code page 932 bytes:
// the part that was typed or pasted is cut to what still fits, as an edit
// with a text limit takes only what fits.
std::string fitToLimit(const QString& before, const QString& after, int limit) {
  std::string full = us(after);
  if (limit <= 0 || cp932Length(full) <= static_cast<size_t>(limit)) return full;
  int prefix = 0;
  while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) prefix++;
  int suffix = 0;
  while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
    suffix++;
  std::string head = us(before.left(prefix));
  std::string tail = us(before.right(suffix));
  std::string inserted = us(after.mid(prefix, after.size() - prefix - suffix));
  size_t kept = cp932Length(head) + cp932Length(tail);
  if (kept >= static_cast<size_t>(limit)) return us(before);
  return head + cp932Prefix(inserted, limit - kept) + tail;
}

// A combo box gives an edit part that has no completer one over its items
// (built anew for each combo, then dropped here: a typed text is never
// completed). An edit part holding this one when it is given keeps it until
// the combo's completer is set to none.
QCompleter* placeholderCompleter() {
  static QPointer<QCompleter> shared;
  if (!shared) shared = new QCompleter(qApp);
  return shared;
}

// A read-only edit shows the window's colour behind its text. A widget is
// created with the look of a writable one, so only a change is applied
// (each palette change is sent to the widget and all it holds).
void setReadOnlyLook(ControlView& cv, QWidget* w, bool readOnly) {
  if (cv.readOnlyLook == readOnly) return;
  cv.readOnlyLook = readOnly;
  QPalette p = w->palette();
  QPalette base = QApplication::palette(w);
  p.setBrush(QPalette::Base, readOnly ? base.brush(QPalette::Window) : base.brush(QPalette::Base));
  w->setPalette(p);
}

std::string decodeMnemonicFree(const std::string& s) {
  // A static shows "&&" as "&" and takes a single "&" as the mark of a
  // mnemonic, which a label without a partner control does not underline.
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&') {
      if (i + 1 < s.size() && s[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += s[i];
  }
  return out;
}

}  // namespace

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

// ---- ModelDialog / ModelMessageBox -----------------------------------------------

ModelDialog::ModelDialog(QtBackend& backend, Window& window, QWidget* parent)
    : QDialog(parent), backend_(backend), window_(window) {
  setModal(true);
  setSizeGripEnabled(false);
}

void ModelDialog::finish(int result) {
  finishing_ = true;
  QDialog::done(result);
  finishing_ = false;
}

void ModelDialog::reject() {
  if (finishing_) {
    QDialog::reject();
    return;
  }
  // The close box: the dialog's Cancel, as the dialog manager sends it.
  Window* w = &window_;
  backend_.dispatch([w] { w->notify(IDCANCEL, Notify::Click); });
}

void ModelDialog::done(int result) {
  if (finishing_) QDialog::done(result);
}

void ModelMessageBox::keyPressEvent(QKeyEvent* e) {
  if (mustAnswer && e->key() == Qt::Key_Escape) {
    e->accept();
    return;
  }
  QMessageBox::keyPressEvent(e);
}

void ModelMessageBox::closeEvent(QCloseEvent* e) {
  if (mustAnswer && !clickedButton()) {
    e->ignore();
    return;
  }
  QMessageBox::closeEvent(e);
}

QWidget* ControlView::focusWidget() const {
  if (line) return line;
  if (text) return text;
  if (combo) return combo;
  if (list) return list;
  if (table) return table;
  return widget;
}

// ---- QtBackend ---------------------------------------------------------------

QtBackend::QtBackend() {
  if (qApp) qApp->installEventFilter(this);
}

QtBackend::~QtBackend() {
  setPointerHidden(false);
  if (qApp) qApp->removeEventFilter(this);
  for (auto& v : views_) {
    if (v->dialog) delete v->dialog.data();
    else if (v->scroll) delete v->scroll.data();
  }
}

WindowView* QtBackend::viewOf(const Window& window) const {
  for (auto& v : views_)
    if (v->window == &window) return v.get();
  return nullptr;
}

QWidget* QtBackend::clientWidget(const Window& window) const {
  WindowView* v = viewOf(window);
  return v ? v->scroll.data() : nullptr;
}

QDialog* QtBackend::dialogWidget(const Window& window) const {
  WindowView* v = viewOf(window);
  return v ? v->dialog.data() : nullptr;
}

QWidget* QtBackend::controlWidget(const Window& window, int id) const {
  WindowView* v = viewOf(window);
  if (!v) return nullptr;
  for (auto& cv : v->controls)
    if (cv->control->id == id) return cv->widget;
  return nullptr;
}

Point QtBackend::clientExtent(const Window& window) const {
  Point p{0, 0};
  for (const auto& c : window.controls()) {
    int bottom = isDropCombo(*c) ? c->rect.top + closedComboHeight(*c) : c->rect.bottom;
    p.x = std::max(p.x, c->rect.right);
    p.y = std::max(p.y, bottom);
  }
  return p;
}

// ---- windows -----------------------------------------------------------------

void QtBackend::windowOpened(Window& window) {
  Backend::windowOpened(window);
  awaitFontConfigLoad();  // the controls' texts are measured from here on
  auto wv = std::make_unique<WindowView>();
  wv->window = &window;
  QWidget* parent = nullptr;
  if (window.isDialog()) {
    // Owned by the window below it: the dialog under it, else the main window.
    for (auto it = views_.rbegin(); it != views_.rend() && !parent; ++it)
      if ((*it)->dialog) parent = (*it)->dialog;
    if (!parent) parent = mainWidget_;
    wv->dialog = new ModelDialog(*this, window, parent);
    auto* layout = new QVBoxLayout(wv->dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    wv->scroll = new QScrollArea(wv->dialog);
    layout->addWidget(wv->scroll);
  } else {
    wv->scroll = new QScrollArea;
  }
  wv->scroll->setFrameShape(QFrame::NoFrame);
  wv->scroll->setWidgetResizable(false);
  wv->scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  wv->scroll->setFocusPolicy(Qt::NoFocus);
  wv->canvas = new QWidget;
  wv->canvas->setFont(namedFont(window.fontName.c_str(), window.fontPoints));
  wv->canvas->setMouseTracking(true);
  wv->canvas->setFocusPolicy(Qt::NoFocus);
  wv->scroll->setWidget(wv->canvas);
  WindowView& ref = *wv;
  views_.push_back(std::move(wv));
  for (const auto& c : window.controls()) createControlView(ref, *c);
  layoutCanvas(ref);
  syncCaption(ref);
}

void QtBackend::windowClosed(Window& window) {
  Backend::windowClosed(window);
  if (lastPointerWindow_ == &window) lastPointerWindow_ = nullptr;
  auto it = std::find_if(views_.begin(), views_.end(), [&](auto& v) { return v->window == &window; });
  if (it == views_.end()) return;
  std::unique_ptr<WindowView> wv = std::move(*it);
  views_.erase(it);
  for (auto i = widgets_.begin(); i != widgets_.end();) {
    if (i->second->window == &window) i = widgets_.erase(i);
    else ++i;
  }
  // The widgets may be in the middle of delivering the input that closed
  // the window: they go once control returns to the event loop.
  if (wv->dialog) {
    wv->dialog->hide();
    wv->dialog->deleteLater();
  } else if (wv->scroll) {
    wv->scroll->hide();
    wv->scroll->deleteLater();
  }
}

void QtBackend::layoutCanvas(WindowView& wv) {
  Point ext = clientExtent(*wv.window);
  QSize size(ext.x + 8, ext.y + 8);
  if (wv.canvas->size() != size) wv.canvas->setFixedSize(size);
  if (wv.dialog) {
    // The dialog's rectangle (outer size) or what its controls need, on screen.
    QSize want = size;
    const Rect& r = wv.window->rect;
    if (r.width() > 0 && r.height() > 0) want = want.expandedTo(QSize(r.width() - 6, r.height() - 26));
    // No larger than the screen the program was given (a larger form scrolls).
    Point screen = screenSize();
    if (screen.x > 0 && screen.y > 0) want = want.boundedTo(QSize(screen.x, screen.y) * 95 / 100);
    if (!wv.dialog->isVisible()) wv.dialog->resize(want);
  }
}

void QtBackend::syncCaption(WindowView& wv) {
  if (!wv.dialog) return;
  QString caption = qs(wv.window->caption);
  if (wv.dialog->windowTitle() != caption) wv.dialog->setWindowTitle(caption);
}

// ---- controls ----------------------------------------------------------------

void QtBackend::createControlView(WindowView& wv, Control& c) {
  auto cvp = std::make_unique<ControlView>();
  ControlView& cv = *cvp;
  cv.window = wv.window;
  cv.control = &c;
  QWidget* canvas = wv.canvas;
  switch (c.kind) {
    case ControlKind::Edit:
      if (c.multiline) {
        cv.text = new QPlainTextEdit(canvas);
        cv.text->setTabChangesFocus(true);
        cv.text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        cv.widget = cv.text;
      } else {
        cv.line = new QLineEdit(canvas);
        cv.widget = cv.line;
      }
      break;
    case ControlKind::Combo:
      if (c.comboStyle == ComboStyle::Simple) {
        cv.widget = new QWidget(canvas);
        cv.line = new QLineEdit(cv.widget);
        cv.list = new QListWidget(cv.widget);
        cv.list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        cv.list->setUniformItemSizes(true);
      } else {
        cv.combo = new QComboBox(canvas);
        // A drop-down combo gets its edit part directly: setEditable would
        // first build the drop-down list's window as a non-editable combo
        // shows it (a tenth of a large form's start-up); the list is built
        // when it first drops down, as for the other combos.
        if (c.comboStyle == ComboStyle::DropDown) {
          auto* edit = new QLineEdit;
          edit->setCompleter(placeholderCompleter());
          cv.combo->setLineEdit(edit);
        }
        cv.combo->setInsertPolicy(QComboBox::NoInsert);
        if (cv.combo->isEditable()) {
          cv.combo->setCompleter(nullptr);
          cv.line = cv.combo->lineEdit();
        }
        cv.combo->setMaxVisibleItems(std::max(5, (c.rect.height() - 22) / 16));
        cv.widget = cv.combo;
      }
      break;
    case ControlKind::ListBox:
      cv.list = new QListWidget(canvas);
      cv.list->setUniformItemSizes(true);
      cv.widget = cv.list;
      break;
    case ControlKind::ListView: {
      cv.border = new QFrame(canvas);
      static_cast<QFrame*>(cv.border)->setFrameShape(QFrame::Box);
      static_cast<QFrame*>(cv.border)->setFrameShadow(QFrame::Plain);
      cv.border->setAttribute(Qt::WA_TransparentForMouseEvents);
      cv.table = new ListTable(canvas);
      cv.model = new ListModel(c, cv.table);
      cv.header = new FixedHeader(cv.table);
      cv.table->setHorizontalHeader(cv.header);
      cv.table->setModel(cv.model);
      cv.table->setItemDelegate(new ListCellDelegate(cv.table));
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
      break;
    }
    case ControlKind::Button: {
      auto* b = new QPushButton(canvas);
      b->setAutoDefault(false);
      cv.button = b;
      cv.widget = b;
      break;
    }
    case ControlKind::CheckBox:
      cv.button = new ModelCheckBox(canvas);
      cv.widget = cv.button;
      break;
    case ControlKind::RadioButton:
      cv.button = new ModelRadioButton(canvas);
      cv.button->setAutoExclusive(false);
      cv.widget = cv.button;
      break;
    case ControlKind::Static:
      cv.label = new QLabel(canvas);
      cv.label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      cv.label->setTextFormat(Qt::PlainText);
      cv.label->setAttribute(Qt::WA_TransparentForMouseEvents);
      cv.widget = cv.label;
      break;
    case ControlKind::GroupBox:
      cv.group = new QGroupBox(canvas);
      cv.group->setAttribute(Qt::WA_TransparentForMouseEvents);
      cv.widget = cv.group;
      break;
    case ControlKind::Picture: {
      auto* f = new QFrame(canvas);
      f->setFrameShape(QFrame::Panel);
      f->setFrameShadow(QFrame::Sunken);
      f->setAttribute(Qt::WA_TransparentForMouseEvents);
      cv.widget = f;
      break;
    }
  }
  if (c.id <= 0 || c.kind == ControlKind::Static || c.kind == ControlKind::GroupBox ||
      c.kind == ControlKind::Picture)
    cv.widget->setFocusPolicy(Qt::NoFocus);
  cv.widget->setMouseTracking(true);
  if (c.kind == ControlKind::GroupBox || c.kind == ControlKind::Picture) cv.widget->lower();
  if (cv.border) cv.border->lower();
  wv.byControl[&c] = &cv;
  widgets_[cv.widget] = &cv;
  if (cv.table) widgets_[cv.table->viewport()] = &cv;
  wv.controls.push_back(std::move(cvp));
  wire(cv);
  apply(cv);
  if (wv.canvas->isVisible()) {
    cv.widget->setVisible(c.visible);
    if (cv.border) cv.border->setVisible(c.visible);
  }
}

void QtBackend::wire(ControlView& cv) {
  ControlView* p = &cv;
  if (cv.line) {
    QObject::connect(cv.line, &QLineEdit::textEdited, p, [this, p](const QString& t) {
      if (syncing_) return;
      QString before = qs(p->control->text);
      typed(*p, fitToLimit(before, t, p->control->limitText));
    });
  }
  if (cv.text) {
    QObject::connect(cv.text, &QPlainTextEdit::textChanged, p, [this, p] {
      if (syncing_) return;
      QString now = p->text->toPlainText();
      QString before = toWidgetText(p->control->text);
      if (now == before) return;
      // Limits count CR LF as two bytes, as the model holds the text.
      QString b = qs(p->control->text), a = qs(fromWidgetText(now));
      typed(*p, fitToLimit(b, a, p->control->limitText));
    });
  }
  if (cv.combo) {
    QObject::connect(cv.combo, qOverload<int>(&QComboBox::activated), p, [this, p](int i) {
      if (!syncing_) selected(*p, i);
    });
  }
  if (cv.list) {
    QObject::connect(cv.list, &QListWidget::currentRowChanged, p, [this, p](int row) {
      if (!syncing_ && row >= 0) selected(*p, row);
    });
    QObject::connect(cv.list, &QListWidget::itemDoubleClicked, p, [this, p](QListWidgetItem*) {
      if (syncing_) return;
      Window* w = p->window;
      int id = p->control->id;
      dispatch([w, id] { w->notify(id, Notify::DblClick); });
    });
  }
  if (cv.button) {
    QObject::connect(cv.button, &QAbstractButton::clicked, p, [this, p] {
      if (!syncing_) clicked(*p);
    });
  }
  if (cv.table) {
    cv.table->viewport()->installEventFilter(this);
    QObject::connect(cv.table->verticalScrollBar(), &QScrollBar::valueChanged, p, [this, p] {
      if (!syncing_) listScrolled(*p);
    });
    QObject::connect(cv.table->horizontalScrollBar(), &QScrollBar::valueChanged, p, [this, p] {
      if (!syncing_) listScrolled(*p);
    });
    QObject::connect(cv.header, &QHeaderView::sectionResized, p, [this, p](int i, int, int size) {
      if (syncing_) return;
      if (i >= 0 && i < p->control->columnCount()) p->control->columns[i].width = size;
    });
  }
}

void QtBackend::apply(ControlView& cv) {
  bool was = syncing_;
  syncing_ = true;
  Control& c = *cv.control;
  QRect r = toQRect(c.rect);
  switch (c.kind) {
    case ControlKind::Edit:
      if (cv.text) {
        QString t = toWidgetText(c.text);
        if (cv.text->toPlainText() != t) {
          cv.text->setPlainText(t);
          cv.text->moveCursor(QTextCursor::End);
        }
        cv.text->setReadOnly(c.readOnly);
        setReadOnlyLook(cv, cv.text, c.readOnly);
      } else {
        QString t = qs(c.text);
        if (cv.line->text() != t) {
          cv.line->setText(t);
          // A text set while nobody types in the field is seen from its
          // start, as in an edit control: a number longer than the field
          // shows its first digits, never only its last ones.
          if (!cv.line->hasFocus()) cv.line->setCursorPosition(0);
        }
        cv.line->setReadOnly(c.readOnly);
        setReadOnlyLook(cv, cv.line, c.readOnly);
        // An edit as low as a list row (a grid's cell editor) has no frame.
        bool framed = c.rect.height() >= 19;
        if (cv.line->hasFrame() != framed) {
          cv.line->setFrame(framed);
          cv.line->setTextMargins(framed ? 0 : 2, 0, 0, 0);
        }
      }
      cv.widget->setGeometry(r);
      break;
    case ControlKind::Combo:
      if (cv.shownItems != c.items) {
        QStringList items;
        for (auto& s : c.items) items << qs(s);
        if (cv.combo) {
          cv.combo->clear();
          cv.combo->addItems(items);
        } else {
          cv.list->clear();
          cv.list->addItems(items);
        }
        cv.shownItems = c.items;
      }
      if (cv.combo) {
        if (cv.combo->currentIndex() != c.curSel) cv.combo->setCurrentIndex(c.curSel);
        if (cv.combo->isEditable() && cv.combo->currentText() != qs(c.text)) cv.combo->setEditText(qs(c.text));
        cv.widget->setGeometry(r.x(), r.y(), r.width(), closedComboHeight(c));
      } else {
        if (cv.list->currentRow() != c.curSel) cv.list->setCurrentRow(c.curSel);
        if (cv.line->text() != qs(c.text)) cv.line->setText(qs(c.text));
        cv.widget->setGeometry(r);
        int editH = std::min(21, r.height());
        cv.line->setGeometry(0, 0, r.width(), editH);
        cv.list->setGeometry(0, editH, r.width(), std::max(0, r.height() - editH));
      }
      break;
    case ControlKind::ListBox:
      if (cv.shownItems != c.items) {
        cv.list->clear();
        for (auto& s : c.items) cv.list->addItem(qs(s));
        cv.shownItems = c.items;
      }
      if (cv.list->currentRow() != c.curSel) cv.list->setCurrentRow(c.curSel);
      cv.widget->setGeometry(r);
      break;
    case ControlKind::ListView: {
      cv.model->refresh();
      cv.table->setShowGrid(c.gridLines);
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
      break;
    }
    case ControlKind::Button:
      cv.button->setText(qs(c.text));
      static_cast<QPushButton*>(cv.button)->setDefault(c.defaultButton);
      cv.widget->setGeometry(r);
      break;
    case ControlKind::CheckBox:
      static_cast<QCheckBox*>(cv.button)->setTristate(c.threeState);
      static_cast<QCheckBox*>(cv.button)->setCheckState(c.check == 1   ? Qt::Checked
                                                        : c.check == 2 ? Qt::PartiallyChecked
                                                                       : Qt::Unchecked);
      cv.button->setText(qs(c.text));
      cv.widget->setGeometry(r);
      break;
    case ControlKind::RadioButton:
      cv.button->setChecked(c.check != 0);
      cv.button->setText(qs(c.text));
      cv.widget->setGeometry(r);
      break;
    case ControlKind::Static: {
      QString t = qs(decodeMnemonicFree(c.text));
      if (cv.label->text() != t) cv.label->setText(t);
      // Text wraps when the label has room for more than one line.
      cv.label->setWordWrap(c.rect.height() >= 2 * cv.label->fontMetrics().height());
      cv.widget->setGeometry(r);
      break;
    }
    case ControlKind::GroupBox:
      cv.group->setTitle(qs(decodeMnemonicFree(c.text)));
      cv.widget->setGeometry(r);
      break;
    case ControlKind::Picture:
      cv.widget->setGeometry(r);
      break;
  }
  cv.widget->setEnabled(c.enabled);
  if (cv.widget->isHidden() == c.visible) {
    cv.widget->setVisible(c.visible);
    if (cv.border) cv.border->setVisible(c.visible);
    // A control shown over another (a grid's cell editor over its list)
    // lies on top.
    if (c.visible && c.kind == ControlKind::Edit) cv.widget->raise();
  }
  syncing_ = was;
}

void QtBackend::controlChanged(Window& window, Control& control) {
  WindowView* wv = viewOf(window);
  if (!wv) return;
  auto it = wv->byControl.find(&control);
  if (it == wv->byControl.end()) {
    createControlView(*wv, control);
    layoutCanvas(*wv);
  } else if (!wv->dialog && !wv->canvas->isVisible()) {
    // Nobody sees the main window yet: its widgets take the control's
    // final state once, at the next sync (which also places the focus).
    if (std::find(wv->pending.begin(), wv->pending.end(), it->second) == wv->pending.end())
      wv->pending.push_back(it->second);
    return;
  } else {
    apply(*it->second);
  }
  if (control.id == window.focusId() && &window == top()) syncFocus(*wv);
}

// ---- input -------------------------------------------------------------------

void QtBackend::dispatch(const std::function<void()>& f) {
  if (syncing_) return;
  try {
    f();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "unhandled error in an input handler: %s\n", e.what());
  }
  sync();
  if (afterInput_) afterInput_();
}

void QtBackend::sync() {
  // Dialogs whose model dialog has ended close, innermost first.
  for (auto it = views_.rbegin(); it != views_.rend(); ++it) {
    WindowView& v = **it;
    if (v.dialog && v.window->ended() && v.dialog->isVisible()) v.dialog->finish(v.window->result());
  }
  for (auto& v : views_) {
    std::vector<ControlView*> pending = std::move(v->pending);
    v->pending.clear();
    for (ControlView* cv : pending) apply(*cv);
    // Controls added to the model after the window opened.
    if (v->controls.size() != v->window->controls().size()) {
      for (const auto& c : v->window->controls())
        if (!v->byControl.count(c.get())) createControlView(*v, *c);
      layoutCanvas(*v);
    }
    syncCaption(*v);
  }
  if (Window* t = top())
    if (WindowView* wv = viewOf(*t)) syncFocus(*wv);
}

void QtBackend::syncFocus(WindowView& wv) {
  if (!wv.canvas) return;
  Window& w = *wv.window;
  Control* c = w.find(w.focusId());
  auto it = c ? wv.byControl.find(c) : wv.byControl.end();
  QWidget* target = it != wv.byControl.end() ? it->second->focusWidget() : wv.canvas.data();
  QWidget* now = wv.canvas->window()->focusWidget();
  if (now == target || (now && target->isAncestorOf(now) && target != wv.canvas)) return;
  bool was = syncing_;
  syncing_ = true;
  target->setFocus(tabFocus_ ? Qt::TabFocusReason : Qt::OtherFocusReason);
  // Typing in a field the program moved the focus to goes on at its end (a
  // text it was given unfocused is shown from its start); Tab selects it all.
  if (auto* line = qobject_cast<QLineEdit*>(target); line && !tabFocus_) line->end(false);
  if (it != wv.byControl.end() && wv.scroll) wv.scroll->ensureWidgetVisible(it->second->widget, 0, 0);
  syncing_ = was;
}

void QtBackend::typed(ControlView& cv, const std::string& value) {
  Window* w = cv.window;
  int id = cv.control->id;
  dispatch([w, id, value] {
    w->setTextSilently(id, value);
    w->notify(id, Notify::Change);
  });
}

namespace {

// A person's click on an enabled button.
void clickInModel(Window* w, Control* c) {
  if (c->enabled) w->clickButton(c->id);
}

// An arrow key on a radio button: the next (or previous) button of the
// group that can take the focus gets it and is clicked.
void moveInRadioGroup(Window* w, Control* c, bool forward) {
  std::vector<Control*> group = w->radioGroup(c->id);
  int n = static_cast<int>(group.size()), at = 0;
  while (at < n && group[at] != c) at++;
  for (int step = 1; step < n; ++step) {
    Control* next = group[((at + (forward ? step : -step)) % n + n) % n];
    if (!next->enabled || !next->visible) continue;
    w->setFocus(next->id);
    if (w->focusId() == next->id) clickInModel(w, next);
    return;
  }
}

}  // namespace

void QtBackend::clicked(ControlView& cv) {
  Window* w = cv.window;
  Control* c = cv.control;
  dispatch([w, c] { clickInModel(w, c); });
}

void QtBackend::selected(ControlView& cv, int index) {
  Window* w = cv.window;
  int id = cv.control->id;
  dispatch([w, id, index] {
    w->setCurSel(id, index);
    w->notify(id, Notify::SelChange);
  });
}

void QtBackend::listMouse(ControlView& cv, QMouseEvent* e, bool dbl) {
  WindowView* wv = viewOf(*cv.window);
  if (!wv || !wv->canvas) return;
  QPoint at = cv.table->viewport()->mapTo(wv->canvas, e->position().toPoint());
  Point p{at.x(), at.y()};
  Window* w = cv.window;
  Control* c = cv.control;
  dispatch([this, w, c, p, dbl] {
    Backend::setCursorPos(w->clientToScreen(p));
    int row = -1, col = -1;
    c->hitTest(p, row, col);
    NotifyInfo info{row, col, 0, p};
    if (dbl) {
      w->notify(c->id, Notify::DblClick, info);
      return;
    }
    if (row >= 0) {
      if (row >= static_cast<int>(c->selected.size()) || !c->selected[row] || c->focusedRow != row) {
        c->selectRow(row);
        w->notify(c->id, Notify::ItemChanged, info);
      }
    } else if (c->selectedRow() >= 0) {
      // A click below the rows takes the selection away.
      c->selectRow(-1);
      w->notify(c->id, Notify::ItemChanged, info);
    }
    w->notify(c->id, Notify::Click, info);
    controlChanged(*w, *c);
  });
}

void QtBackend::listScrolled(ControlView& cv) {
  Window* w = cv.window;
  Control* c = cv.control;
  int top = cv.table->verticalScrollBar()->value();
  int x = cv.table->horizontalScrollBar()->value();
  if (top == c->geometry.topIndex && x == c->geometry.scrollX) return;
  dispatch([w, c, top, x] {
    c->geometry.topIndex = top;
    c->geometry.scrollX = x;
    w->notify(c->id, Notify::Scroll);
  });
}

bool QtBackend::routeKeyToTop(const KeyEvent& k, bool widgetKey) {
  Window* t = top();
  if (!t) return false;
  KeyEvent key = k;
  key.targetId = t->focusId();
  if (t->preTranslateKey(key)) return true;
  if (widgetKey) return false;
  t->defaultKey(key);
  return true;
}

namespace {

// Carries out a clipboard or undo key in the focused edit.
bool runEditCommand(QWidget* w, EditCommand cmd) {
  if (auto* le = qobject_cast<QLineEdit*>(w)) {
    switch (cmd) {
      case EditCommand::Cut: if (!le->isReadOnly()) le->cut(); return true;
      case EditCommand::Copy: le->copy(); return true;
      case EditCommand::Paste: if (!le->isReadOnly()) le->paste(); return true;
      case EditCommand::Undo: if (!le->isReadOnly()) le->undo(); return true;
      case EditCommand::SelectAll: le->selectAll(); return true;
      case EditCommand::None: return false;
    }
  }
  if (auto* te = qobject_cast<QPlainTextEdit*>(w)) {
    switch (cmd) {
      case EditCommand::Cut: if (!te->isReadOnly()) te->cut(); return true;
      case EditCommand::Copy: te->copy(); return true;
      case EditCommand::Paste: if (!te->isReadOnly()) te->paste(); return true;
      case EditCommand::Undo: if (!te->isReadOnly()) te->undo(); return true;
      case EditCommand::SelectAll: te->selectAll(); return true;
      case EditCommand::None: return false;
    }
  }
  return false;
}

}  // namespace

bool QtBackend::handleKey(QObject* target, QKeyEvent* e) {
  // An input method's keys, and the keys of an open drop-down list, are theirs.
  if (composing_ || QApplication::activePopupWidget()) return false;
  WindowView* wv = windowViewOfWidget(target);
  if (!wv || wv->window != top()) return false;
  std::optional<KeyEvent> k = toKeyEvent(*e);
  if (!k) return false;
  Window& w = *wv->window;
  ControlView* cv = controlViewOfWidget(target);
  Control* focused = w.find(w.focusId());
  bool widgetKey = cv && cv->control == focused && widgetHandlesKey(focused, *k);
  bool taken = false;
  tabFocus_ = k->key == vk::Tab;
  dispatch([&] { taken = router_ ? router_(*k, widgetKey) : routeKeyToTop(*k, widgetKey); });
  tabFocus_ = false;
  if (!widgetKey) return true;  // the dialog manager's keys never reach a widget
  if (taken) return true;
  if (focused->kind == ControlKind::RadioButton && k->key != 0) {
    bool forward = k->key == vk::Down || k->key == vk::Right;
    dispatch([&w, focused, forward] { moveInRadioGroup(&w, focused, forward); });
    return true;
  }
  EditCommand cmd = editCommandOf(*k);
  cv = controlViewOfWidget(target);  // (the hook may have closed the window)
  if (cmd != EditCommand::None && cv) {
    QWidget* fw = QApplication::focusWidget();
    if (!fw || !cv->widget->isAncestorOf(fw)) fw = cv->focusWidget();
    if (runEditCommand(fw, cmd)) return true;
  }
  return false;
}

ControlView* QtBackend::controlViewOfWidget(QObject* o) const {
  for (QObject* p = o; p; p = p->parent()) {
    auto it = widgets_.find(p);
    if (it != widgets_.end()) return it->second;
    if (auto* w = qobject_cast<QWidget*>(p); w && w->isWindow() && w->windowType() != Qt::Popup) return nullptr;
  }
  return nullptr;
}

WindowView* QtBackend::windowViewOfWidget(QObject* o) const {
  for (QObject* p = o; p; p = p->parent()) {
    for (auto& v : views_)
      if (p == v->canvas || p == v->scroll || p == v->dialog) return v.get();
    if (auto* w = qobject_cast<QWidget*>(p); w && w->isWindow() && w->windowType() != Qt::Popup) return nullptr;
  }
  return nullptr;
}

bool QtBackend::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      if (!watched->isWidgetType()) return false;
      return handleKey(watched, static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod: {
      auto* im = static_cast<QInputMethodEvent*>(event);
      composing_ = !im->preeditString().isEmpty();
      return false;
    }
    case QEvent::FocusIn: {
      if (syncing_ || !watched->isWidgetType()) return false;
      auto* fe = static_cast<QFocusEvent*>(event);
      ControlView* cv = controlViewOfWidget(watched);
      if (!cv || cv->window != top()) return false;
      Window* w = cv->window;
      int id = cv->control->id;
      // Only a person's click moves the model's focus; Tab goes through the
      // model. Qt moving the focus by itself (a window getting active, a
      // focused widget hidden) is undone: the model's focus holds.
      if (fe->reason() != Qt::MouseFocusReason || id <= 0) {
        if (w->focusId() != id) QTimer::singleShot(0, this, [this] { sync(); });
        return false;
      }
      if (w->focusId() != id) dispatch([w, id] { w->setFocus(id); });
      return false;
    }
    case QEvent::FocusOut:
      composing_ = false;
      return false;
    case QEvent::MouseMove: {
      if (!watched->isWidgetType()) return false;
      WindowView* wv = windowViewOfWidget(watched);
      if (!wv || !wv->canvas) return false;
      auto* me = static_cast<QMouseEvent*>(event);
      QPoint at = wv->canvas->mapFromGlobal(me->globalPosition().toPoint());
      Point client{at.x(), at.y()};
      Backend::setCursorPos(wv->window->clientToScreen(client));
      // The window hears of each movement once (the event also travels up
      // through the widgets under the pointer).
      if (wv->window == top() && !syncing_ && !(wv->window == lastPointerWindow_ && client == lastPointer_)) {
        lastPointerWindow_ = wv->window;
        lastPointer_ = client;
        Window* w = wv->window;
        dispatch([w, client] { w->onPointerMove(client); });
      }
      return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      if (event->type() == QEvent::MouseButtonPress && !syncing_) {
        // A click on the window's own background (labels and frames let
        // clicks through to it).
        WindowView* wv = windowViewOfWidget(watched);
        auto* me = static_cast<QMouseEvent*>(event);
        QPoint at = me->position().toPoint();
        // (A press a control ignored travels on to the canvas: not the background's.)
        if (wv && watched == wv->canvas && wv->window == top() && me->button() == Qt::LeftButton &&
            !wv->canvas->childAt(at)) {
          Window* w = wv->window;
          Point client{at.x(), at.y()};
          Backend::setCursorPos(w->clientToScreen(client));
          dispatch([w, client] { w->onBackgroundClick(client); });
          return false;
        }
      }
      auto it = widgets_.find(watched);
      if (it == widgets_.end() || !it->second->table || watched != it->second->table->viewport()) return false;
      auto* me = static_cast<QMouseEvent*>(event);
      if (me->button() != Qt::LeftButton) return true;
      listMouse(*it->second, me, event->type() == QEvent::MouseButtonDblClick);
      return true;
    }
    default:
      return false;
  }
}

void QtBackend::setPointerHidden(bool hidden) {
  if (hidden == pointerHidden_) return;
  pointerHidden_ = hidden;
  if (hidden) QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
  else QGuiApplication::restoreOverrideCursor();
}

void QtBackend::setCursorPos(Point p) {
  Backend::setCursorPos(p);
  Window* t = top();
  WindowView* wv = t ? viewOf(*t) : nullptr;
  if (!wv || !wv->canvas || !wv->canvas->isVisible()) return;
  Point client = t->screenToClient(p);
  QCursor::setPos(wv->canvas->mapToGlobal(QPoint(client.x, client.y)));
}

// ---- modal loops and message boxes ---------------------------------------------------

void QtBackend::runModal(Dialog& dialog) {
  WindowView* wv = viewOf(dialog);
  if (!wv) {
    windowOpened(dialog);
    wv = viewOf(dialog);
  }
  ModelDialog* d = wv->dialog;
  layoutCanvas(*wv);
  syncCaption(*wv);
  syncFocus(*wv);
  if (dialog.ended()) return;
  Dialog* dp = &dialog;
  QTimer::singleShot(0, d, [this, dp, d] {
    WindowView* v = viewOf(*dp);
    if (v) syncFocus(*v);
    if (modalShown_ && !dp->ended()) modalShown_(*dp, *d);
  });
  d->exec();
  // The event loop was left for another reason (the program is quitting):
  // the dialog goes away as if cancelled.
  if (!dialog.ended()) dialog.endDialog(IDCANCEL);
}

int QtBackend::messageBox(const std::string& caption, const std::string& text, MsgButtons buttons, int number) {
  QWidget* parent = mainWidget_ && mainWidget_->isVisible() ? mainWidget_.data() : nullptr;
  for (auto& v : views_)
    if (v->dialog && v->dialog->isVisible()) parent = v->dialog;
  ModelMessageBox box(parent);
  box.setWindowTitle(qs(caption));
  box.setTextFormat(Qt::PlainText);
  box.setText(qs(text));
  box.setIcon(QMessageBox::NoIcon);
  struct B {
    const char* text;
    QMessageBox::ButtonRole role;
    int id;
  };
  std::vector<B> list;
  switch (buttons) {
    // One role for all keeps the buttons in this order on every desktop.
    case MsgButtons::OK: list = {{"OK", QMessageBox::AcceptRole, IDOK}}; break;
    case MsgButtons::OKCancel:
      list = {{"OK", QMessageBox::AcceptRole, IDOK}, {"キャンセル", QMessageBox::AcceptRole, IDCANCEL}};
      break;
    case MsgButtons::YesNo:
      list = {{"はい", QMessageBox::AcceptRole, IDYES}, {"いいえ", QMessageBox::AcceptRole, IDNO}};
      break;
    case MsgButtons::YesNoCancel:
      list = {{"はい", QMessageBox::AcceptRole, IDYES},
              {"いいえ", QMessageBox::AcceptRole, IDNO},
              {"キャンセル", QMessageBox::AcceptRole, IDCANCEL}};
      break;
  }
  std::vector<std::pair<QAbstractButton*, int>> ids;
  QAbstractButton* escape = nullptr;
  int escapeId = 0;
  for (const auto& b : list) {
    QPushButton* pb = box.addButton(QString::fromUtf8(b.text), b.role);
    ids.push_back({pb, b.id});
    if (b.id == IDCANCEL || (buttons == MsgButtons::OK && b.id == IDOK)) {
      escape = pb;
      escapeId = b.id;
    }
  }
  box.setDefaultButton(static_cast<QPushButton*>(ids.front().first));
  if (escape) {
    box.setEscapeButton(escape);
  } else {
    box.mustAnswer = true;
    box.setWindowFlag(Qt::WindowCloseButtonHint, false);
  }
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  for (auto& [b, id] : ids)
    if (b == clicked) return id;
  return escape ? escapeId : ids.front().second;
}

bool QtBackend::openDocument(const std::string& hostPath) {
#ifdef VEMTRA_HAS_DESKTOP_OPEN
  return openWithDesktop(hostPath);
#else
  return QDesktopServices::openUrl(QUrl::fromLocalFile(qs(hostPath)));
#endif
}

}  // namespace plat
