#pragma once
// Helpers of the GUI tests: a window of the model shown on the Qt backend,
// a log of the notifications its handlers receive, real Qt input (QTest),
// and a message box answered by a timer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/qt_backend.h"
#include "platform/ui/window.h"
#include "tools/screenshots/dialog_tour.h"

namespace gui_test {

// A form of the model whose handlers log what they receive ("1001 Change").
class LoggedWindow : public plat::Window {
public:
  std::vector<std::string> log;
  std::function<bool(const plat::KeyEvent&)> preTranslate;

  void logAll(int id) {
    using plat::Notify;
    const std::pair<Notify, const char*> kinds[] = {
        {Notify::Change, "Change"}, {Notify::SetFocus, "SetFocus"},       {Notify::KillFocus, "KillFocus"},
        {Notify::Click, "Click"},   {Notify::DblClick, "DblClick"},       {Notify::SelChange, "SelChange"},
        {Notify::KeyDown, "KeyDown"}, {Notify::ItemChanged, "ItemChanged"}, {Notify::Scroll, "Scroll"},
    };
    for (const auto& kind : kinds) {
      // Named copies, not a structured binding: clang 14 does not capture one.
      const Notify n = kind.first;
      const std::string prefix = std::to_string(id) + " " + kind.second;
      bind(id, n, [this, prefix, n](const plat::NotifyInfo& i) {
        bool cell = n == plat::Notify::Click || n == plat::Notify::DblClick || n == plat::Notify::ItemChanged;
        log.push_back(cell && i.row >= 0 ? prefix + " " + std::to_string(i.row) + "," + std::to_string(i.col)
                                         : prefix);
      });
    }
  }
  std::vector<std::string> take() { return std::exchange(log, {}); }
  bool preTranslateKey(const plat::KeyEvent& key) override { return preTranslate && preTranslate(key); }
  LoggedWindow() {
    addPointerListener({[this](plat::Point p) { pointer.push_back(p); },
                        [this](plat::Point p) {
                          log.push_back("background " + std::to_string(p.x) + "," + std::to_string(p.y));
                        }});
  }
  std::vector<plat::Point> pointer;
};

// What a message box showed.
struct ShownBox {
  std::string caption, text;
  std::vector<std::string> buttons;
};

// Answers the next message box by clicking the button with the given text
// (empty: press Esc first, then answer with `text` if it stays open).
class BoxAnswerer : public QObject {
public:
  explicit BoxAnswerer(std::string buttonText, bool tryEscapeFirst = false)
      : button_(std::move(buttonText)), escapeFirst_(tryEscapeFirst) {
    connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    timer_.start(10);
  }
  std::vector<ShownBox> shown;
  bool escapeKeptItOpen = false;

private:
  void poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box == last_) return;
    ShownBox s;
    s.caption = box->windowTitle().toStdString();
    s.text = box->text().toStdString();
    for (auto* b : box->buttons()) s.buttons.push_back(b->text().toStdString());
    if (escapeFirst_ && !triedEscape_) {
      triedEscape_ = true;
      QTest::keyClick(box, Qt::Key_Escape);
      if (QApplication::activeModalWidget() != box) {
        shown.push_back(s);
        last_ = box;
        return;
      }
      escapeKeptItOpen = true;
    }
    shown.push_back(s);
    last_ = box;
    for (auto* b : box->buttons())
      if (b->text().toStdString() == button_) {
        b->click();
        return;
      }
    ADD_FAILURE() << "no button " << button_;
    box->buttons().front()->click();
  }
  QTimer timer_;
  std::string button_;
  bool escapeFirst_;
  bool triedEscape_ = false;
  QMessageBox* last_ = nullptr;
};

// Every message box shown while it lives is answered as the screenshot
// tour answers it (a walk over many windows that only looks at them).
class EveryBoxAnswered {
public:
  EveryBoxAnswered() {
    QObject::connect(&timer_, &QTimer::timeout, [] { vemtra::answerMessageBox(); });
    timer_.start(10);
  }

private:
  QTimer timer_;
};

// Runs `f` once the event loop (a modal dialog's) is running.
inline void later(std::function<void()> f) { QTimer::singleShot(0, qApp, std::move(f)); }

// Waits until `w`'s window is the active window (QTest's own wait takes a
// dialog for active while its owner is).
inline bool waitActive(QWidget* w) {
  return QTest::qWaitFor([w] { return QApplication::activeWindow() == w->window(); }, 5000);
}

// The centre of a widget, for QTest's mouse functions.
inline QPoint centreOf(QWidget* w) { return w->rect().center(); }

// Clicks and double-clicks as the window system delivers them (press,
// release, press that becomes a double click, release), at a point of `w`.
inline void windowClick(QWidget* w, QPoint at) {
  QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, w->mapTo(w->window(), at));
}
inline void windowDoubleClick(QWidget* w, QPoint at) {
  QTest::mouseDClick(w->window()->windowHandle(), Qt::LeftButton, {}, w->mapTo(w->window(), at));
}

// Faults one a line, for a test's failure message.
template <class Faults>
std::string listed(const Faults& faults) {
  std::string all;
  for (const auto& f : faults) all += "\n  " + f;
  return all;
}

}  // namespace gui_test
