// Each EFB unit's per-frame step: page memory, the restart and power ramp, countdowns and their hand-over to
// the manager block, bezel-key animation, dimming, and the delayed action of the button last pressed, run
// when its press count has run down so that the pressed button shows for a few frames first.
#pragma once
#include <cstdint>

struct EfbUnit;

// Frames a press shows before its delayed action runs.
constexpr int32_t kEfbPressFrames = 5;
constexpr int32_t kEfbLongPressFrames = 10;   // CALC and the chart list, which start longer work

// The airport map's range (NM from the centre to near the screen's edge) stays within these.
constexpr double kEfbMapRangeMin = 0.2;
constexpr double kEfbMapRangeMax = 5.0;

// The application a page belongs to (the index of app_last_page), 0 for none.
int32_t efb_page_application(int32_t page);
// The delayed action of a button, as the state machine runs it when the button's press count reaches 0.
void efb_button_action(EfbUnit* unit, int32_t button);
// The airport map's range that fits its runways near the airport's reference, 0.2..5.
double efb_map_fit_zoom(EfbUnit* unit);
// The map's centre: the aircraft on a heading-up map with a valid position, else the airport.
void efb_map_centre(EfbUnit* unit);
