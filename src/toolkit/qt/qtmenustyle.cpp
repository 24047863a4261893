/*
 * Paints menus and menu bars flat, in a TMenuStyle stored as a property on each QAction. A menu or
 * bar takes the styled look for its panel, frame, margins, empty areas and item sizes from its
 * first styled action. Each item is painted custom only when its own action carries a style;
 * otherwise the base QProxyStyle paints it. sizeFromContents and DrawPopupItem derive the gutter
 * from the same text height, image size and minimum height, so layout and painting agree.
 */
#include "toolkit/qt/qtmenustyle.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <algorithm>

// Registers the shared_ptr type so it can be stored in a QVariant property and read back.
Q_DECLARE_METATYPE(std::shared_ptr<const qv::TMenuStyle>)

namespace qv {

namespace {
constexpr const char* kStyleProperty = "qvMenuStyle";

// The low byte is red, then green, then blue: 0x0000FF gives pure red.
QColor Rgb(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// The style of the first styled item of a menu or bar: the menu's own areas follow it.
std::shared_ptr<const TMenuStyle> WidgetStyle(const QWidget* w) {
  if (!w) return nullptr;
  for (const QAction* a : w->actions())
    if (auto s = QtMenuStyle::ActionStyle(a)) return s;
  return nullptr;
}

// The item being painted is found by hit-testing the centre of its rectangle.
const QAction* ActionAt(const QWidget* w, const QRect& r) {
  if (auto* m = qobject_cast<const QMenu*>(w)) return m->actionAt(r.center());
  if (auto* b = qobject_cast<const QMenuBar*>(w)) return b->actionAt(r.center());
  return nullptr;
}

// The largest image of the menu's items: a menu with images sizes its gutter by them.
QSize ImageSize(const QWidget* w) {
  // An invalid size means no item has an image. An icon that lists no sizes counts as 16x16.
  QSize size;
  if (!w) return size;
  for (const QAction* a : w->actions()) {
    if (a->icon().isNull()) continue;
    QList<QSize> sizes = a->icon().availableSizes();
    QSize s = sizes.isEmpty() ? QSize(16, 16) : sizes.first();
    size = size.expandedTo(s);
  }
  return size;
}

// Caption and short-cut text of an item ("caption\tshortcut").
std::pair<QString, QString> SplitText(const QString& text) {
  // Without a tab, the whole text is the caption and the short-cut text is empty.
  qsizetype tab = text.indexOf(u'\t');
  if (tab < 0) return {text, QString()};
  return {text.left(tab), text.mid(tab + 1)};
}

// Gutter width: the images' width or the item height, at least the minimum height, plus one.
int GutterWidth(const TMenuStyle& s, QSize image, bool separator, int rowHeight, int textHeight) {
  // Example: a 16x16 image, a 22-pixel row and minHeight 20 give max(20, 22) = 22, then max(22,
  // 20) + 1 = 23. A separator with no image and text height 15 gives 19, then max(19, 20) + 1 =
  // 21.
  int a;
  if (image.isValid()) {
    a = std::max(image.width() + 4, rowHeight);
    if (separator) a = std::max(a, textHeight + 4);
  } else {
    a = separator ? textHeight + 4 : rowHeight;
  }
  return std::max(a, s.minHeight) + 1;
}

void DrawPopupItem(const TMenuStyle& s, const QStyleOptionMenuItem& mi, QPainter* p, const QWidget* w) {
  const QRect r = mi.rect;
  // right and bottom lie one past the last pixel. a is the x where the gutter ends and the text
  // area starts.
  const int left = r.left(), top = r.top(), right = r.left() + r.width(), bottom = r.top() + r.height();
  const bool separator = mi.menuItemType == QStyleOptionMenuItem::Separator;
  const bool enabled = mi.state & QStyle::State_Enabled;
  const bool selected = (mi.state & QStyle::State_Selected) && !separator;
  const QFontMetrics fm(mi.font);
  const QSize image = ImageSize(w);
  const int a = left + GutterWidth(s, image, separator, r.height(), fm.height());
  p->save();
  // A selected row gets one outlined fill across its full width. Otherwise the gutter and the body
  // are filled in their own colours.
  if (selected) {
    p->setPen(Qt::black);
    p->setBrush(Rgb(s.selectedColor));
    p->drawRect(QRect(left, top, r.width() - 1, r.height() - 1));
  } else {
    p->fillRect(QRect(left, top, a - left, r.height()), Rgb(s.gutterColor));
    p->fillRect(QRect(a, top, right - a, r.height()), Rgb(s.menuColor));
  }
  const bool checked = mi.checkType != QStyleOptionMenuItem::NotCheckable && mi.checked;
  if (checked) {
    p->setPen(Rgb(s.btnShadow));
    p->setBrush(Rgb(s.checkedColor));
    // The checked box fills the gutter, inset one pixel at top-left and two to three pixels at
    // bottom-right.
    p->drawRect(QRect(QPoint(left + 1, top + 1), QPoint(a - 3, bottom - 2)));
  }
  if (!separator) {
    // The picture is 12x12 without an icon, which is the check mark's size. With an icon it is the
    // menu's largest image, or 16x16. It is centred in the gutter: left 0, a 23 and width 16 give
    // x = (23 + 0 - 16 - 1) / 2 = 3.
    QSize picture = mi.icon.isNull() ? QSize(12, 12) : (image.isValid() ? image : QSize(16, 16));
    int x = (a + left - picture.width() - 1) / 2, y = (top + bottom - picture.height()) / 2;
    if (!mi.icon.isNull()) {
      QPixmap pm = mi.icon.pixmap(picture);
      if (!enabled) {  // the image's shape in the shadow colour
        QImage shape = pm.toImage().convertToFormat(QImage::Format_ARGB32);
        QColor shadow = Rgb(s.btnShadow);
        // Every pixel with any alpha takes the shadow colour, so only the outline of the image
        // remains.
        for (int yy = 0; yy < shape.height(); ++yy)
          for (int xx = 0; xx < shape.width(); ++xx)
            if (qAlpha(shape.pixel(xx, yy)) > 0) shape.setPixelColor(xx, yy, shadow);
        pm = QPixmap::fromImage(shape);
      }
      p->drawPixmap(x, y, pm);
    } else if (checked) {
      p->setPen(Qt::black);
      // checkMark holds twelve rows of twelve bits: bit 11 is the leftmost column and bit 0 the
      // rightmost.
      for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 12; ++col)
          if (s.checkMark[size_t(row)] & (1u << (11 - col))) p->drawPoint(x + col, y + row);
    }
  }
  // A separator is a line from the gutter to the right edge at mid-height and draws no text.
  if (separator) {
    p->setPen(Rgb(s.btnShadow));
    int mid = top + r.height() / 2;
    p->drawLine(a, mid, right - 1, mid);
    p->restore();
    return;
  }
  p->setPen(enabled ? QColor(Qt::black) : QColor(0x80, 0x80, 0x80));
  p->setFont(mi.font);
  auto [caption, shortcut] = SplitText(mi.text);
  // Text starts 5 pixels past the gutter and the caption is elided to fit. The short cut is
  // right-aligned 5 pixels further in from the right edge, and it can overlap a long caption.
  QRect text(a + 5, top, right - a - 5, r.height());
  p->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic,
              fm.elidedText(caption, Qt::ElideRight, text.width()));
  if (!shortcut.isEmpty())
    p->drawText(QRect(a + 5, top, right - a - 10, r.height()), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                shortcut);
  p->restore();
}

// An item is hot while it is selected or pressed, and then gets an outlined fill in the bar's hot
// colour.
void DrawBarItem(const TMenuStyle& s, const QStyleOptionMenuItem& mi, QPainter* p) {
  const QRect r = mi.rect;
  const bool hot = (mi.state & QStyle::State_Selected) || (mi.state & QStyle::State_Sunken);
  p->save();
  if (hot) {
    p->setPen(Rgb(s.btnShadow));
    p->setBrush(Rgb(s.barHotColor));
    p->drawRect(QRect(r.left(), r.top(), r.width() - 1, r.height() - 1));
  } else {
    p->fillRect(r, Rgb(s.btnFace));
  }
  p->setPen((mi.state & QStyle::State_Enabled) ? QColor(Qt::black) : QColor(0x80, 0x80, 0x80));
  p->setFont(mi.font);
  p->drawText(r, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, mi.text);
  p->restore();
}
}  // namespace

// Created on first call. A QProxyStyle built with no base style wraps the application's style.
QtMenuStyle* QtMenuStyle::Instance() {
  // Kept to the end of the process: menus hold it until they are gone.
  static QtMenuStyle* style = new QtMenuStyle;
  return style;
}

void QtMenuStyle::SetActionStyle(QAction* action, std::shared_ptr<const TMenuStyle> style) {
  if (!action) return;
  // A null style stores an empty QVariant, so ActionStyle returns null afterwards.
  action->setProperty(kStyleProperty, style ? QVariant::fromValue(style) : QVariant());
}

std::shared_ptr<const TMenuStyle> QtMenuStyle::ActionStyle(const QAction* action) {
  if (!action) return nullptr;
  QVariant v = action->property(kStyleProperty);
  return v.isValid() ? v.value<std::shared_ptr<const TMenuStyle>>() : nullptr;
}

// An item needs a style on its own action; an unstyled item in a styled menu falls through to the
// base. Empty areas follow the widget's first styled item: a bar uses btnFace and a menu uses
// menuColor.
void QtMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
  if (element == CE_MenuItem || element == CE_MenuBarItem) {
    auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    auto style = mi ? ActionStyle(ActionAt(widget, option->rect)) : nullptr;
    if (style && element == CE_MenuItem) return DrawPopupItem(*style, *mi, painter, widget);
    if (style) return DrawBarItem(*style, *mi, painter);
  } else if (element == CE_MenuBarEmptyArea || element == CE_MenuEmptyArea) {
    if (auto style = WidgetStyle(widget)) {
      painter->fillRect(option->rect, Rgb(element == CE_MenuBarEmptyArea ? style->btnFace : style->menuColor));
      return;
    }
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

void QtMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
  // Styled menus get a one-pixel btnShadow frame, and their panel is filled with menuColor; a bar
  // panel is filled with btnFace.
  if (element == PE_PanelMenu || element == PE_FrameMenu || element == PE_PanelMenuBar) {
    if (auto style = WidgetStyle(widget)) {
      if (element == PE_FrameMenu) {
        painter->save();
        painter->setPen(Rgb(style->btnShadow));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
      } else {
        painter->fillRect(option->rect, Rgb(element == PE_PanelMenu ? style->menuColor : style->btnFace));
      }
      return;
    }
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// Without images, text height 15 and minHeight 20 give a height of max(19, 20) = 20, a separator
// height of 5 because 20 <= 20, and a width of max(minWidth, textWidth + 35). A bar item is its
// caption width plus 12, at the base height.
QSize QtMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                    const QWidget* widget) const {
  auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  auto style = mi ? WidgetStyle(widget) : nullptr;
  if (!style || (type != CT_MenuItem && type != CT_MenuBarItem))
    return QProxyStyle::sizeFromContents(type, option, size, widget);
  const TMenuStyle& s = *style;
  QFontMetrics fm(mi->font);
  QString caption = SplitText(mi->text).first;
  int textWidth = fm.boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic, caption).width();
  if (type == CT_MenuBarItem) {
    QSize base = QProxyStyle::sizeFromContents(type, option, size, widget);
    return QSize(textWidth + 12, base.height());  // the bar's own padding either side
  }
  const int textHeight = fm.height();
  const bool separator = mi->menuItemType == QStyleOptionMenuItem::Separator;
  const QSize image = ImageSize(widget);
  int height, width;
  if (!image.isValid()) {
    height = std::max(textHeight + 4, s.minHeight);
    if (separator) return QSize(size.width(), height <= 20 ? 5 : 11);
    width = std::max(s.minWidth, textWidth + height + 15);
  } else {
    if (separator) return QSize(size.width(), std::max(s.minHeight, image.height()) <= 20 ? 5 : 11);
    height = std::max(s.minHeight, std::max(textHeight, image.height()) + 4);
    // The gutter part of the width is the row height when the image is narrower than the row,
    // otherwise the image width plus 5.
    int g = image.width() < height ? height : image.width() + 5;
    width = std::max(s.minWidth, textWidth + g + 15);
  }
  return QSize(width, height);
}

// Styled menus drop their margins and tear-off height to zero. Their panel width is one pixel,
// which matches the one-pixel frame drawPrimitive draws.
int QtMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  switch (metric) {
    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_MenuTearoffHeight:
      if (WidgetStyle(widget)) return 0;
      break;
    case PM_MenuPanelWidth:
      if (WidgetStyle(widget)) return 1;
      break;
    default: break;
  }
  return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace qv
