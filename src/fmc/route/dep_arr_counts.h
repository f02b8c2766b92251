// The DEP/ARR pages' line counts and runway lines.
#pragma once
#include <cstdint>

// Recounts the four line counts and the page count of the CDU (0 or 1) from its mode and view flags.
void dep_arr_count_lines(int32_t cdu);
// The runway-list index shown on the n-th runway line (n from 1); -1 none, -2 fewer runways served by the
// chosen STAR than n.
int32_t dep_arr_line_valid(int32_t cdu, int32_t n);
