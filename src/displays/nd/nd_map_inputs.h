// What the ND map reads that no other step keeps yet: whether each NAV receiver's selected course is drawn
// through its station, and whether GPS receivers are fitted. Records only; the radio and configuration steps
// write them.
#pragma once
#include <cstdint>

extern uint8_t g_nav1_course_line, g_nav2_course_line;
extern uint8_t g_gps_installed;   // GPS receivers fitted
