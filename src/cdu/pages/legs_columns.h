// The speed/altitude column that the RTE LEGS and RTE HOLD pages share, and the walks over the shown list
// that skip the airway placeholders (airway legs still waiting for their fix), so that the pages count legs
// as the LEGS edits do.
#pragma once
#include <cstdint>

struct FlightPlanLeg;

// The altitude as a LEGS text: a flight level above the transition altitude (at or above the transition
// level on the descent and arrival side), else feet to the nearest 10.
void legs_altitude_text(const FlightPlanLeg* leg, int32_t altitude_ft, char* out, int32_t size);
// "250", "250A", ".780B" and the like of the leg's speed; empty for no speed.
void legs_speed_text(const FlightPlanLeg* leg, char* out, int32_t size);
bool legs_has_speed(const FlightPlanLeg* leg);
// The altitude column of the data row (columns 12..23): constraint by kind, or the predicted altitude small.
// The colours apply unless the altitude is MOD-marked (highlighted).
void legs_altitude_column(int32_t cdu, const FlightPlanLeg* leg, int32_t row, int32_t constraint_colour,
                          int32_t prediction_colour);
// The next leg the pages show after the leg (null at the end), and the first of the list.
const FlightPlanLeg* legs_next_shown(const FlightPlanLeg* leg);
const FlightPlanLeg* legs_first_shown(const FlightPlanLeg* head);
