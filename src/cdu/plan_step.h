// The STEP position of the RTE LEGS page (g_legs_page) about which the PLAN map centres, per CDU (0, 1): the
// CDU's STEP key and page changes move it, the ND reads it. Records only.
#pragma once
#include <cstdint>

extern int32_t g_plan_step[2];
