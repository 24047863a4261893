/*
 * Converts between calendar dates and the day numbers the date controls use, and keeps a control's
 * value in step with its platform date peer. Conversion goes through two integer routines that
 * count days from 1970-01-01, shifted so that 1899-12-30 becomes day zero. Every setter ends in
 * SetDateTime, which clamps to MinDate..MaxDate, pushes the value to the peer when one exists, and
 * raises Change unless the control is loading. PeerChanged takes the user's value from the peer
 * without clamping. InitPeer sends the range and then the value to a newly created peer.
 */
#include "toolkit/comctrls/tcommoncalendar.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include "toolkit/kernel/publish.h"

namespace qv {

namespace {
// Days from 1970-01-01 to a civil date (proleptic Gregorian).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
  // Years are counted from March so the leap day comes last: January and February belong to the
  // previous year.
  y -= m <= 2;
  // Floor division for negative years, giving 400-year eras of 146097 days.
  long long era = (y >= 0 ? y : y - 399) / 400;
  unsigned yoe = unsigned(y - era * 400);
  // Day within the March-based year; 1 January has m=1, so (153*10+2)/5 = 306.
  unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Subtracting 719468 makes 1970-01-01 give 0: y=1969, era 4, yoe 369, doy 306, doe 135080, and
  // 4*146097+135080 = 719468.
  return era * 146097 + (long long)doe - 719468;
}

void CivilFromDays(long long z, int& y, int& m, int& d) {
  z += 719468;
  long long era = (z >= 0 ? z : z - 146096) / 146097;
  unsigned doe = unsigned(z - era * 146097);
  unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long long yy = (long long)yoe + era * 400;
  unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  unsigned mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  m = int(mp < 10 ? mp + 3 : mp - 9);
  y = int(yy + (m <= 2));
}

// Day count of 1899-12-30, subtracted so that date encodes as 0 and 1900-01-01 encodes as 2.
const long long kDayZero = DaysFromCivil(1899, 12, 30);
}  // namespace

double TCommonCalendar::EncodeDate(int year, int month, int day) {
  return double(DaysFromCivil(year, unsigned(month), unsigned(day)) - kDayZero);
}

void TCommonCalendar::DecodeDate(double value, int& year, int& month, int& day) {
  // trunc rounds toward zero, so -1.25 keeps day -1, which decodes as 29 December 1899.
  CivilFromDays((long long)std::trunc(value) + kDayZero, year, month, day);
}

double TCommonCalendar::Now() {
  std::time_t t = std::time(nullptr);
  std::tm lt{};
  localtime_r(&t, &lt);
  // Seconds since midnight become a fraction of 86400; for example, 18:00:00 adds 0.75.
  return EncodeDate(lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday) +
         (lt.tm_hour * 3600 + lt.tm_min * 60 + lt.tm_sec) / 86400.0;
}

const TPropInfo* TCommonCalendar::CatalogProp(std::string_view name) {
  using C = TCommonCalendar;
  // Built once on first lookup, with TWinControl::CatalogProp passed along as the parent lookup.
  static const TPropCatalogue catalogue(
      {Prop<&C::Date, &C::SetDate>("Date", tiDateTime()), Prop<&C::Time, &C::SetTime>("Time", tiDateTime()),
       Prop<&C::MaxDate, &C::SetMaxDate>("MaxDate", tiDateTime()),
       Prop<&C::MinDate, &C::SetMinDate>("MinDate", tiDateTime()), Event<&C::FOnChange>("OnChange", "TNotifyEvent"),
       *TWinControl::TabStopTrue()},
      &TWinControl::CatalogProp);
  return catalogue.Find(name);
}

QV_DEFINE_CLASS(TCommonCalendar, TWinControl, PublishList({}, "", &TCommonCalendar::CatalogProp))

TCommonCalendar::TCommonCalendar(TComponent* owner) : TWinControl(owner), dateTime_(Now()) { SetTabStop(true); }

double TCommonCalendar::Clamp(double v) const {
  // Only whole days are compared; the day is moved and the fraction kept, so with MinDate 100 the
  // value 50.25 becomes 100.25. A bound of exactly 0 counts as no bound.
  if (minDate_ != 0 && std::trunc(v) < std::trunc(minDate_)) v = std::trunc(minDate_) + (v - std::trunc(v));
  if (maxDate_ != 0 && std::trunc(v) > std::trunc(maxDate_)) v = std::trunc(maxDate_) + (v - std::trunc(v));
  return v;
}

void TCommonCalendar::SetDateTime(double v) {
  v = Clamp(v);
  // An unchanged value skips both the peer update and Change.
  if (v == dateTime_) return;
  dateTime_ = v;
  if (TDateTimePeer* p = DatePeer()) p->SetDateTime(v);
  if (!(ComponentState() & csLoading)) Change();
}

double TCommonCalendar::Date() const { return std::trunc(dateTime_); }

// A negative day number keeps its time as a positive fraction after the day: -1.25 is
// 29 December 1899 at 6 o'clock.
void TCommonCalendar::SetDate(double v) {
  // fabs gives the time as a positive fraction whether the stored day is negative or not.
  double frac = std::fabs(dateTime_ - std::trunc(dateTime_));
  double day = std::trunc(v);
  SetDateTime(day < 0 ? day - frac : day + frac);
}

double TCommonCalendar::Time() const { return std::fabs(dateTime_ - std::trunc(dateTime_)); }

void TCommonCalendar::SetTime(double v) {
  // Only v's fraction is used, so SetTime(3.5) sets noon and keeps the date.
  double frac = std::fabs(v - std::trunc(v));
  double day = std::trunc(dateTime_);
  SetDateTime(day < 0 ? day - frac : day + frac);
}

void TCommonCalendar::SetMinDate(double v) {
  minDate_ = v;
  if (TDateTimePeer* p = DatePeer()) p->SetRange(minDate_, maxDate_);
  // Re-applying the current value clamps it into the new range and fires Change if it moved.
  SetDateTime(dateTime_);
}

void TCommonCalendar::SetMaxDate(double v) {
  maxDate_ = v;
  if (TDateTimePeer* p = DatePeer()) p->SetRange(minDate_, maxDate_);
  SetDateTime(dateTime_);
}

void TCommonCalendar::Change() { CallEvent<TNotifyEvent>(FOnChange, this); }

// The user picked a date or typed a time.
void TCommonCalendar::PeerChanged() {
  TDateTimePeer* p = DatePeer();
  if (!p) return;
  // The peer's value is stored without Clamp, and Change fires only when the value differs.
  double v = p->DateTime();
  if (v == dateTime_) return;
  dateTime_ = v;
  Change();
}

std::unique_ptr<TWidgetPeer> TCommonCalendar::CreatePeer() {
  return KeepPeer(TPeerFactory<TDateTimePeer>::Create(PeerKind(), this), datePeer_);
}

void TCommonCalendar::InitPeer() {
  TWinControl::InitPeer();
  TDateTimePeer* p = DatePeer();
  p->SetRange(minDate_, maxDate_);
  p->SetDateTime(dateTime_);
}

}  // namespace qv
