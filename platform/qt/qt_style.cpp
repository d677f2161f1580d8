/*
 * A proxy style caches line-edit panels as pixmaps when its base style is Fusion. drawPrimitive
 * asks panelKey for a key holding everything the panel is drawn from. With a key, it draws the
 * panel once at the origin into a pixmap kept in panels_ and copies that pixmap on each later
 * call; without one, it draws the panel directly. installLook installs the fonts and wraps the
 * current application style in this one. ListCellDelegate skips painting cells that would show
 * nothing.
 */
#include "platform/qt/qt_style.h"

#include "platform/qt/qt_fonts.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>

#include <optional>

namespace plat {

FormStyle::FormStyle(const QString& key) : QProxyStyle(key) {
  // Fusion's line-edit panel depends on nothing but what the cache key
  // holds; another style's might (animations, the widget itself).
  cachesPanels_ = baseStyle() && baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

namespace {

// Everything Fusion's line-edit panel is drawn from, or nothing when the
// panel should be drawn directly.
std::optional<FormStyle::PanelKey> panelKey(const QStyleOption* option, const QPainter* painter) {
  const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
  // Only frame options with a non-empty rectangle of at most 2000 by 200 are cached, which bounds
  // the size of each pixmap.
  if (!frame || option->rect.isEmpty() || option->rect.width() > 2000 || option->rect.height() > 200) return {};
  // Copying a picture is drawing it only where the painter is plain.
  const QTransform& t = painter->transform();
  // Copying a pixmap matches direct drawing only with a whole-pixel translation, full opacity and
  // source-over blending, so anything else is drawn directly.
  if (t.type() > QTransform::TxTranslate || t.dx() != qRound(t.dx()) || t.dy() != qRound(t.dy()) ||
      painter->opacity() != 1.0 || painter->compositionMode() != QPainter::CompositionMode_SourceOver)
    return {};
  const QPalette& pal = option->palette;
  if (pal.base().style() != Qt::SolidPattern) return {};
  // Only these state bits enter the key; two panels that differ only in other bits share a single
  // pixmap.
  const QStyle::State kept = QStyle::State_Enabled | QStyle::State_HasFocus | QStyle::State_Sunken |
                             QStyle::State_ReadOnly | QStyle::State_Active;
  return FormStyle::PanelKey{option->rect.width(),
                             option->rect.height(),
                             static_cast<uint>(option->state & kept),
                             frame->lineWidth,
                             pal.color(QPalette::Base).rgba(),
                             pal.color(QPalette::Window).rgba(),
                             pal.color(QPalette::Highlight).rgba(),
                             pal.color(QPalette::Shadow).rgba(),
                             painter->device()->devicePixelRatio()};
}

}  // namespace

void FormStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
  const std::optional<PanelKey> key =
      cachesPanels_ && element == PE_PanelLineEdit ? panelKey(option, painter) : std::nullopt;
  if (!key) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  auto it = panels_.find(*key);
  if (it == panels_.end()) {
    // When the cache reaches kMaxPanels, it is emptied all at once rather than dropping single
    // entries.
    if (panels_.size() >= kMaxPanels) panels_.clear();
    // The pixmap is sized in device pixels: a 100 by 22 panel at a ratio of 2 needs 200 by 44.
    QPixmap panel(option->rect.size() * key->ratio);
    panel.setDevicePixelRatio(key->ratio);
    panel.fill(Qt::transparent);
    // The panel is drawn from a copy of the option moved to the origin, so the pixmap holds the
    // panel at its top-left corner.
    QStyleOptionFrame at(*qstyleoption_cast<const QStyleOptionFrame*>(option));
    at.rect = QRect(QPoint(0, 0), option->rect.size());
    QPainter p(&panel);
    QProxyStyle::drawPrimitive(element, &at, &p, widget);
    p.end();
    it = panels_.emplace(*key, std::move(panel)).first;
  }
  painter->drawPixmap(option->rect.topLeft(), it->second);
}

void installLook() {
  installFonts();
  // The new style wraps a base style made from the name of the style in use at this moment.
  QApplication::setStyle(new FormStyle(QApplication::style()->name()));
}

void ListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const bool marked = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
  // A cell that is neither selected nor focused, and has no text, background, decoration or check
  // state, is not painted at all.
  if (!marked && index.data(Qt::DisplayRole).toString().isEmpty() && !index.data(Qt::BackgroundRole).isValid() &&
      !index.data(Qt::DecorationRole).isValid() && !index.data(Qt::CheckStateRole).isValid())
    return;
  QStyledItemDelegate::paint(painter, option, index);
}

}  // namespace plat
