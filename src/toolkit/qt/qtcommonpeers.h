// Progress bars, track bars, up-down arrows, date-time pickers, month calendars and animations.
#pragma once
#include "toolkit/backend/tcommonpeers.h"
#include "toolkit/qt/qtwidgetpeer.h"

// Forward declarations keep the Qt widget headers out of this header.
class QAbstractSlider;
class QCalendarWidget;
class QDateTimeEdit;
class QLabel;
class QMovie;
class QProgressBar;
class QToolButton;

namespace qv {

// Progress bars; min_ and max_ keep the range so that leaving marquee mode can restore it.
class QtProgressPeer : public QtWidgetPeer, public TRangePeer {
 public:
  QtProgressPeer(TPeerKind kind, TPeerEvents* sink);
  void SetVertical(bool vertical) override;
  void SetRange(int min, int max) override;
  void SetPosition(int pos) override;
  int Position() const override;
  // Steps mean nothing to a progress bar and are ignored.
  void SetSteps(int, int) override {}
  void SetMarquee(bool on) override;

 private:
  QProgressBar* Bar() const;
  // Starts at 0..100; the range can be stored while the marquee is on and applied when it ends.
  int min_ = 0, max_ = 100;
  bool marquee_ = false;
};

// Track bars: a slider whose moves the user makes are reported as PeerScrolled.
class QtTrackBarPeer : public QtWidgetPeer, public TRangePeer {
 public:
  QtTrackBarPeer(TPeerKind kind, TPeerEvents* sink);
  void SetVertical(bool vertical) override;
  void SetRange(int min, int max) override;
  void SetPosition(int pos) override;
  int Position() const override;
  void SetSteps(int line, int page) override;
  void SetTicks(int marks, int frequency) override;

 private:
  // Casts the widget built as a QSlider; SetTicks casts it to QSlider itself.
  QAbstractSlider* Slider() const;
};

// Up-down arrows: two buttons; a click is PeerScrolled(scLineUp / scLineDown).
class QtUpDownPeer : public QtWidgetPeer, public TRangePeer {
 public:
  QtUpDownPeer(TPeerKind kind, TPeerEvents* sink);
  void SetBounds(const TRect& bounds) override;
  void SetVertical(bool vertical) override;
  // The up-down peer keeps no range; it stores only the position it reports with each click.
  void SetRange(int, int) override {}
  void SetPosition(int pos) override { pos_ = pos; }
  int Position() const override { return pos_; }
  void SetSteps(int, int) override {}

 private:
  void Layout();
  // Both buttons are children of the peer's widget; Layout places them whenever the size or
  // orientation changes.
  QToolButton *up_, *down_;
  // Vertical by default; SetVertical changes it and lays the buttons out again.
  bool vertical_ = true;
  int pos_ = 0;
};

// Serves both month calendars and date-time pickers; Edit() and Calendar() return null for the
// kind that was not built.
class QtDateTimePeer : public QtWidgetPeer, public TDateTimePeer {
 public:
  QtDateTimePeer(TPeerKind kind, TPeerEvents* sink);
  void SetDateTime(double value) override;
  double DateTime() const override;
  void SetRange(double min, double max) override;
  void SetDisplayFormat(const std::string& format) override;
  void SetCalendarPopup(bool on) override;
  void SetWeekNumbers(bool on) override;
  void SetFirstDayOfWeek(int day) override;
  std::string Text() const override;

 private:
  QDateTimeEdit* Edit() const;
  QCalendarWidget* Calendar() const;
  double time_ = 0;  // calendars keep the time of day they were given
};

class QtAnimatePeer : public QtWidgetPeer, public TAnimatePeer {
 public:
  QtAnimatePeer(TPeerKind kind, TPeerEvents* sink);
  ~QtAnimatePeer() override;
  bool Open(const std::string& fileName, int& frameCount, TSize& frameSize) override;
  void Close() override;
  void ShowFrame(int frame) override;
  int FrameDelay() const override;
  void SetCenter(bool center) override;

 private:
  QLabel* Label() const;
  // Owned by the peer and replaced by each Open; null when no animation is loaded.
  QMovie* movie_ = nullptr;
};

}  // namespace qv
