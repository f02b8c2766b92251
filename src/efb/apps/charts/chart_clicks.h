// What a click on a TERMINAL CHARTS control does at once (the page changes that wait for the press flash are
// the main update's): the chart service's sign-in, the chart airports and their requests, opening charts and
// changing their view, the clip marks, the other unit's clip and the nearest airports.
#pragma once
#include <cstdint>

struct EfbUnit;
struct EfbClickOutcome;

// True for the ids this handles on the unit's page: MAIN MENU's TERMINAL CHARTS, the chart pages' controls,
// ROUTE SETUP's airport search and the result rows of the search pages the charts open.
bool efb_chart_control(const EfbUnit& unit, int32_t button);
void efb_click_charts(EfbUnit* unit, int32_t button, EfbClickOutcome* outcome);
