// Modal dialogs and message boxes: each runs its own Qt event loop until the
// model ends it (a dialog) or a button answers it (a message box).
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_projection.h"
#include "platform/qt/qt_widgets.h"
#include "platform/ui/window.h"

namespace plat {

// ---- ModelDialog / ModelMessageBox -----------------------------------------------

namespace {

// A dialog opens over its owner, centred on it, and on the owner's screen.
// Placed here, not left to the window system: some put a dialog in a
// corner of the screen.
void placeOverOwner(QDialog& dialog) {
  QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
  if (!owner) return;
  QRect r(QPoint(0, 0), dialog.frameGeometry().size());
  r.moveCenter(owner->frameGeometry().center());
  if (QScreen* screen = owner->screen()) {
    const QRect s = screen->availableGeometry();
    r.moveLeft(std::max(s.left(), std::min(r.left(), s.right() + 1 - r.width())));
    r.moveTop(std::max(s.top(), std::min(r.top(), s.bottom() + 1 - r.height())));
  }
  dialog.move(r.topLeft());
}

}  // namespace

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

void ModelDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // At its final size, before the window system shows it.
  if (!e->spontaneous()) placeOverOwner(*this);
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

// ---- modal loops and message boxes ---------------------------------------------------


void QtBackend::runModal(Dialog& dialog) {
  flushStale();  // (what the dialog's start-up changed, before it is shown)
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
  flushStale();  // the windows below show the model as it stands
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
    case MsgButtons::YesNoEscapeNo:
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
    if (b.id == IDCANCEL || (buttons == MsgButtons::OK && b.id == IDOK) ||
        (buttons == MsgButtons::YesNoEscapeNo && b.id == IDNO)) {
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

}  // namespace plat
