// Calendar dates from the simulator's day of the year.
#pragma once
#include <cstdint>

// Month (1..12, 0 for a day outside the year) and day of month of a day of the year counted from 1.
void month_and_day(int32_t year, int32_t day_of_year, int32_t* month, int32_t* day);
