/*
 * Checks date numbers, which count days from 30 December 1899 with the time of day as the
 * fraction, and a clock that can be fixed at a chosen moment.
 */
#include "engine/io/date_time.h"

#include <gtest/gtest.h>

TEST(DateTime, DayNumbersAndArithmetic) {
    EXPECT_DOUBLE_EQ(date_create_datetime(1899, 12, 30, 0, 0, 0), 0);
    // 2 days to 1 January, then 31 and 28, as 1900 was no leap year: 61.
    EXPECT_DOUBLE_EQ(date_create_datetime(1900, 3, 1, 0, 0, 0), 61);
    EXPECT_DOUBLE_EQ(date_create_datetime(1970, 1, 1, 12, 0, 0), 25569.5);
    double d = date_create_datetime(2001, 6, 12, 10, 49, 15);
    EXPECT_NEAR(d, 37054 + (10 * 3600 + 49 * 60 + 15) / 86400.0, 1e-9);
    EXPECT_DOUBLE_EQ(date_create_datetime(2024, 2, 29, 0, 0, 0) - date_create_datetime(2024, 2, 28, 0, 0, 0),
                     1);
    EXPECT_EQ(date_create_datetime(2023, 2, 29, 0, 0, 0), 0); // no such day

    double later = date_inc_day(d, 2);
    EXPECT_DOUBLE_EQ(date_day_span(d, later), 2);
    EXPECT_DOUBLE_EQ(date_day_span(later, d), 2);
    EXPECT_EQ(date_compare_datetime(d, later), -1);
    EXPECT_EQ(date_compare_datetime(later, d), 1);
    // A fifth of a second still compares equal; a whole second does not.
    EXPECT_EQ(date_compare_datetime(d, d + 0.2 / 86400), 0);
    EXPECT_EQ(date_compare_datetime(d, d + 1.0 / 86400), -1);
}

TEST(DateTime, ClockCanBeFixedForTests) {
    double t = date_create_datetime(2030, 1, 2, 3, 4, 5);
    clock_set_for_test(t);
    EXPECT_EQ(date_current_datetime(), t);
    // Left fixed, the clock would give later tests in this process the year 2030.
    clock_clear_for_test();
    double now = date_current_datetime();
    EXPECT_GT(now, date_create_datetime(2020, 1, 1, 0, 0, 0));
    EXPECT_NE(now, t);
}
