#pragma once
// The widgets a window of the model is projected onto (the Qt classes the
// projections need beyond Qt's own), and the per-window and per-control
// records of the backend.
#include <QAbstractTableModel>
#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/qt_width_measure.h"
#include "platform/ui/window.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QScrollArea;
class QAbstractButton;

namespace plat {

class QtBackend;

// The cells of a report list, read straight from the model's control.
class ListModel : public QAbstractTableModel {
public:
  ListModel(const Control& c, QObject* parent) : QAbstractTableModel(parent), c_(c) {}
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols_; }
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;
  // The control's rows, columns or cells changed: the view hears of what
  // differs from what it was last told.
  void refresh();

private:
  // What the view was last told of the cells' texts and looks.
  struct Shown {
    std::vector<std::vector<std::string>> cells;
    std::vector<bool> selected;
    std::vector<unsigned> colours;  // per column, when the control colours them
    bool fullRowSelect = false;
  };
  std::vector<unsigned> colours() const;  // the control's colour of each column

  const Control& c_;
  int rows_ = 0, cols_ = 0;
  std::vector<std::string> headings_;  // as the header last heard them
  Shown shown_;
};

// A header of a fixed height (the list's header height in the model).
class FixedHeader : public QHeaderView {
public:
  explicit FixedHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}
  void setFixedHeaderHeight(int h) {
    if (h == h_ && minimumHeight() == h && maximumHeight() == h) return;
    h_ = h;
    setMinimumHeight(h);
    setMaximumHeight(h);
    updateGeometry();
  }
  // The list's header height; no layout asks for a width. (The base hint
  // measures the text of every heading, and the table asks for it after
  // every change of its cells.)
  QSize sizeHint() const override { return QSize(length(), h_); }

private:
  int h_ = 20;
};

// A list's scroll bar as thick as the model counts it, whatever the style
// draws: the layouts leave that room for it.
class ExtentScrollBar : public QScrollBar {
public:
  using QScrollBar::QScrollBar;
  QSize sizeHint() const override {
    QSize s = QScrollBar::sizeHint();
    if (orientation() == Qt::Horizontal) s.setHeight(kScrollBarExtent);
    else s.setWidth(kScrollBarExtent);
    return s;
  }
};

class ListTable : public QTableView {
public:
  explicit ListTable(QWidget* parent) : QTableView(parent) {
    setHorizontalScrollBar(new ExtentScrollBar(Qt::Horizontal, this));
    setVerticalScrollBar(new ExtentScrollBar(Qt::Vertical, this));
  }
  // A list without scroll bars of its own follows another list: it can be
  // scrolled to any of its rows (its partner may show fewer rows at once).
  void setFollower(bool follower) {
    follower_ = follower;
    const Qt::ScrollBarPolicy policy = follower ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    if (verticalScrollBarPolicy() != policy) setVerticalScrollBarPolicy(policy);
    if (horizontalScrollBarPolicy() != policy) setHorizontalScrollBarPolicy(policy);
  }
  void updateGeometries() override {
    QTableView::updateGeometries();
    if (follower_ && model()) {
      QScrollBar* bar = verticalScrollBar();
      bar->setMaximum(std::max(bar->maximum(), model()->rowCount() - 1));
    }
  }

private:
  bool follower_ = false;
};

// Check boxes and radio buttons whose state only the model changes.
// A click anywhere in the button's rectangle is its click.
class ModelCheckBox : public QCheckBox {
public:
  using QCheckBox::QCheckBox;

protected:
  void nextCheckState() override {}
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class ModelRadioButton : public QRadioButton {
public:
  using QRadioButton::QRadioButton;

protected:
  void nextCheckState() override {}
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// The QDialog of a modal dialog of the model: its close box and Qt's own
// keys never end it; the model decides (IDCANCEL), and the backend closes it
// once the model dialog has ended.
class ModelDialog : public QDialog {
public:
  ModelDialog(QtBackend& backend, Window& window, QWidget* parent);
  void finish(int result);
  void reject() override;
  void done(int result) override;

protected:
  // Opens over its owner, centred on it, on the screen.
  void showEvent(QShowEvent* e) override;

private:
  QtBackend& backend_;
  Window& window_;
  bool finishing_ = false;
};

// A message box whose close box and Esc do nothing when it has no Cancel
// (a Yes/No question must be answered).
class ModelMessageBox : public QMessageBox {
public:
  using QMessageBox::QMessageBox;
  bool mustAnswer = false;

protected:
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
};

// One control's projection. It is the context of the connections of its
// widgets, so they end with it.
// Edit backgrounds besides a control's own colour.
constexpr int kUsualLook = -1;
constexpr int kReadOnlyLook = -2;

struct ControlView : QObject {
  Window* window = nullptr;
  Control* control = nullptr;
  QWidget* widget = nullptr;  // placed at the control's rectangle
  QWidget* border = nullptr;  // a list's frame, drawn outside its rectangle
  QLineEdit* line = nullptr;
  QPlainTextEdit* text = nullptr;
  QComboBox* combo = nullptr;
  QListWidget* list = nullptr;  // list box, or the list of a simple combo
  ListTable* table = nullptr;
  FixedHeader* header = nullptr;
  ListModel* model = nullptr;
  QAbstractButton* button = nullptr;
  QLabel* label = nullptr;
  QGroupBox* group = nullptr;
  std::vector<std::string> shownItems;
  bool stale = false;  // the model changed since the widgets last took its state
  // A list's cell changes (Control::cellChanges), a field's value, when
  // they were last measured (fitted for, or seen to show whole).
  unsigned valuesSeen = 0;
  std::string valueSeen;
  // The background an edit shows: kUsualLook, kReadOnlyLook (the window's
  // colour) or the control's own colour (0x00BBGGRR).
  int editLook = kUsualLook;
  // The widget that takes the keyboard focus for this control.
  QWidget* focusWidget() const;
};

struct WindowView {
  Window* window = nullptr;
  QPointer<QScrollArea> scroll;  // the client area
  QPointer<QWidget> canvas;      // the controls' parent: model client coordinates
  QPointer<ModelDialog> dialog;  // modal dialogs only
  std::vector<std::unique_ptr<ControlView>> controls;
  std::map<const Control*, ControlView*> byControl;
  // Fitted to what its controls hold (QtBackend::fitWidths), in the measure
  // kept for seeing whether a value that came later still shows whole, and
  // from its controls as laid out; to be widened in place.
  std::unique_ptr<QtWidthMeasure> measure;
  LaidOutWidths laidOut;
  bool refit = false;
};

}  // namespace plat
