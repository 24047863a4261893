#include "os/datetimetext.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace qv::os {
namespace {

const QDate kEpoch(1899, 12, 30);

QDate dateOf(double v) { return kEpoch.addDays(qint64(std::floor(v))); }

QTime timeOf(double v) {
  double frac = std::fabs(v - std::trunc(v));
  qint64 ms = std::llround(frac * 86400000.0) % 86400000;
  return QTime(0, 0).addMSecs(int(ms));
}

double valueOf(const QDate& d, const QTime& t) {
  double days = d.isValid() ? double(kEpoch.daysTo(d)) : 0.0;
  double frac = t.isValid() ? QTime(0, 0).msecsTo(t) / 86400000.0 : 0.0;
  return days >= 0 ? days + frac : days - frac;
}

QDate parseDate(const QString& s, const QLocale& loc) {
  for (QLocale::FormatType f : {QLocale::ShortFormat, QLocale::LongFormat, QLocale::NarrowFormat}) {
    QDate d = loc.toDate(s, f);
    if (d.isValid()) return d;
  }
  return s.size() == 10 ? QDate::fromString(s, Qt::ISODate) : QDate();
}

// The locale's long time format without a time zone: date-time values carry none.
QString longTimeFormat(const QLocale& loc) {
  QString f = loc.timeFormat(QLocale::LongFormat);
  f.remove(QLatin1String(" t"));
  f.remove(QLatin1Char('t'));
  return f.trimmed();
}

QTime parseTime(const QString& s, const QLocale& loc) {
  for (const QString& f : {longTimeFormat(loc), loc.timeFormat(QLocale::ShortFormat)}) {
    QTime t = loc.toTime(s, f);
    if (t.isValid()) return t;
  }
  for (const char* f : {"H:mm:ss", "H:mm"}) {
    QTime t = QTime::fromString(s, QString::fromLatin1(f));
    if (t.isValid()) return t;
  }
  return {};
}

}  // namespace

std::string DateTimeText::shortDate(double value) {
  return QLocale::system().toString(dateOf(value), QLocale::ShortFormat).toStdString();
}

std::string DateTimeText::longTime(double value) {
  const QLocale loc = QLocale::system();
  return loc.toString(timeOf(value), longTimeFormat(loc)).toStdString();
}

std::optional<double> DateTimeText::parse(const std::string& text) {
  const QLocale loc = QLocale::system();
  QString s = QString::fromStdString(text).trimmed();
  if (s.isEmpty()) return std::nullopt;
  // A date followed by a time: try each split point between words.
  for (qsizetype i = s.indexOf(' '); i > 0; i = s.indexOf(' ', i + 1)) {
    QDate d = parseDate(s.left(i).trimmed(), loc);
    if (!d.isValid()) continue;
    QTime t = parseTime(s.mid(i + 1).trimmed(), loc);
    if (t.isValid()) return valueOf(d, t);
  }
  if (QDate d = parseDate(s, loc); d.isValid()) return valueOf(d, QTime(0, 0));
  if (QTime t = parseTime(s, loc); t.isValid()) return valueOf(QDate(), t);
  return std::nullopt;
}

}  // namespace qv::os
