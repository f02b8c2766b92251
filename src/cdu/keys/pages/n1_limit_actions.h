// The line-select actions of the N1 LIMIT page group (group 11): on the preflight layout the takeoff rating,
// the SEL/OAT entry and the climb derate; in flight the N1 limit the FMC hands to the autothrottle.
#pragma once
#include <cstdint>

// Key 0..11 (1L..6L, 1R..6R).
void n1_limit_line_select(uint32_t cdu, int32_t key);
