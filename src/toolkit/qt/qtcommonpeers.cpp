/*
 * Qt peers for progress bars, track bars, up-down arrows, date-time pickers, month calendars and
 * animations, each built over a QtWidgetPeer that holds one Qt widget. Range peers map the
 * toolkit's integer range calls onto Qt sliders and bars, and report user moves to the sink as
 * PeerScrolled. The date-time peer picks a QCalendarWidget or a QDateTimeEdit by kind and converts
 * fractional day numbers counted from kDayZero through FromDays and ToDays. The animation peer
 * shows chosen frames of a QMovie in a label. Setters raise updating_ so that changes they cause
 * are not reported back as user changes.
 */
#include "toolkit/qt/qtcommonpeers.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QSlider>
#include <QToolButton>
#include <cmath>
#include "toolkit/qt/qtconvert.h"

namespace qv {

namespace {
// Day number 0; FromDays and ToDays count whole days from here.
const QDate kDayZero(1899, 12, 30);

// Day numbers: the whole part counts days from 30 December 1899; before that day the
// fraction still runs forward from midnight (-1.25 is 29 December, 6 o'clock).
QDateTime FromDays(double value) {
  // Example: -1.25 gives day -1 and frac 0.25, so ms is 21600000, which is 29 December 1899 at
  // 06:00.
  double day = std::trunc(value);
  double frac = std::fabs(value - day);
  qint64 ms = std::llround(frac * 86400000.0);
  // Rounding a fraction just under 1 can reach a full day, which QTime would wrap to midnight of
  // the same date; it is held at the last millisecond instead.
  if (ms >= 86400000) ms = 86399999;
  return QDateTime(kDayZero.addDays(qint64(day)), QTime(0, 0).addMSecs(int(ms)));
}

double ToDays(const QDateTime& dt) {
  double day = double(kDayZero.daysTo(dt.date()));
  double frac = dt.time().msecsSinceStartOfDay() / 86400000.0;
  // Inverse of FromDays: for 29 December 06:00, day is -1 and frac 0.25, giving -1.25 rather than
  // -0.75.
  return day >= 0 ? day + frac : day - frac;
}
}  // namespace

// ---- progress bars

QtProgressPeer::QtProgressPeer(TPeerKind kind, TPeerEvents* sink) : QtWidgetPeer(kind, sink, new QProgressBar) {
  // Hides the percentage text on the bar.
  Bar()->setTextVisible(false);
}

QProgressBar* QtProgressPeer::Bar() const { return static_cast<QProgressBar*>(Widget()); }

void QtProgressPeer::SetVertical(bool v) { Bar()->setOrientation(v ? Qt::Vertical : Qt::Horizontal); }

void QtProgressPeer::SetRange(int min, int max) {
  min_ = min;
  max_ = max;
  // In marquee mode the range is only stored and is applied when the marquee is switched off; a
  // max below min is raised to min, so (10, 5) becomes 10..10.
  if (!marquee_) Bar()->setRange(min, std::max(min, max));
}

void QtProgressPeer::SetPosition(int pos) { Bar()->setValue(pos); }

int QtProgressPeer::Position() const { return Bar()->value(); }

// Qt shows a busy bar for an empty range.
void QtProgressPeer::SetMarquee(bool on) {
  marquee_ = on;
  if (on)
    Bar()->setRange(0, 0);
  else
    Bar()->setRange(min_, std::max(min_, max_));
}

// ---- track bars

QtTrackBarPeer::QtTrackBarPeer(TPeerKind kind, TPeerEvents* sink)
    : QtWidgetPeer(kind, sink, new QSlider(Qt::Horizontal)) {
  // StrongFocus lets the slider take focus from both Tab and clicks, so the arrow keys move it.
  Slider()->setFocusPolicy(Qt::StrongFocus);
  QtEventLink* link = Link();
  QObject::connect(Slider(), &QAbstractSlider::valueChanged, link, [link](int value) {
    auto* self = static_cast<QtTrackBarPeer*>(link->peer);
    // Changes made through SetRange or SetPosition arrive with updating_ set and are not reported.
    if (!self || self->updating_) return;
    int pos = value;
    self->Call([&] { self->Sink()->PeerScrolled(scPosition, pos); });
  });
}

QAbstractSlider* QtTrackBarPeer::Slider() const { return static_cast<QAbstractSlider*>(Widget()); }

void QtTrackBarPeer::SetVertical(bool v) { Slider()->setOrientation(v ? Qt::Vertical : Qt::Horizontal); }

void QtTrackBarPeer::SetRange(int min, int max) {
  updating_ = true;
  // setRange can clamp the current value and emit valueChanged, hence the updating_ guard.
  Slider()->setRange(min, std::max(min, max));
  updating_ = false;
}

void QtTrackBarPeer::SetPosition(int pos) {
  updating_ = true;
  Slider()->setValue(pos);
  updating_ = false;
}

int QtTrackBarPeer::Position() const { return Slider()->value(); }

void QtTrackBarPeer::SetSteps(int line, int page) {
  Slider()->setSingleStep(line);
  Slider()->setPageStep(page);
}

void QtTrackBarPeer::SetTicks(int marks, int frequency) {
  // The widget was built as a QSlider, so the cast reaches the tick settings QAbstractSlider
  // lacks.
  auto* s = static_cast<QSlider*>(Widget());
  // Marks 1, 2 and 3 give ticks above, below and on both sides; any other value shows none.
  s->setTickPosition(marks == 3   ? QSlider::TicksBothSides
                     : marks == 1 ? QSlider::TicksAbove
                     : marks == 2 ? QSlider::TicksBelow
                                  : QSlider::NoTicks);
  // Frequencies below 1 become 1.
  s->setTickInterval(std::max(1, frequency));
}

// ---- up-down arrows

QtUpDownPeer::QtUpDownPeer(TPeerKind kind, TPeerEvents* sink) : QtWidgetPeer(kind, sink, new QWidget) {
  // Both buttons are children of the peer's widget, so Qt deletes them with it.
  up_ = new QToolButton(Widget());
  down_ = new QToolButton(Widget());
  for (QToolButton* b : {up_, down_}) {
    // Holding a button repeats its clicked signal, so each repeat is reported as another step.
    b->setAutoRepeat(true);
    // Clicking an arrow leaves focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    AddInput(b);
  }
  QtEventLink* link = Link();
  auto connect = [link](QToolButton* b, int code) {
    QObject::connect(b, &QToolButton::clicked, link, [link, code] {
      auto* self = static_cast<QtUpDownPeer*>(link->peer);
      if (!self) return;
      // The peer never changes pos_ itself; it reports the last value given to SetPosition along
      // with the step code, and the sink decides the new position.
      int pos = self->pos_;
      self->Call([&] { self->Sink()->PeerScrolled(code, pos); });
    });
  };
  connect(up_, scLineUp);
  connect(down_, scLineDown);
  // Lays out the buttons for the widget's starting size; SetBounds and SetVertical repeat it.
  Layout();
}

void QtUpDownPeer::SetBounds(const TRect& bounds) {
  QtWidgetPeer::SetBounds(bounds);
  Layout();
}

void QtUpDownPeer::SetVertical(bool v) {
  vertical_ = v;
  Layout();
}

// Vertical: the up arrow above the down arrow; horizontal: left (down) then right (up).
void QtUpDownPeer::Layout() {
  int w = Widget()->width(), h = Widget()->height();
  if (vertical_) {
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    up_->setGeometry(0, 0, w, h / 2);
    // The second half takes any odd row: with h = 21 the up arrow gets 10 rows and the down arrow
    // 11.
    down_->setGeometry(0, h / 2, w, h - h / 2);
  } else {
    up_->setArrowType(Qt::RightArrow);
    down_->setArrowType(Qt::LeftArrow);
    // Horizontal pairs put the down (left-pointing) arrow on the left half.
    down_->setGeometry(0, 0, w / 2, h);
    up_->setGeometry(w / 2, 0, w - w / 2, h);
  }
}

// ---- date-time pickers and month calendars

QtDateTimePeer::QtDateTimePeer(TPeerKind kind, TPeerEvents* sink)
    : QtWidgetPeer(kind, sink,
                   kind == TPeerKind::MonthCalendar ? static_cast<QWidget*>(new QCalendarWidget)
                                                    : static_cast<QWidget*>(new QDateTimeEdit)) {
  // The kind passed to the base constructor fixes the widget type, and every later method tests
  // which one it got.
  QtEventLink* link = Link();
  auto changed = [link] {
    auto* self = static_cast<QtDateTimePeer*>(link->peer);
    if (self && !self->updating_) self->Call([self] { self->Sink()->PeerChanged(); });
  };
  // Calendar() is null for pickers because qobject_cast fails on the other widget type.
  if (QCalendarWidget* c = Calendar()) {
    c->setGridVisible(false);
    c->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    QObject::connect(c, &QCalendarWidget::selectionChanged, link, changed);
    // Clicks are reported whether or not updating_ is set.
    QObject::connect(c, &QCalendarWidget::clicked, link, [link](QDate) {
      auto* self = static_cast<QtDateTimePeer*>(link->peer);
      if (self) self->Call([self] { self->Sink()->PeerClicked(); });
    });
  } else {
    // The same limits as SetRange's defaults: 1 January 100 to 31 December 9999 at 23:59.
    Edit()->setDateTimeRange(QDateTime(QDate(100, 1, 1), QTime(0, 0)), QDateTime(QDate(9999, 12, 31), QTime(23, 59)));
    QObject::connect(Edit(), &QDateTimeEdit::dateTimeChanged, link, changed);
  }
}

QDateTimeEdit* QtDateTimePeer::Edit() const { return qobject_cast<QDateTimeEdit*>(Widget()); }
QCalendarWidget* QtDateTimePeer::Calendar() const { return qobject_cast<QCalendarWidget*>(Widget()); }

void QtDateTimePeer::SetDateTime(double value) {
  updating_ = true;
  QDateTime dt = FromDays(value);
  if (QCalendarWidget* c = Calendar()) {
    // The calendar keeps only a date, so the time of day is stored here with its sign, -0.25 for
    // -1.25.
    time_ = value - std::trunc(value);
    c->setSelectedDate(dt.date());
  } else {
    Edit()->setDateTime(dt);
  }
  updating_ = false;
}

double QtDateTimePeer::DateTime() const {
  if (QCalendarWidget* c = Calendar()) {
    double day = double(kDayZero.daysTo(c->selectedDate()));
    // Rebuilds the value from the selected date and time_: with 29 December selected and time_
    // -0.25, day is -1 and the result is -1.25.
    return day + (day >= 0 ? std::fabs(time_) : -std::fabs(time_));
  }
  return ToDays(Edit()->dateTime());
}

void QtDateTimePeer::SetRange(double min, double max) {
  updating_ = true;
  // A limit of 0 means none, and the widest range is used; only the date part of a limit counts.
  QDate lo = min != 0 ? FromDays(min).date() : QDate(100, 1, 1);
  QDate hi = max != 0 ? FromDays(max).date() : QDate(9999, 12, 31);
  if (QCalendarWidget* c = Calendar())
    c->setDateRange(lo, hi);
  else
    Edit()->setDateRange(lo, hi);
  updating_ = false;
}

void QtDateTimePeer::SetDisplayFormat(const std::string& format) {
  // Format and popup settings apply only to pickers; calendars ignore them.
  if (QDateTimeEdit* e = Edit()) e->setDisplayFormat(QtConvert::Str(format));
}

void QtDateTimePeer::SetCalendarPopup(bool on) {
  if (QDateTimeEdit* e = Edit()) e->setCalendarPopup(on);
}

void QtDateTimePeer::SetWeekNumbers(bool on) {
  if (QCalendarWidget* c = Calendar())
    c->setVerticalHeaderFormat(on ? QCalendarWidget::ISOWeekNumbers : QCalendarWidget::NoVerticalHeader);
}

void QtDateTimePeer::SetFirstDayOfWeek(int day) {
  // Values are clamped to 1..7, Qt's Monday through Sunday.
  if (QCalendarWidget* c = Calendar()) c->setFirstDayOfWeek(Qt::DayOfWeek(std::clamp(day, 1, 7)));
}

std::string QtDateTimePeer::Text() const {
  // Pickers return the text they show; calendars fall back to the base class.
  if (QDateTimeEdit* e = Edit()) return QtConvert::Str(e->text());
  return QtWidgetPeer::Text();
}

// ---- animations

QtAnimatePeer::QtAnimatePeer(TPeerKind kind, TPeerEvents* sink) : QtWidgetPeer(kind, sink, new QLabel) {
  Label()->setAlignment(Qt::AlignCenter);
}

// The peer owns movie_ and deletes it here.
QtAnimatePeer::~QtAnimatePeer() { delete movie_; }

QLabel* QtAnimatePeer::Label() const { return static_cast<QLabel*>(Widget()); }

bool QtAnimatePeer::Open(const std::string& fileName, int& frameCount, TSize& frameSize) {
  // Any previous movie and the frame it showed are dropped first, including when the new file then
  // fails.
  Close();
  auto* movie = new QMovie(QtConvert::Str(fileName));
  // Files that do not load, or whose frame count Qt does not report, are rejected and leave no
  // movie.
  if (!movie->isValid() || movie->frameCount() <= 0) {
    delete movie;
    return false;
  }
  // Caching every frame lets ShowFrame jump to any frame, not only forward.
  movie->setCacheMode(QMovie::CacheAll);
  movie_ = movie;
  frameCount = movie->frameCount();
  // The frame size is read from the first frame.
  movie->jumpToFrame(0);
  QSize s = movie->currentImage().size();
  frameSize = {s.width(), s.height()};
  return true;
}

void QtAnimatePeer::Close() {
  Label()->clear();
  delete movie_;
  movie_ = nullptr;
}

void QtAnimatePeer::ShowFrame(int frame) {
  // Without a movie, or when the jump fails, the label keeps its current frame.
  if (!movie_ || !movie_->jumpToFrame(frame)) return;
  Label()->setPixmap(movie_->currentPixmap());
}

int QtAnimatePeer::FrameDelay() const {
  int d = movie_ ? movie_->nextFrameDelay() : 0;
  // With no movie or no usable delay, 100 ms is used.
  return d > 0 ? d : 100;
}

void QtAnimatePeer::SetCenter(bool center) {
  Label()->setAlignment(center ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace qv
