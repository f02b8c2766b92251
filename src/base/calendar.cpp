/*
 * Turns a day of the year into month and day by taking off the months' lengths in turn; day 60 is
 * 1 March, or 29 February in a leap year.
 */
#include "base/calendar.h"

void month_and_day(int32_t year, int32_t day_of_year, int32_t* month, int32_t* day) {
    static constexpr int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    *month = 0;
    *day = 0;
    int32_t d = day_of_year;
    if (d < 1) return;
    for (int32_t m = 0; m < 12; ++m) {
        const int32_t n = kDays[m] + (m == 1 && leap ? 1 : 0);
        if (d <= n) {
            *month = m + 1;
            *day = d;
            return;
        }
        d -= n;
    }
}
