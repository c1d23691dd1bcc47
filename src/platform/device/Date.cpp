/*
 * Checks calendar days against the month lengths and leap years of the Gregorian calendar.
 */
#include "platform/device/Date.h"

namespace engine {

namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

}  // namespace

bool Date::IsValid() const {
  // The month is checked first because DaysInMonth indexes its table with month - 1.
  if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
  return day >= 1 && day <= DaysInMonth(year, month);
}

}  // namespace engine
