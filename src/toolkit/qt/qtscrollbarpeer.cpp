#include "toolkit/qt/qtscrollbarpeer.h"

#include <QScrollBar>

namespace qv {

namespace {
// QAbstractSlider actions to the toolkit's scroll codes.
int ScrollCode(int action) {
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
    if (!self->Call([&] { self->Sink()->PeerScrolled(code, pos); })) return;
    self->Bar()->setSliderPosition(pos);
  });
  QObject::connect(Bar(), &QAbstractSlider::sliderReleased, link, [link] {
    auto* self = static_cast<QtScrollBarPeer*>(link->peer);
    if (!self) return;
    int pos = self->Bar()->value();
    self->Call([&] { self->Sink()->PeerScrolled(scEndScroll, pos); });
  });
}

QScrollBar* QtScrollBarPeer::Bar() const { return static_cast<QScrollBar*>(Widget()); }

int64_t QtScrollBarPeer::GetInt(TPeerProp prop) const {
  switch (prop) {
    case TPeerProp::ScrollPos: return Bar()->value();
    default: return 0;
  }
}

void QtScrollBarPeer::SetInt(TPeerProp prop, int64_t v) {
  updating_ = true;
  switch (prop) {
    case TPeerProp::ScrollKind: Bar()->setOrientation(v ? Qt::Vertical : Qt::Horizontal); break;
    case TPeerProp::ScrollMin: Bar()->setMinimum(int(v)); break;
    case TPeerProp::ScrollMax: Bar()->setMaximum(int(v)); break;
    case TPeerProp::ScrollPos: Bar()->setValue(int(v)); break;
    case TPeerProp::SmallChange: Bar()->setSingleStep(int(v)); break;
    case TPeerProp::LargeChange: Bar()->setPageStep(int(v)); break;
    default: break;
  }
  updating_ = false;
}

}  // namespace qv
