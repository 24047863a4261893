/*
 * Paints one row of the host list box. It takes the background and text colours from the list's
 * properties, or from the palette's highlight when the row is selected and the list is not
 * read-only. It then draws the display text placed by the list's Alignment and MarginLeft, and
 * adds the style's focus frame. Every colour and font comes from the TListBox the delegate was
 * built with, so that pointer must be valid whenever a row is painted.
 */
#include "controls/qt/listitemdelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include "controls/tlistbox.h"
#include "toolkit/qt/qtconvert.h"

namespace qv::controls {

void ListItemDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const TListBox& l = *list_;
  const int row = index.row();
  const QRect r = option.rect;
  const bool selected = option.state & QStyle::State_Selected;
  const bool focused = option.state & QStyle::State_HasFocus;
  const QPalette& pal = option.palette;

  QColor bg, fg;
  // A read-only list never shows the selection colours; its selected rows are painted like
  // unselected ones, including the alternate and per-item colours below.
  if (l.ReadOnly() || !selected) {
    bg = QtConvert::Color(l.Color());
    fg = QtConvert::Color(l.Font()->Color());
  } else {
    bg = pal.color(QPalette::Highlight);
    fg = pal.color(QPalette::HighlightedText);
  }
  if (!selected || l.ReadOnly()) {
    // Odd rows (the second, fourth and so on) take TwoColor and TwoFontColor when they are set; a
    // per-item colour from GetItemColor then overrides the background.
    if (row % 2 == 1) {
      if (l.TwoColor() != clNone) bg = QtConvert::Color(l.TwoColor());
      if (l.TwoFontColor() != clNone) fg = QtConvert::Color(l.TwoFontColor());
    }
    TColor own = l.GetItemColor(row);
    if (own != clNone) bg = QtConvert::Color(own);
  }
  p->save();
  p->fillRect(r, bg);

  QFont font = QtConvert::Font(*l.Font());
  // A row's stored font replaces the list font and its colour, except that a selected row of an
  // editable list keeps the highlighted text colour.
  if (TFont* f = l.StoredFont(row)) {
    font = QtConvert::Font(*f);
    fg = selected && !l.ReadOnly() ? pal.color(QPalette::HighlightedText) : QtConvert::Color(f->Color());
  }
  p->setFont(font);
  p->setPen(fg);
  const QString text = index.data(Qt::DisplayRole).toString();
  const QFontMetrics fm(font);
  const int textW = fm.horizontalAdvance(text), textH = fm.height();
  // A zero-height rect falls back to the text height, which puts y at r.top().
  const int h = r.height() < 1 ? textH : r.height();
  const int y = r.top() + h / 2 - textH / 2;
  int x = r.left() + l.MarginLeft();
  // Example with r.left() 0, width 100, textW 40 and margin 4: right-justified x = 99 + 1 - 4 - 40
  // = 56; centred x = 50 - 20 = 30; left x = 4.
  if (l.Alignment() == taRightJustify)
    x = r.right() + 1 - l.MarginLeft() - textW;
  else if (l.Alignment() == taCenter)
    x = r.width() / 2 + r.left() - textW / 2;
  p->drawText(QRect(x, y, textW + 1, textH), Qt::AlignLeft | Qt::AlignTop, text);

  // The focus frame is drawn only when BorderSelected is set and the list is not read-only.
  if (focused && l.BorderSelected() && !l.ReadOnly()) {
    QStyleOptionFocusRect fr;
    fr.rect = r;
    fr.state = option.state;
    fr.backgroundColor = bg;
    QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fr, p);
  }
  p->restore();
}

}  // namespace qv::controls
