// The ARRIVALS page's choices for the route and end of the page mode (1, 2, 4, 5): a STAR or its transition
// (left keys, line 0-4), an approach, a runway-only arrival with its RWY EXT and FPA, the approach transition
// and the G/S setting (right keys, line 6-10), spliced into the route (the MOD copy of an active route).
#pragma once
#include <cstdint>

void arrivals_lsk_left(int32_t cdu, int32_t line);
void arrivals_lsk_right(int32_t cdu, int32_t line);
// 1 when the chosen STAR and the chosen approach or runway agree (the approach choice may move to the
// same-named approach for the STAR's runway), 0 when they do not.
int32_t procedure_state_check(int32_t mode);
// 1 when the chosen STAR fits the chosen approach's or runway's runway (its legs re-made from the fitting
// variant when needed), 0 when no variant serves it.
int32_t star_fit_to_runway(int32_t cdu, int32_t mode);
