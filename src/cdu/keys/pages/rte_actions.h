// The line-select actions of the RTE pages (page group 1): page 1's origin, destination, company route,
// flight number, runway and RTE COPY; the VIA and TO rows of the pages after it; the route switch, ERASE,
// ACTIVATE and the page prompts.
#pragma once
#include <cstdint>

// Key 0..11 (1L..6L, 1R..6R) on the RTE page the CDU shows.
void rte_line_select(uint32_t cdu, int32_t key);
