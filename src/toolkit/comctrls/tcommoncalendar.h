// Base of the date controls (date-time picker, month calendar): a date and time as a day
// number since 30 December 1899 (the fraction is the time of day), kept inside MinDate..MaxDate.
#pragma once
#include "toolkit/backend/tcommonpeers.h"
#include "toolkit/controls/twincontrol.h"

namespace qv {

class TCommonCalendar : public TWinControl {
  QV_CLASS(TCommonCalendar)
 public:
  explicit TCommonCalendar(TComponent* owner);
  double DateTime() const { return dateTime_; }
  void SetDateTime(double v);
  // The whole days; setting keeps the time of day.
  double Date() const;
  void SetDate(double v);
  // The fraction of the day; setting keeps the date.
  double Time() const;
  void SetTime(double v);
  double MinDate() const { return minDate_; }
  void SetMinDate(double v);  // 0: no bound
  double MaxDate() const { return maxDate_; }
  void SetMaxDate(double v);
  static const TPropInfo* CatalogProp(std::string_view name);

  // Today's date and time as a day number, in local time.
  static double Now();
  // Day number of a calendar date and back.
  static double EncodeDate(int year, int month, int day);
  static void DecodeDate(double value, int& year, int& month, int& day);

  virtual void Change();
  QV_EVENT_ACCESSORS(OnChange)

 protected:
  std::unique_ptr<TWidgetPeer> CreatePeer() override;
  TDateTimePeer* DatePeer() const { return PeerView(datePeer_); }
  void InitPeer() override;
  void PeerChanged() override;
  TMethod FOnChange;

 private:
  double Clamp(double v) const;
  double dateTime_;
  double minDate_ = 0, maxDate_ = 0;
  TDateTimePeer* datePeer_ = nullptr;
};

}  // namespace qv
