/*
 * Publishes the date-time picker and the month calendar and moves their settings into a date peer.
 * The picker turns its Format into the peer's display format in DisplayFormat, and PushFormat
 * sends that with the calendar-popup flag when kind, date format or format change, and again from
 * InitPeer. GetText reads the peer's text when there is one; otherwise it formats the current
 * value itself with the same letters. The month calendar pushes week numbers and first day of week
 * to its peer and follows a user's pick with Click.
 */
#include "toolkit/comctrls/tdatetimepicker.h"

#include <cmath>
#include <cstdio>
#include "toolkit/kernel/publish.h"

namespace qv {

namespace {
// Enum type infos for the property catalogues; their names follow the order of the header's enum
// values.
const TTypeInfo* tiKind() {
  static const TTypeInfo t = TTypeInfo::Enum("TDateTimeKind", {"dtkDate", "dtkTime"});
  return &t;
}
const TTypeInfo* tiDateFormat() {
  static const TTypeInfo t = TTypeInfo::Enum("TDTDateFormat", {"dfShort", "dfLong"});
  return &t;
}
const TTypeInfo* tiDateMode() {
  static const TTypeInfo t = TTypeInfo::Enum("TDTDateMode", {"dmComboBox", "dmUpDown"});
  return &t;
}
const TTypeInfo* tiCalAlignment() {
  static const TTypeInfo t = TTypeInfo::Enum("TDTCalAlignment", {"dtaLeft", "dtaRight"});
  return &t;
}
const TTypeInfo* tiDayOfWeek() {
  static const TTypeInfo t =
      TTypeInfo::Enum("TCalDayOfWeek", {"dowMonday", "dowTuesday", "dowWednesday", "dowThursday", "dowFriday",
                                        "dowSaturday", "dowSunday", "dowLocaleDefault"});
  return &t;
}

// Indexed by month minus one and by a day of week where 0 is Sunday, as GetText computes it.
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
}  // namespace

const TPropInfo* TDateTimePicker::CatalogProp(std::string_view name) {
  using C = TDateTimePicker;
  // Built once; other names fall back to TCommonCalendar's catalogue, and Checked's default 1
  // matches checked_ starting true.
  static const TPropCatalogue catalogue(
      {Prop<&C::CalAlignment, &C::SetCalAlignment>("CalAlignment", tiCalAlignment(), dtaLeft),
       Prop<&C::Checked, &C::SetChecked>("Checked", tiBoolean(), 1),
       Prop<&C::DateFormat, &C::SetDateFormat>("DateFormat", tiDateFormat(), dfShort),
       Prop<&C::DateMode, &C::SetDateMode>("DateMode", tiDateMode(), dmComboBox),
       Prop<&C::Format, &C::SetFormat>("Format", tiString()), Prop<&C::Kind, &C::SetKind>("Kind", tiKind(), dtkDate),
       Prop<&C::ParseInput, &C::SetParseInput>("ParseInput", tiBoolean(), 0),
       Prop<&C::ShowCheckbox, &C::SetShowCheckbox>("ShowCheckbox", tiBoolean(), 0),
       Event<&C::FOnCloseUp>("OnCloseUp", "TNotifyEvent"), Event<&C::FOnDropDown>("OnDropDown", "TNotifyEvent"),
       Event<&C::FOnUserInput>("OnUserInput", "TDTParseInputEvent")},
      &TCommonCalendar::CatalogProp);
  return catalogue.Find(name);
}

QV_DEFINE_CLASS(TDateTimePicker, TCommonCalendar,
                PublishList({},
                            "Align Anchors BiDiMode CalAlignment Constraints Date Format Time ShowCheckbox Checked "
                            "Color DateFormat DateMode DoubleBuffered DragCursor DragKind DragMode Enabled Font Kind "
                            "MaxDate MinDate ParseInput ParentBiDiMode ParentColor ParentDoubleBuffered ParentFont "
                            "ParentShowHint PopupMenu ShowHint TabOrder TabStop Visible OnClick OnCloseUp OnChange "
                            "OnContextPopup OnDropDown OnDblClick OnDragDrop OnDragOver OnEndDock OnEndDrag OnEnter "
                            "OnExit OnKeyDown OnKeyPress OnKeyUp OnMouseDown OnMouseEnter OnMouseLeave OnMouseMove "
                            "OnMouseUp OnStartDock OnStartDrag OnUserInput",
                            &TDateTimePicker::CatalogProp))

TDateTimePicker::TDateTimePicker(TComponent* owner) : TCommonCalendar(owner) { InitGeometry(0, 0, 186, 21); }

void TDateTimePicker::SetKind(TDateTimeKind v) {
  kind_ = v;
  PushFormat();
}

void TDateTimePicker::SetDateFormat(TDTDateFormat v) {
  dateFormat_ = v;
  PushFormat();
}

void TDateTimePicker::SetDateMode(TDTDateMode v) {
  dateMode_ = v;
  if (TDateTimePeer* p = DatePeer()) p->SetCalendarPopup(kind_ == dtkDate && v == dmComboBox);
}

void TDateTimePicker::SetFormat(const std::string& v) {
  format_ = v;
  PushFormat();
}

// The picker's letters are Qt's but for the AM/PM marker: "tt" (and "t") become "AP".
std::string TDateTimePicker::DisplayFormat() const {
  std::string f = format_;
  // An empty Format picks the kind's standard pattern: a time, or the long or short date.
  if (f.empty()) f = kind_ == dtkTime ? "HH:mm:ss" : dateFormat_ == dfLong ? "dddd, MMMM d, yyyy" : "dd/MM/yyyy";
  std::string out;
  bool quoted = false;
  for (size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    // The quote itself is copied, and letters between quotes are left alone, so a literal t inside
    // quotes survives.
    if (c == '\'') quoted = !quoted;
    if (!quoted && c == 't') {
      while (i + 1 < f.size() && f[i + 1] == 't') ++i;
      out += "AP";
      continue;
    }
    out += c;
  }
  return out;
}

// The value in the display format, letter runs read the way the field reads them.
std::string TDateTimePicker::GetText() const {
  // With a peer, the text comes from the window as shown.
  if (TDateTimePeer* p = DatePeer(); p && Peer()) return Peer()->Text();
  int y, m, d;
  DecodeDate(DateTime(), y, m, d);
  // The time fraction is rounded to milliseconds first: 0.75 gives 64800000 ms, so hh 18, mi 0, ss
  // 0.
  long long ms = std::llround(Time() * 86400000.0);
  int hh = int(ms / 3600000), mi = int(ms / 60000 % 60), ss = int(ms / 1000 % 60);
  long long z = (long long)std::floor(Date()) + 6;  // 30 December 1899 was a Saturday
  // Day 0 gives 6, Saturday in kDays, and day 1 gives 0, Sunday; the double modulo keeps earlier
  // dates in 0 to 6, so day -1 gives 5, Friday.
  int dow = int(((z % 7) + 7) % 7);
  std::string f = DisplayFormat(), out;
  char buf[16];
  bool pm = hh >= 12;
  // Any AP marker in the format switches h to a 12-hour clock.
  bool twelve = f.find("AP") != std::string::npos || f.find("ap") != std::string::npos;
  for (size_t i = 0; i < f.size();) {
    char c = f[i];
    if (c == '\'') {
      // Quoted text is copied without its quotes; an unclosed quote runs to the end of the format.
      size_t j = f.find('\'', i + 1);
      if (j == std::string::npos) j = f.size();
      out += f.substr(i + 1, j - i - 1);
      i = j + 1;
      continue;
    }
    // n counts the run of the same letter, which picks the field's form.
    size_t n = 1;
    while (i + n < f.size() && f[i + n] == c) ++n;
    auto num = [&](int v, bool two) {
      std::snprintf(buf, sizeof buf, two ? "%02d" : "%d", v);
      out += buf;
    };
    switch (c) {
      // Four or more y's give the full year, fewer the last two digits: 2024 as yy gives 24.
      case 'y': n >= 4 ? num(y, false) : num(y % 100, true); break;
      case 'M':
        // MMMM gives the full name, MMM its first three letters, MM two digits, M no padding; d
        // works the same with day names for dddd and ddd.
        n >= 4 ? void(out += kMonths[m - 1]) : n == 3 ? void(out += std::string(kMonths[m - 1], 3)) : num(m, n == 2);
        break;
      case 'd':
        n >= 4 ? void(out += kDays[dow]) : n == 3 ? void(out += std::string(kDays[dow], 3)) : num(d, n == 2);
        break;
      case 'H': num(hh, n == 2); break;
      // 12-hour form: hour 0 shows 12, hour 13 shows 1.
      case 'h': num(twelve ? (hh % 12 == 0 ? 12 : hh % 12) : hh, n == 2); break;
      case 'm': num(mi, n == 2); break;
      case 's': num(ss, n == 2); break;
      case 'A':
      case 'a':
        // An A or a followed by P or p is taken as a two-letter marker and consumed whole.
        if (i + 1 < f.size() && (f[i + 1] == 'P' || f[i + 1] == 'p')) n = 2;
        out += pm ? "PM" : "AM";
        break;
      // Other characters, such as separators, are copied as the whole run.
      default: out.append(n, c); break;
    }
    i += n;
  }
  return out;
}

void TDateTimePicker::PushFormat() {
  TDateTimePeer* p = DatePeer();
  // Before the peer exists this does nothing; InitPeer pushes the format then.
  if (!p) return;
  p->SetDisplayFormat(DisplayFormat());
  // The calendar drops down only for dates in combo-box mode.
  p->SetCalendarPopup(kind_ == dtkDate && dateMode_ == dmComboBox);
}

void TDateTimePicker::InitPeer() {
  TCommonCalendar::InitPeer();
  PushFormat();
}

QV_DEFINE_CLASS(
    TMonthCalendar, TCommonCalendar,
    PublishList(
        {Prop<&TMonthCalendar::EndDate, &TMonthCalendar::SetEndDate>("EndDate", tiDateTime()),
         Prop<&TMonthCalendar::FirstDayOfWeek, &TMonthCalendar::SetFirstDayOfWeek>("FirstDayOfWeek", tiDayOfWeek(),
                                                                                   dowLocaleDefault),
         Prop<&TMonthCalendar::MaxSelectRange, &TMonthCalendar::SetMaxSelectRange>("MaxSelectRange", tiInteger(), 31),
         Prop<&TMonthCalendar::MultiSelect, &TMonthCalendar::SetMultiSelect>("MultiSelect", tiBoolean(), 0),
         Prop<&TMonthCalendar::ShowToday, &TMonthCalendar::SetShowToday>("ShowToday", tiBoolean(), 1),
         Prop<&TMonthCalendar::ShowTodayCircle, &TMonthCalendar::SetShowTodayCircle>("ShowTodayCircle", tiBoolean(), 1),
         Prop<&TMonthCalendar::WeekNumbers, &TMonthCalendar::SetWeekNumbers>("WeekNumbers", tiBoolean(), 0),
         Event<&TMonthCalendar::FOnGetMonthInfo>("OnGetMonthInfo", "TOnGetMonthInfoEvent")},
        "Align Anchors AutoSize BiDiMode BorderWidth Constraints MultiSelect Date DoubleBuffered "
        "DragCursor DragKind DragMode Enabled EndDate FirstDayOfWeek Font MaxDate MaxSelectRange MinDate "
        "ParentBiDiMode ParentDoubleBuffered ParentFont ParentShowHint PopupMenu ShowHint ShowToday "
        "ShowTodayCircle TabOrder TabStop Visible WeekNumbers OnClick OnContextPopup OnDblClick "
        "OnDragDrop OnDragOver OnEndDock OnEndDrag OnEnter OnExit OnGetMonthInfo OnKeyDown OnKeyPress "
        "OnKeyUp OnMouseActivate OnMouseDown OnMouseEnter OnMouseLeave OnMouseMove OnMouseUp "
        "OnStartDock OnStartDrag",
        &TCommonCalendar::CatalogProp))

TMonthCalendar::TMonthCalendar(TComponent* owner) : TCommonCalendar(owner) { InitGeometry(0, 0, 225, 160); }

void TMonthCalendar::SetFirstDayOfWeek(TCalDayOfWeek v) {
  firstDayOfWeek_ = v;
  // The enum counts from Monday 0, the peer from Monday 1: dowSunday 6 sends 7. dowLocaleDefault
  // sends nothing, so the peer keeps its current setting.
  if (TDateTimePeer* p = DatePeer(); p && v != dowLocaleDefault) p->SetFirstDayOfWeek(int(v) + 1);
}

void TMonthCalendar::SetWeekNumbers(bool v) {
  weekNumbers_ = v;
  if (TDateTimePeer* p = DatePeer()) p->SetWeekNumbers(v);
}

void TMonthCalendar::PeerChanged() {
  TEventScope scope(this);
  TCommonCalendar::PeerChanged();
  // Click runs after the base's change handling only if no free is pending on the control by then.
  if (!FreePending()) Click();
}

void TMonthCalendar::InitPeer() {
  TCommonCalendar::InitPeer();
  DatePeer()->SetWeekNumbers(weekNumbers_);
  // Same mapping as SetFirstDayOfWeek; the locale default is left to the peer.
  if (firstDayOfWeek_ != dowLocaleDefault) DatePeer()->SetFirstDayOfWeek(int(firstDayOfWeek_) + 1);
}

}  // namespace qv
