// Date-time picker: a date or a time in a field, a calendar dropping down for dates; and the
// month calendar, a month grid to pick a date in.
#pragma once
#include "toolkit/comctrls/tcommoncalendar.h"

namespace qv {

enum TDateTimeKind { dtkDate, dtkTime };
enum TDTDateFormat { dfShort, dfLong };
enum TDTDateMode { dmComboBox, dmUpDown };
enum TDTCalAlignment { dtaLeft, dtaRight };
enum TCalDayOfWeek {
  dowMonday,
  dowTuesday,
  dowWednesday,
  dowThursday,
  dowFriday,
  dowSaturday,
  dowSunday,
  dowLocaleDefault
};

class TDateTimePicker : public TCommonCalendar {
  QV_CLASS(TDateTimePicker)
 public:
  explicit TDateTimePicker(TComponent* owner);
  TDateTimeKind Kind() const { return kind_; }
  void SetKind(TDateTimeKind v);
  TDTDateFormat DateFormat() const { return dateFormat_; }
  void SetDateFormat(TDTDateFormat v);
  TDTDateMode DateMode() const { return dateMode_; }
  void SetDateMode(TDTDateMode v);
  TDTCalAlignment CalAlignment() const { return calAlignment_; }
  void SetCalAlignment(TDTCalAlignment v) { calAlignment_ = v; }
  // The picker's display format ("dd/MM/yyyy", "hh:mm tt"); empty: the kind's standard one.
  const std::string& Format() const { return format_; }
  void SetFormat(const std::string& v);
  bool ShowCheckbox() const { return showCheckbox_; }
  void SetShowCheckbox(bool v) { showCheckbox_ = v; }
  bool Checked() const { return checked_; }
  void SetChecked(bool v) { checked_ = v; }
  bool ParseInput() const { return parseInput_; }
  void SetParseInput(bool v) { parseInput_ = v; }
  // The value as the field shows it.
  std::string GetText() const override;
  // The display format in Qt's terms.
  std::string DisplayFormat() const;
  static const TPropInfo* CatalogProp(std::string_view name);

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::DateTimePicker; }
  void InitPeer() override;
  TMethod FOnCloseUp, FOnDropDown, FOnUserInput;

 private:
  void PushFormat();
  TDateTimeKind kind_ = dtkDate;
  TDTDateFormat dateFormat_ = dfShort;
  TDTDateMode dateMode_ = dmComboBox;
  TDTCalAlignment calAlignment_ = dtaLeft;
  std::string format_;
  bool showCheckbox_ = false, checked_ = true, parseInput_ = false;
};

class TMonthCalendar : public TCommonCalendar {
  QV_CLASS(TMonthCalendar)
 public:
  explicit TMonthCalendar(TComponent* owner);
  // With MultiSelect, the last day of the selected range (Date the first).
  double EndDate() const { return endDate_; }
  void SetEndDate(double v) { endDate_ = v; }
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool v) { multiSelect_ = v; }
  int MaxSelectRange() const { return maxSelectRange_; }
  void SetMaxSelectRange(int v) { maxSelectRange_ = v; }
  TCalDayOfWeek FirstDayOfWeek() const { return firstDayOfWeek_; }
  void SetFirstDayOfWeek(TCalDayOfWeek v);
  bool WeekNumbers() const { return weekNumbers_; }
  void SetWeekNumbers(bool v);
  bool ShowToday() const { return showToday_; }
  void SetShowToday(bool v) { showToday_ = v; }
  bool ShowTodayCircle() const { return showTodayCircle_; }
  void SetShowTodayCircle(bool v) { showTodayCircle_ = v; }

 protected:
  // A date the user picked: OnChange, then OnClick.
  void PeerChanged() override;
  TPeerKind PeerKind() const override { return TPeerKind::MonthCalendar; }
  void InitPeer() override;
  TMethod FOnGetMonthInfo;

 private:
  double endDate_ = 0;
  bool multiSelect_ = false, weekNumbers_ = false, showToday_ = true, showTodayCircle_ = true;
  int maxSelectRange_ = 31;
  TCalDayOfWeek firstDayOfWeek_ = dowLocaleDefault;
};

}  // namespace qv
