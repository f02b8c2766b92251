// The lateral mode logic: the armed and engaged roll annunciations, the law of each roll mode and the CWS
// heading reference. afds_lateral_modes itself is declared with the other steps in guidance_steps.h.
#pragma once
#include <cstdint>

extern int32_t g_cws_roll_active;   // 1 while CWS A or B is engaged, or the roll mode is CWS roll

// At least three characters: "B" and two decimal digits.
bool is_back_course_name(const char* name);
// Whether the active route's origin or destination approach is a back course.
bool active_approach_is_back_course();
