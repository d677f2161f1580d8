#include "platform/qt/qt_style.h"

#include "platform/qt/qt_fonts.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOption>

namespace plat {

FormStyle::FormStyle() {
  // Fusion's line-edit panel depends on nothing but what the cache key
  // holds; another style's might (animations, the widget itself).
  cachesPanels_ = baseStyle() && baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

namespace {

// Everything Fusion's line-edit panel is drawn from, or nothing when the
// panel should be drawn directly.
QString panelKey(const QStyleOption* option, const QPainter* painter) {
  const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
  if (!frame || option->rect.isEmpty() || option->rect.width() > 2000 || option->rect.height() > 200) return {};
  // Copying a picture is drawing it only where the painter is plain.
  const QTransform& t = painter->transform();
  if (t.type() > QTransform::TxTranslate || t.dx() != qRound(t.dx()) || t.dy() != qRound(t.dy()) ||
      painter->opacity() != 1.0 ||
      painter->compositionMode() != QPainter::CompositionMode_SourceOver)
    return {};
  const QPalette& pal = option->palette;
  if (pal.base().style() != Qt::SolidPattern) return {};
  const QStyle::State kept = QStyle::State_Enabled | QStyle::State_HasFocus | QStyle::State_Sunken |
                             QStyle::State_ReadOnly | QStyle::State_Active;
  return QStringLiteral("vemtra-edit-panel-%1x%2-%3-%4-%5-%6-%7-%8-%9")
      .arg(option->rect.width())
      .arg(option->rect.height())
      .arg(static_cast<uint>(option->state & kept), 0, 16)
      .arg(frame->lineWidth)
      .arg(pal.color(QPalette::Base).rgba(), 0, 16)
      .arg(pal.color(QPalette::Window).rgba(), 0, 16)
      .arg(pal.color(QPalette::Highlight).rgba(), 0, 16)
      .arg(pal.color(QPalette::Shadow).rgba(), 0, 16)
      .arg(painter->device()->devicePixelRatio());
}

}  // namespace

void FormStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
  const QString key = cachesPanels_ && element == PE_PanelLineEdit ? panelKey(option, painter) : QString();
  if (key.isEmpty()) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  QPixmap panel;
  if (!QPixmapCache::find(key, &panel)) {
    const qreal ratio = painter->device()->devicePixelRatio();
    panel = QPixmap(option->rect.size() * ratio);
    panel.setDevicePixelRatio(ratio);
    panel.fill(Qt::transparent);
    QStyleOptionFrame at(*qstyleoption_cast<const QStyleOptionFrame*>(option));
    at.rect = QRect(QPoint(0, 0), option->rect.size());
    QPainter p(&panel);
    QProxyStyle::drawPrimitive(element, &at, &p, widget);
    p.end();
    QPixmapCache::insert(key, panel);
  }
  painter->drawPixmap(option->rect.topLeft(), panel);
}

void installLook() {
  installFonts();
  QApplication::setStyle(new FormStyle);
}

void ListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const bool marked = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
  if (!marked && index.data(Qt::DisplayRole).toString().isEmpty() && !index.data(Qt::BackgroundRole).isValid() &&
      !index.data(Qt::DecorationRole).isValid() && !index.data(Qt::CheckStateRole).isValid())
    return;
  QStyledItemDelegate::paint(painter, option, index);
}

}  // namespace plat
