/*
 * Converts calendar fields to day numbers and compares them. The current time takes the same route
 * through date_create_datetime unless a fixed value is set, which is returned as it is.
 */
#include "engine/io/date_time.h"

#include <cmath>
#include <ctime>
#include <optional>
#include <string>

#include "engine/io/debug.h"

namespace {
std::optional<double> &fixed_now() {
    static std::optional<double> t;
    return t;
}

// Days from 1970-01-01 of a proleptic Gregorian date.
long long days_from_civil(long long y, unsigned m, unsigned d) {
    // Years are counted from March, so the leap day comes last and one formula gives the month
    // offsets. For 2001-06-12, doy is 92 + 11 = 103, era 5 and doe 468, giving 11485 days, or
    // 37054 with kEpochOffset added.
    y -= m <= 2;
    // Subtracting 399 makes the division round down for negative years.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int month_days(int y, int m) {
    static const int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leap(y) ? 29 : d[m - 1];
}

constexpr long long kEpochOffset = 25569; // 1899-12-30 to 1970-01-01
} // namespace

double date_create_datetime(int year, int month, int day, int hour, int minute, int second) {
    // The month is tested before month_days, which indexes its table with it.
    if (month < 1 || month > 12 || day < 1 || day > month_days(year, month) || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59) {
        show_debug_message("date: invalid date-time " + std::to_string(year) + "-" + std::to_string(month) +
                           "-" + std::to_string(day) + " " + std::to_string(hour) + ":" +
                           std::to_string(minute) + ":" + std::to_string(second));
        return 0;
    }
    double days = static_cast<double>(days_from_civil(year, month, day) + kEpochOffset);
    return days + (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

double date_inc_day(double dt, double days) { return dt + days; }

double date_current_datetime() {
    if (fixed_now()) return *fixed_now();
    std::time_t t = std::time(nullptr);
    std::tm tm{};
#if defined(_WIN32)
    localtime_s(&tm, &t);
#else
    localtime_r(&t, &tm);
#endif
    // A leap second of 60 becomes 59, since date_create_datetime would reject it and return 0.
    return date_create_datetime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                                tm.tm_sec > 59 ? 59 : tm.tm_sec);
}

int date_compare_datetime(double a, double b) {
    // Most seconds have no exact binary fraction of a day, so both sides are rounded to whole
    // seconds before comparing.
    long long sa = std::llround(a * 86400.0), sb = std::llround(b * 86400.0);
    return sa < sb ? -1 : (sa > sb ? 1 : 0);
}

double date_day_span(double a, double b) { return std::fabs(b - a); }

void clock_set_for_test(double dt) { fixed_now() = dt; }
void clock_clear_for_test() { fixed_now().reset(); }
