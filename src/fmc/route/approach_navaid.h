// The landing aid of the active route's approach: the ILS frequency or GLS channel, the aid's ident and the
// final approach course (g_approach_freq_text, g_approach_ident, g_approach_course in dep_arr.h).
#pragma once

void approach_navaid_select();
