// Date-time values (days since 30 December 1899, fraction = time of day) as text in the
// user's formats, and back.
#pragma once

#include <optional>
#include <string>

namespace qv::os {

class DateTimeText {
 public:
  static std::string shortDate(double value);
  static std::string longTime(double value);
  // A date, a time, or a date followed by a time; nothing when the text is none of these.
  static std::optional<double> parse(const std::string& text);
};

}  // namespace qv::os
