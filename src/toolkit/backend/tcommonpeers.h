// Peer families of the common controls that show a value: progress and track bars, up-down
// arrows, date and time pickers, month calendars and animations.
#pragma once
#include <string>
#include "toolkit/backend/tstdpeers.h"

namespace qv {

// Progress bars, track bars and up-down arrows: a position in a range. Up-down arrows report
// a click as PeerScrolled(scLineUp or scLineDown).
class TRangePeer {
 public:
  virtual ~TRangePeer() = default;
  virtual void SetVertical(bool vertical) = 0;
  virtual void SetRange(int min, int max) = 0;
  virtual void SetPosition(int pos) = 0;
  virtual int Position() const = 0;
  virtual void SetSteps(int line, int page) = 0;
  // Track bars: marks 0 none, 1 above or left, 2 below or right, 3 both; one every frequency.
  virtual void SetTicks(int marks, int frequency) {}
  // Progress bars: a bar moving back and forth in place of the position.
  virtual void SetMarquee(bool on) {}
};

// Date and time pickers and month calendars. Values are day numbers since 30 December 1899,
// the time of day as the fraction.
class TDateTimePeer {
 public:
  virtual ~TDateTimePeer() = default;
  virtual void SetDateTime(double value) = 0;
  virtual double DateTime() const = 0;
  virtual void SetRange(double min, double max) = 0;  // 0: no bound
  // Pickers: how the value is shown (Qt's date-time format) and whether a calendar drops down.
  virtual void SetDisplayFormat(const std::string& format) {}
  virtual void SetCalendarPopup(bool on) {}
  // Calendars: week numbers and the first day of the week (1 Monday .. 7 Sunday).
  virtual void SetWeekNumbers(bool on) {}
  virtual void SetFirstDayOfWeek(int day) {}
};

// Animations: frames of a movie file the control opened, shown one at a time.
class TAnimatePeer {
 public:
  virtual ~TAnimatePeer() = default;
  // False when the window system cannot play the file; otherwise its frames and size.
  virtual bool Open(const std::string& fileName, int& frameCount, TSize& frameSize) = 0;
  virtual void Close() = 0;
  virtual void ShowFrame(int frame) = 0;  // 0-based
  virtual int FrameDelay() const = 0;     // milliseconds until the next frame
  virtual void SetCenter(bool center) = 0;
};

}  // namespace qv
