#pragma once
// Date-time numbers: days since 1899-12-30 00:00 as a double, the fraction being the time of day
// (local time). 2001-06-12 10:49:15 is about 37054.45.

double date_create_datetime(int year, int month, int day, int hour, int minute, int second);
double date_inc_day(double dt, double days);
// Now, from the local clock, or the time a test fixed.
double date_current_datetime();
// -1, 0 or 1, to the nearest second.
int date_compare_datetime(double a, double b);
// Days between the two, with the fraction; never negative.
double date_day_span(double a, double b);

// Fixes "now" for tests; clock_clear_for_test returns to the real clock.
void clock_set_for_test(double dt);
void clock_clear_for_test();
