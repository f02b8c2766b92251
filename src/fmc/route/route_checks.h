// Entry checks and formats shared by the FMC, the CDU pages and the displays.
#pragma once
#include <cstddef>
#include <cstdint>

#include "controls/radios/nav_panel_records.h"
#include "controls/radios/nav_panel_standby_records.h"   // nav_freq_valid, ils_freq_text_valid

bool is_digit_char(char c);
bool is_upper_char(char c);
// The first n characters of the entry are digits; their value as a whole number.
bool entry_all_digits(const char* s, size_t n);
int32_t entry_digits_value(const char* s, size_t n);
// Feet to the nearest 10, or a flight level above the transition altitude (use_level 0) or at or above the
// transition level (use_level non-zero). The buffer takes at least 8 characters.
void format_altitude_fl(int32_t altitude, char* text, size_t size, int32_t use_level);
// Fills the CDU's summary lines of the SUPP (mark 1) or TEMP (mark 2) navigation data for its page.
void navdb_summary_text(int32_t cdu, int32_t mark);
// Posts "CRZ ALT CHANGED TO ..." on both CDUs when a constraint of the route lies above the cruise altitude.
void crz_alt_changed_message(int32_t cdu);

struct NavdbSummaryLine {
    char text[17];
    double lat, lon;   // -200 none
};
extern NavdbSummaryLine g_navdb_summary_lines[2][11];
extern int32_t g_navdb_summary_line_count[2];
extern uint8_t g_navdb_summary_pages[3];     // [mark 1, 2]
