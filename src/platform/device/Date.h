#pragma once

namespace engine {

// A local calendar day.
struct Date {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31

  friend bool operator==(const Date&, const Date&) = default;
  // True when the three numbers name a day of the Gregorian calendar.
  bool IsValid() const;
};

}  // namespace engine
