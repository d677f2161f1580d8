#include "tools/program/qt_program.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

#include "framework/app/data_sheet_app.h"
#include "framework/app/program_registry.h"
#include "framework/grid/cursor_display.h"
#include "platform/qt/first_paint_probe.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_fonts.h"

namespace vemtra {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The main frame: title, menu 128, the form view in a scrolling client area.
class ProgramFrame : public QMainWindow {
public:
  ProgramFrame(CDataSheetApp& app, plat::QtBackend& backend) : app_(app), backend_(backend) {}

  void build() {
    std::vector<std::pair<std::string, QMenu*>> popups;
    for (const auto& item : app_.frame().menu) {
      QMenu* menu = nullptr;
      for (auto& [name, m] : popups)
        if (name == item.popup) menu = m;
      if (!menu) {
        menu = menuBar()->addMenu(qs(item.popup));
        popups.push_back({item.popup, menu});
      }
      int command = item.command;
      QAction* a = menu->addAction(qs(item.text));
      connect(a, &QAction::triggered, this, [this, command] {
        backend_.dispatch([this, command] { app_.OnCommand(command); });
      });
    }
    if (QWidget* client = backend_.clientWidget(*app_.view())) setCentralWidget(client);
    plat::Rect r = app_.frame().createdRect;
    move(r.left, r.top);
    fitDecoration();
    syncWithProgram();
  }

  // The frame is created at its outer rectangle; the form view then shrinks
  // it so that its client area (below the menu) is no larger than the form.
  void fitDecoration() {
    plat::Rect r = app_.frame().createdRect;
    QRect outer = frameGeometry(), inner = geometry();
    int dw = std::max(0, outer.width() - inner.width()), dh = std::max(0, outer.height() - inner.height());
    int menuH = menuBar()->sizeHint().height();
    QSize client(r.width() - dw, r.height() - dh - menuH);
    plat::Point extent = backend_.clientExtent(*app_.view());
    auto* area = qobject_cast<QScrollArea*>(centralWidget());
    if (area && area->widget() && extent.x > 0 && extent.y > 0) client = client.boundedTo(area->widget()->size());
    resize(std::max(100, client.width()), std::max(100, client.height() + menuH));
  }

  void syncWithProgram() {
    QString title = qs(app_.frame().title);
    if (windowTitle() != title) setWindowTitle(title);
    if (!app_.running() && !ended_) {
      ended_ = true;
      hide();
      if (onEnded_) onEnded_();
    }
  }

  std::function<void()> onEnded_;

protected:
  void closeEvent(QCloseEvent* e) override {
    // The close box asks what Cancel asks; its No keeps the program open.
    if (app_.running()) backend_.dispatch([this] { app_.OnClose(); });
    if (app_.running()) e->ignore();
    else e->accept();
  }

private:
  CDataSheetApp& app_;
  plat::QtBackend& backend_;
  bool ended_ = false;
};

}  // namespace

// The Qt backend, whose opening of a document for the user may be stood in
// for.
class ProgramBackend : public plat::QtBackend {
public:
  std::function<bool(const std::string&)> documentOpener;
  bool openDocument(const std::string& hostPath) override {
    return documentOpener ? documentOpener(hostPath) : plat::QtBackend::openDocument(hostPath);
  }
};

struct QtProgram::Impl {
  ProgramBackend backend;
  CDataSheetApp app;
  ProgramFrame frame;
  plat::Backend* previous = nullptr;

  explicit Impl(const ProgramModule& module) : app(module), frame(app, backend) {}
};

QtProgram::QtProgram(const ProgramModule& module, std::optional<plat::Point> screen)
    : d_(std::make_unique<Impl>(module)) {
  plat::Backend::setCurrent(&d_->backend);
  if (screen) {
    d_->backend.setScreenSize(*screen);
  } else if (QScreen* s = QGuiApplication::primaryScreen()) {
    d_->backend.setScreenSize({s->geometry().width(), s->geometry().height()});
  }
  d_->backend.setMainWidget(&d_->frame);
  d_->backend.setKeyRouter([this](const plat::KeyEvent& key, bool widgetKey) {
    // A key the focused widget does itself gets only the pre-translate hook
    // (the accelerators that would take it have no handler); every other key
    // takes the application's whole path.
    if (widgetKey) return d_->backend.routeKeyToTop(key, true);
    d_->app.PressKey(key);
    return true;
  });
  d_->backend.setAfterInput([this] {
    // The grids hide the pointer while a cell is typed in.
    d_->backend.setPointerHidden(!CursorShown());
    d_->frame.syncWithProgram();
  });
}

QtProgram::~QtProgram() {
  if (d_->app.running()) d_->app.CloseFrame();
  plat::Backend::setCurrent(nullptr);
}

bool QtProgram::start() {
  // The sheet is read into the controls with their views' updates held:
  // each view takes its control's state once.
  bool started = false;
  d_->backend.holdingUpdates([this, &started] { started = d_->app.InitInstance(); });
  if (!started) return false;
  d_->backend.sync();
  if (!d_->app.running()) return true;  // the start-up closed the program already
  d_->frame.build();
  d_->frame.show();
  QTimer::singleShot(0, &d_->frame, [this] { d_->frame.fitDecoration(); });
  // A form view shown for the first time gives the focus to its first tab
  // stop, unless its start-up placed the focus itself.
  CDataSheetView* view = d_->app.view();
  if (view && view->focusId() == 0)
    d_->backend.dispatch([view] { view->setFocus(view->nextTabStop(0)); });
  d_->backend.sync();
  return true;
}

bool QtProgram::running() const { return d_->app.running(); }
void QtProgram::setOnEnded(std::function<void()> f) { d_->frame.onEnded_ = std::move(f); }
CDataSheetApp& QtProgram::app() { return d_->app; }
plat::QtBackend& QtProgram::backend() { return d_->backend; }
QMainWindow& QtProgram::frame() { return d_->frame; }
void QtProgram::setDocumentOpener(std::function<bool(const std::string&)> open) {
  d_->backend.documentOpener = std::move(open);
}

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) { plat::installFonts(); }

int runWithQt(const ProgramModule& module, int argc, char** argv) {
  ProgramApplication qapp(argc, argv);
  QtProgram program(module);
  program.setOnEnded([] { QCoreApplication::quit(); });
  std::unique_ptr<plat::bench::FirstPaintProbe> probe;  // the benchmark's measurement hook
  if (plat::bench::exitOnFirstPaint()) probe = std::make_unique<plat::bench::FirstPaintProbe>(program.frame());
  // A start-up that fails ends the program without a message of its own.
  if (!program.start()) return 1;
  if (!program.running()) return 0;
  return qapp.exec();
}

}  // namespace vemtra
