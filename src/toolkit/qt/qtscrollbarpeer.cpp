/*
 * Peer for a stand-alone QScrollBar. Each user action arrives through actionTriggered before the
 * value changes. It is mapped to a toolkit scroll code and sent to the sink with the pending
 * slider position, which is then written back as the slider position. Releasing the thumb sends
 * scEndScroll with the final value. The setters change the range, value and steps directly.
 */
#include "toolkit/qt/qtscrollbarpeer.h"

#include <QScrollBar>

namespace qv {

namespace {
// QAbstractSlider actions to the toolkit's scroll codes.
int ScrollCode(int action) {
  // Any action not listed, such as SliderNoAction, maps to scPosition.
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: return scLineDown;
    case QAbstractSlider::SliderSingleStepSub: return scLineUp;
    case QAbstractSlider::SliderPageStepAdd: return scPageDown;
    case QAbstractSlider::SliderPageStepSub: return scPageUp;
    case QAbstractSlider::SliderToMinimum: return scTop;
    case QAbstractSlider::SliderToMaximum: return scBottom;
    case QAbstractSlider::SliderMove: return scTrack;
    default: return scPosition;
  }
}
}  // namespace

QtScrollBarPeer::QtScrollBarPeer(TPeerKind kind, TPeerEvents* sink)
    : QtWidgetPeer(kind, sink, new QScrollBar(Qt::Horizontal)) {
  QtEventLink* link = Link();
  QObject::connect(Bar(), &QAbstractSlider::actionTriggered, link, [link](int action) {
    auto* self = static_cast<QtScrollBarPeer*>(link->peer);
    if (!self) return;
    self->lastAction_ = action;
    // The new position is in sliderPosition before valueChanged; the handler may change it.
    int pos = self->Bar()->sliderPosition();
    int code = ScrollCode(action);
    // If Call reports failure the handler returns without writing pos back.
    if (!self->Call([&] { self->Sink()->PeerScrolled(code, pos); })) return;
    self->Bar()->setSliderPosition(pos);
  });
  QObject::connect(Bar(), &QAbstractSlider::sliderReleased, link, [link] {
    auto* self = static_cast<QtScrollBarPeer*>(link->peer);
    if (!self) return;
    // After a thumb drag the value is final, so it is sent with scEndScroll.
    int pos = self->Bar()->value();
    self->Call([&] { self->Sink()->PeerScrolled(scEndScroll, pos); });
  });
}

QScrollBar* QtScrollBarPeer::Bar() const { return static_cast<QScrollBar*>(Widget()); }

int QtScrollBarPeer::Position() const { return Bar()->value(); }

// Any kind other than sbVertical gives a horizontal bar.
void QtScrollBarPeer::SetKind(TScrollBarKind v) {
  Bar()->setOrientation(v == sbVertical ? Qt::Vertical : Qt::Horizontal);
}

void QtScrollBarPeer::SetRange(int min, int max) {
  updating_ = true;
  Bar()->setRange(min, max);
  updating_ = false;
}

void QtScrollBarPeer::SetPosition(int v) {
  updating_ = true;
  Bar()->setValue(v);
  updating_ = false;
}

void QtScrollBarPeer::SetSteps(int small, int large) {
  Bar()->setSingleStep(small);
  Bar()->setPageStep(large);
}

}  // namespace qv
