// The form style and the list's cell painting draw what Qt's own Fusion
// style and item delegate draw, pixel for pixel, while they copy edit panels
// and skip blank cells.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>

#include <memory>

#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_style.h"

namespace {

// Pixels that differ by more than `tolerance` in any channel (the copied
// panel is blended once instead of stroke by stroke: a level of rounding).
int differingPixels(const QImage& a, const QImage& b, int tolerance) {
  if (a.size() != b.size()) return -1;
  QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
  int n = 0;
  for (int row = 0; row < x.height(); ++row)
    for (int col = 0; col < x.width(); ++col) {
      QRgb p = x.pixel(col, row), q = y.pixel(col, row);
      if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
          std::abs(qBlue(p) - qBlue(q)) > tolerance || std::abs(qAlpha(p) - qAlpha(q)) > tolerance)
        n++;
    }
  return n;
}

// A form's edits in every state the forms show them in: several sizes,
// empty and filled, disabled, read-only (the window's colour behind the
// text), frameless, and the one with the focus.
struct EditSheet {
  QWidget form;
  QLineEdit* focused = nullptr;
  EditSheet() {
    form.resize(420, 200);
    const QSize sizes[] = {{80, 19}, {120, 21}, {30, 19}, {200, 40}};
    int y = 4;
    for (QSize s : sizes) {
      int x = 4;
      for (int kind = 0; kind < 5; ++kind) {
        auto* e = new QLineEdit(&form);
        e->setGeometry(x, y, s.width(), s.height());
        x += s.width() / 2 + 6;
        if (kind == 1) e->setText(QString::fromUtf8("試料 12.5"));
        if (kind == 2) e->setEnabled(false);
        if (kind == 3) {
          QPalette p = e->palette();
          p.setBrush(QPalette::Base, p.brush(QPalette::Window));
          e->setPalette(p);
          e->setReadOnly(true);
          e->setText("1.00");
        }
        if (kind == 4) focused = e;
      }
      y += s.height() + 6;
    }
    auto* bare = new QLineEdit(&form);
    bare->setFrame(false);
    bare->setGeometry(300, 170, 60, 17);
    form.show();
    QApplication::setActiveWindow(&form);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    focused->setFocus();
  }
};

}  // namespace

TEST(StyleGui, EditPanelsCopiedFromTheCacheLookAsFusionDrawsThem) {
  auto* style = dynamic_cast<plat::FormStyle*>(QApplication::style());
  ASSERT_NE(style, nullptr) << "the test program installs the programs' look";
  ASSERT_TRUE(style->cachesPanels()) << "the offscreen platform's style is Fusion";
  EditSheet sheet;
  ASSERT_TRUE(sheet.focused->hasFocus());
  const QImage first = sheet.form.grab().toImage();   // panels drawn and kept
  const QImage copied = sheet.form.grab().toImage();  // panels copied
  // (A widget's own style is not its children's.)
  std::unique_ptr<QStyle> fusion(QStyleFactory::create("fusion"));
  const QList<QWidget*> widgets = sheet.form.findChildren<QWidget*>() << &sheet.form;
  for (QWidget* w : widgets) w->setStyle(fusion.get());
  const QImage direct = sheet.form.grab().toImage();
  for (QWidget* w : widgets) w->setStyle(nullptr);
  EXPECT_EQ(differingPixels(first, direct, 1), 0);
  EXPECT_EQ(differingPixels(copied, direct, 1), 0);
}

TEST(StyleGui, BlankListCellsAreLeftAsTheItemDelegateLeavesThem) {
  QStandardItemModel model(12, 4);
  model.setItem(0, 0, new QStandardItem("1"));
  model.setItem(0, 2, new QStandardItem(QString::fromUtf8("試験日")));
  auto* coloured = new QStandardItem;
  coloured->setBackground(QColor(0xFF, 0xFF, 0xC0));
  model.setItem(3, 1, coloured);
  auto* selected = new QStandardItem("7");
  selected->setBackground(QApplication::palette().highlight());
  selected->setForeground(QApplication::palette().highlightedText());
  model.setItem(5, 3, selected);
  QTableView table;
  table.setModel(&model);
  table.verticalHeader()->hide();
  table.resize(300, 260);
  table.show();
  QApplication::setActiveWindow(&table);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
  table.setFocus();
  table.setCurrentIndex(model.index(2, 2));  // the focus frame on a blank cell

  table.setItemDelegate(new plat::ListCellDelegate(&table));
  const QImage skipping = table.grab().toImage();
  table.setItemDelegate(new QStyledItemDelegate(&table));
  const QImage full = table.grab().toImage();
  EXPECT_EQ(differingPixels(skipping, full, 0), 0);
}

TEST(StyleGui, FormTextsLookTheSameWithoutTheShapingEngine) {
  // The form fonts skip the shaping engine; with the fonts the forms use,
  // their texts come out as the engine would draw them.
  const char* texts[] = {"試料番号", "含水比 w0 (%)", "ρs", "σ'a - σ'r", "Δε", "tanφ", "ωL  ωP",
                         "ｷｬﾝｾﾙ", "ﾌｨﾙﾀｰ", "AVATAR fi ffl", "1.762 / 52.10", "【 試験機 】", "T-1 ～ 1.50"};
  for (const char* name : {plat::kFormFontName, plat::kFixedFontName}) {
    QFont plain = plat::namedFont(name, 9);
    QFont shaped = plain;
    shaped.setStyleStrategy(QFont::PreferDefault);
    ASSERT_TRUE(plain.styleStrategy() & QFont::PreferNoShaping);
    for (const char* text : texts) {
      QLabel a(QString::fromUtf8(text)), b(QString::fromUtf8(text));
      a.setFont(plain);
      b.setFont(shaped);
      a.resize(200, 20);
      b.resize(200, 20);
      EXPECT_EQ(differingPixels(a.grab().toImage(), b.grab().toImage(), 0), 0) << name << " " << text;
    }
  }
}
