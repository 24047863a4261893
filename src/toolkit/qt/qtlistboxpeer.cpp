/*
 * Backs a list box with a QListWidget, drawn by Qt or, once a styler is set, by a delegate that
 * asks the styler for each row's colours, font, margin and alignment. User actions reach the
 * toolkit through two signal handlers: a selection change raises the click event, and a check
 * change goes to the check sink. Most methods that change items, selection or scrolling from code
 * set updating_ around the change so those handlers stay quiet and only user actions are reported.
 * Rows get check boxes only once a check sink is set.
 */
#include "toolkit/qt/qtlistboxpeer.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include "toolkit/graphics/tfont.h"
#include "toolkit/qt/qtconvert.h"

namespace qv {

namespace {
// Selection colours come from the view's palette, which knows whether the window is active.
QColor ColorIn(TColor c, const QPalette& pal) {
  if (c == clHighlight) return pal.color(QPalette::Highlight);
  if (c == clHighlightText) return pal.color(QPalette::HighlightedText);
  return QtConvert::Color(c);
}

// Draws the items of a list that has an item styler: background, text in the style's font,
// colour and alignment, and the focus frame.
class QtListItemDelegate : public QStyledItemDelegate {
 public:
  QtListItemDelegate(QtEventLink* link, QObject* parent) : QStyledItemDelegate(parent), link_(link) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The peer is reached through the link each time; with no link, no peer or no styler, the row
    // is drawn the way Qt normally would.
    auto* peer = link_ ? static_cast<QtListBoxPeer*>(link_->peer) : nullptr;
    TListItemStyler* styler = peer ? peer->ItemStyler() : nullptr;
    if (!styler) {
      QStyledItemDelegate::paint(p, option, index);
      return;
    }
    const bool selected = option.state & QStyle::State_Selected;
    const bool focused = option.state & QStyle::State_HasFocus;
    // The style is asked on every paint and per selection state, so a row can look different when
    // selected.
    TListItemStyle st = styler->ItemStyle(index.row(), selected);
    const QRect r = option.rect;
    const QColor bg = ColorIn(st.Background, option.palette);
    p->save();
    p->fillRect(r, bg);
    QFont font = st.Font ? QtConvert::Font(*st.Font) : option.font;
    p->setFont(font);
    p->setPen(ColorIn(st.TextColor, option.palette));
    const QString text = index.data(Qt::DisplayRole).toString();
    const QFontMetrics fm(font);
    const int textW = fm.horizontalAdvance(text), textH = fm.height();
    // A zero-height rect falls back to the text height, so the vertical centring below still has a
    // box to work in.
    const int h = r.height() < 1 ? textH : r.height();
    // Centres the text line: a 20-pixel row at top 100 with a 14-pixel font height gives y = 100 +
    // 10 - 7 = 103.
    const int y = r.top() + h / 2 - textH / 2;
    int x = r.left() + st.MarginLeft;
    // Example for a row at left 0, width 100, margin 4 and text 30 wide: left gives x = 4; right
    // gives 99 + 1 - 4 - 30 = 66, the +1 because right() is one short of left + width; centre
    // gives 50 - 15 = 35 and ignores the margin.
    if (st.Alignment == taRightJustify)
      x = r.right() + 1 - st.MarginLeft - textW;
    else if (st.Alignment == taCenter)
      x = r.width() / 2 + r.left() - textW / 2;
    // The box is the text's own size plus one pixel, so x and y alone place the text without Qt
    // re-aligning it.
    p->drawText(QRect(x, y, textW + 1, textH), Qt::AlignLeft | Qt::AlignTop, text);
    // The focus frame covers the whole row and is given the row's background colour to draw
    // against; a style can turn it off.
    if (focused && st.FocusFrame) {
      QStyleOptionFocusRect fr;
      fr.rect = r;
      fr.state = option.state;
      fr.backgroundColor = bg;
      QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fr, p);
    }
    p->restore();
  }

 private:
  // Held through a QPointer, so once the link object is destroyed paint sees null and falls back
  // to default drawing.
  QPointer<QtEventLink> link_;
};
}  // namespace

QtListBoxPeer::QtListBoxPeer(TPeerKind kind, TPeerEvents* sink) : QtWidgetPeer(kind, sink, new QListWidget) {
  // Clicks on items arrive at the viewport, so it is added as an input alongside the list itself.
  AddInput(List()->viewport());
  // Uniform item sizes let the view lay out rows without measuring each one.
  List()->setUniformItemSizes(true);
  QtEventLink* link = Link();
  // A selection the user makes raises the list's click event, as the toolkit's list boxes do.
  QObject::connect(List(), &QListWidget::itemSelectionChanged, link, [link] {
    // A null peer ends the handler without reporting anything.
    auto* self = static_cast<QtListBoxPeer*>(link->peer);
    // updating_ keeps selection changes made by code from being reported as clicks.
    if (self && !self->updating_) self->Call([self] { self->Sink()->PeerClicked(); });
  });
  // A line the user checks or unchecks (check list boxes).
  QObject::connect(List(), &QListWidget::itemChanged, link, [link](QListWidgetItem* item) {
    auto* self = static_cast<QtListBoxPeer*>(link->peer);
    // Checks are reported only while a check sink is set and outside updates made by code.
    if (!self || self->updating_ || !self->checkSink_) return;
    const int row = self->List()->row(item);
    const bool checked = item->checkState() == Qt::Checked;
    // Row and state are read at signal time and captured by value for the sink call.
    self->Call([self, row, checked] { self->checkSink_->ListCheckToggled(row, checked); });
  });
}

// Makes one row user-checkable and gives it an explicit unchecked state if it has none, so a box
// is drawn; without a check sink or for a missing row nothing changes.
void QtListBoxPeer::ApplyCheckable(int index) {
  QListWidgetItem* it = List()->item(index);
  if (!it || !checkSink_) return;
  it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
  if (it->data(Qt::CheckStateRole).isNull()) it->setCheckState(Qt::Unchecked);
}

void QtListBoxPeer::SetCheckSink(TListCheckSink* sink) {
  // updating_ keeps the itemChanged signals caused by these flag and state changes from reaching
  // the new sink.
  updating_ = true;
  checkSink_ = sink;
  // Rows already present become checkable here; rows inserted later get the same treatment in
  // ItemInsert.
  for (int i = 0; i < List()->count(); ++i) ApplyCheckable(i);
  updating_ = false;
}

void QtListBoxPeer::SetItemChecked(int index, bool checked) {
  updating_ = true;
  if (QListWidgetItem* it = List()->item(index)) {
    ApplyCheckable(index);
    // Without a check sink the row gets no check state, so the request is ignored.
    if (checkSink_) it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  }
  updating_ = false;
}

void QtListBoxPeer::SetItemEnabled(int index, bool enabled) {
  updating_ = true;
  // Clearing ItemIsEnabled greys the row and stops the user from selecting or checking it.
  if (QListWidgetItem* it = List()->item(index))
    it->setFlags(enabled ? it->flags() | Qt::ItemIsEnabled : it->flags() & ~Qt::ItemIsEnabled);
  updating_ = false;
}

QListWidget* QtListBoxPeer::List() const { return static_cast<QListWidget*>(Widget()); }

void QtListBoxPeer::ApplyColor(const QColor& c) {
  // The list's background is the Base role of its palette.
  QPalette pal = List()->palette();
  pal.setColor(QPalette::Base, c);
  List()->setPalette(pal);
}

// currentRow is the focused row, which in multi-select mode need not be selected; -1 when there is
// none.
int QtListBoxPeer::ItemIndex() const { return List()->currentRow(); }

void QtListBoxPeer::SetItemIndex(int v) {
  updating_ = true;
  // Any index outside the rows, -1 included, clears both the selection and the current row.
  if (v < 0 || v >= List()->count()) {
    List()->clearSelection();
    List()->setCurrentRow(-1);
  } else {
    // Single selection moves the selection along with the current row; multi-select mode passes
    // only Current, so the other rows' selection is not cleared.
    List()->setCurrentRow(v, List()->selectionMode() == QAbstractItemView::SingleSelection
                                 ? QItemSelectionModel::ClearAndSelect
                                 : QItemSelectionModel::Current);
  }
  updating_ = false;
}

int QtListBoxPeer::TopIndex() const {
  // The item under a point just inside the top-left corner counts as the top row; 0 when nothing
  // is there.
  QListWidgetItem* it = List()->itemAt(2, 2);
  return it ? List()->row(it) : 0;
}

void QtListBoxPeer::SetTopIndex(int v) {
  updating_ = true;
  // Indexes outside the list are ignored rather than clamped.
  if (v >= 0 && v < List()->count()) List()->scrollToItem(List()->item(v), QAbstractItemView::PositionAtTop);
  updating_ = false;
}

void QtListBoxPeer::SetMultiSelect(bool v) {
  updating_ = true;
  // ExtendedSelection gives Shift-range and Ctrl-toggle selection.
  List()->setSelectionMode(v ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  updating_ = false;
}

void QtListBoxPeer::SetBorderStyle(TBorderStyle v) {
  List()->setFrameShape(v != bsNone ? QFrame::StyledPanel : QFrame::NoFrame);
}

int QtListBoxPeer::ScrollPos(TScrollBarKind bar) const {
  return (bar == sbHorizontal ? List()->horizontalScrollBar() : List()->verticalScrollBar())->value();
}

void QtListBoxPeer::SetScrollPos(TScrollBarKind bar, int pos) {
  updating_ = true;
  (bar == sbHorizontal ? List()->horizontalScrollBar() : List()->verticalScrollBar())->setValue(pos);
  updating_ = false;
}

void QtListBoxPeer::SetItemStyler(TListItemStyler* styler) {
  styler_ = styler;
  // The delegate is installed once and stays when the styler is later cleared; paint then finds no
  // styler and draws the default way.
  if (styler && !dynamic_cast<QtListItemDelegate*>(List()->itemDelegate()))
    List()->setItemDelegate(new QtListItemDelegate(Link(), List()));
  // Repaints the items so a new or removed styler shows at once.
  List()->viewport()->update();
}

// The items live in the viewport, which a plain update of the frame leaves alone.
void QtListBoxPeer::Invalidate() {
  QtWidgetPeer::Invalidate();
  List()->viewport()->update();
}

void QtListBoxPeer::ItemInsert(int index, const std::string& text) {
  updating_ = true;
  List()->insertItem(index, QtConvert::Str(text));
  // A new row becomes checkable at once when a check sink is set.
  ApplyCheckable(index);
  updating_ = false;
}

void QtListBoxPeer::ItemDelete(int index) {
  updating_ = true;
  // takeItem hands the item over without deleting it, so it is deleted here; an out-of-range index
  // yields null, and deleting null does nothing.
  delete List()->takeItem(index);
  updating_ = false;
}

void QtListBoxPeer::ItemSet(int index, const std::string& text) {
  // Missing rows are ignored.
  if (QListWidgetItem* it = List()->item(index)) it->setText(QtConvert::Str(text));
}

void QtListBoxPeer::ItemsClear() {
  updating_ = true;
  // clear deletes every item.
  List()->clear();
  updating_ = false;
}

void QtListBoxPeer::ItemsMove(int from, int to) {
  updating_ = true;
  // The same item object is reinserted, so its text, flags and check state travel with it; an
  // out-of-range from moves nothing.
  QListWidgetItem* it = List()->takeItem(from);
  if (it) List()->insertItem(to, it);
  updating_ = false;
}

bool QtListBoxPeer::ItemSelected(int index) const {
  QListWidgetItem* it = List()->item(index);
  // Rows out of range read as not selected.
  return it && it->isSelected();
}

void QtListBoxPeer::SetItemSelected(int index, bool selected) {
  updating_ = true;
  // Out-of-range rows are ignored, and updating_ keeps the change from raising the click event.
  if (QListWidgetItem* it = List()->item(index)) it->setSelected(selected);
  updating_ = false;
}

}  // namespace qv
