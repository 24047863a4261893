/*
 * Backs a header control with a horizontal QHeaderView over a QStandardItemModel that holds only
 * header items. SetSections rebuilds all sections from the toolkit's list, while user clicks and
 * resizes go back to the THeaderSource through Call. Resizes made by SetSections itself are not
 * reported.
 */
#include "toolkit/qt/qtheaderpeer.h"

#include <QHeaderView>
#include <QPixmap>
#include <QStandardItemModel>
#include "toolkit/qt/qtconvert.h"
#include "toolkit/qt/qtimagepeer.h"

namespace qv {

QtHeaderPeer::QtHeaderPeer(TPeerKind kind, TPeerEvents* sink)
    : QtWidgetPeer(kind, sink, new QHeaderView(Qt::Horizontal)) {
  // Parented to the header widget, so it is deleted along with it.
  model_ = new QStandardItemModel(0, 0, Widget());
  Header()->setModel(model_);
  Header()->setSectionsClickable(true);
  Header()->setStretchLastSection(false);
  Header()->setSectionResizeMode(QHeaderView::Interactive);
  // A minimum of zero lets sections be set or dragged to no width at all.
  Header()->setMinimumSectionSize(0);
  AddInput(Header()->viewport());
  QtEventLink* link = Link();
  QObject::connect(Header(), &QHeaderView::sectionClicked, link, [link](int index) {
    auto* p = static_cast<QtHeaderPeer*>(link->peer);
    // Clicks are dropped while no source is set.
    if (p && p->source_) p->Call([p, index] { p->source_->HeaderSectionClicked(index); });
  });
  QObject::connect(Header(), &QHeaderView::sectionResized, link, [link](int index, int, int width) {
    auto* p = static_cast<QtHeaderPeer*>(link->peer);
    // updating_ is set during SetSections so its own resizeSection calls are not reported.
    if (p && p->source_ && !p->updating_)
      p->Call([p, index, width] { p->source_->HeaderSectionResized(index, width); });
  });
}

QHeaderView* QtHeaderPeer::Header() const { return static_cast<QHeaderView*>(Widget()); }

void QtHeaderPeer::SetBounds(const TRect& bounds) {
  QtWidgetPeer::SetBounds(bounds);
  // Fixes the height to the bounds so the header fills the given height rather than its size hint.
  Header()->setFixedHeight(bounds.Bottom - bounds.Top);
}

void QtHeaderPeer::SetSections(const std::vector<THeaderSectionInfo>& sections) {
  updating_ = true;
  // The section count follows the list size, dropping extra sections; each section then gets a
  // fresh header item.
  model_->setColumnCount(int(sections.size()));
  for (size_t i = 0; i < sections.size(); ++i) {
    const THeaderSectionInfo& s = sections[i];
    auto* item = new QStandardItem(QtConvert::Str(s.Text));
    // Any alignment other than right or centre falls back to left.
    Qt::Alignment h = s.Alignment == taRightJustify ? Qt::AlignRight
                      : s.Alignment == taCenter     ? Qt::AlignHCenter
                                                    : Qt::AlignLeft;
    item->setTextAlignment(h | Qt::AlignVCenter);
    if (s.Image && !s.Image->Empty()) item->setIcon(QIcon(QPixmap::fromImage(QtImagePeer::Of(*s.Image))));
    model_->setHorizontalHeaderItem(int(i), item);
    // Negative widths become zero.
    Header()->resizeSection(int(i), std::max(0, s.Width));
  }
  updating_ = false;
}

int QtHeaderPeer::SectionAt(TPoint p) const {
  // Points above or below the header give -1; logicalIndexAt also gives -1 past the last section.
  if (p.Y < 0 || p.Y >= Header()->height()) return -1;
  return Header()->logicalIndexAt(p.X);
}

}  // namespace qv
