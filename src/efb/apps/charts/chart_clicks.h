// What a click on a TERMINAL CHARTS control does at once (the page changes that wait for the press flash are
// the main update's): the chart service's sign-in, the chart airports and their requests, opening charts and
// changing their view, the clip marks, the other unit's clip and the nearest airports.
#pragma once
#include <cstdint>

struct EfbUnit;
struct EfbClickOutcome;

// True for the ids this handles: MAIN MENU's TERMINAL CHARTS and the chart pages' controls.
bool efb_chart_control(int32_t button);
void efb_click_charts(EfbUnit* unit, int32_t button, EfbClickOutcome* outcome);
