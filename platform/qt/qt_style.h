#pragma once
// How the forms are drawn: the application's widget style, and the painting
// of a report list's cells. Both draw exactly what Qt's own would; they only
// spare work a form repeats (a form has dozens of fields of a few sizes, a
// list hundreds of blank cells).
#include <QProxyStyle>
#include <QStyledItemDelegate>

#include <compare>
#include <map>

namespace plat {

// The application's style (the one Qt chose: the platform's, or the one
// asked for with -style or QT_STYLE_OVERRIDE) with the panel of a
// one-line edit drawn once per size, state and colours and then copied:
// Fusion draws it as an antialiased rounded outline, the dearest part of a
// form's first paint. With any other style every call goes straight through.
class FormStyle : public QProxyStyle {
public:
  // `key`: the name of the style to draw with (QStyleFactory).
  explicit FormStyle(const QString& key);
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  // Whether edit panels are drawn once and copied (the base style is Fusion).
  bool cachesPanels() const { return cachesPanels_; }

  // What a panel is drawn from: size, state, frame width, colours, pixel ratio.
  struct PanelKey {
    int width, height;
    uint state;
    int lineWidth;
    QRgb base, window, highlight, shadow;
    qreal ratio;
    auto operator<=>(const PanelKey&) const = default;
  };

private:
  static constexpr size_t kMaxPanels = 256;  // a form has a few dozen
  bool cachesPanels_ = false;
  mutable std::map<PanelKey, QPixmap> panels_;
};

// The look of every window of the programs: the form fonts (installFonts)
// and a FormStyle as the application's style. Call once after the
// QApplication exists, before the first widget.
void installLook();

// Paints a report list's cells as QStyledItemDelegate does, except that a
// cell with nothing to show (no text, no background, neither selected nor
// focused) is left as the list's background, which is what the style would
// paint there.
class ListCellDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace plat
