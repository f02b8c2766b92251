// The line-select actions of the DEP/ARR pages (page group 2): the INDEX prompts and the other airport,
// the selections of the DEPARTURES and ARRIVALS lists, and their INDEX, ERASE and ROUTE prompts.
#pragma once
#include <cstdint>

// Key 0..11 (1L..6L, 1R..6R) on the DEP/ARR page the CDU shows.
void dep_arr_line_select(uint32_t cdu, int32_t key);
