// The HOLD page's entries into the hold it shows: quadrant and radial, inbound course and turn, leg time or
// distance, the fix's constraint and the EFC time. Each changes the hold in the list the edits go to and
// marks its leg changed when a value differs.
#pragma once
#include <cstdint>

// The hold a key edits: the HOLD page's hold (by its number in route order) in the list edits go to, and
// whether this key began that list's modification.
struct HoldEdit {
    int32_t route;
    int32_t list;
    bool began;
    int32_t number;
    bool found;   // the list holds that hold, with its record
};

// The edit a key on the CDU's HOLD page makes; takes the list edits go to, beginning its modification.
HoldEdit hold_edit_begin(int32_t cdu);
// The radial (0..359) from the fix; the inbound course its reciprocal.
void hold_enter_radial(const HoldEdit& e, int32_t radial);
// The inbound course (degrees, when given: the radial follows) and the turn ("L", "R"; empty keeps it).
void hold_enter_inbound(const HoldEdit& e, const int32_t* course, const char* turn);
// The leg time (minutes): the leg distance gives way, and the distance flown in it follows the speed now.
void hold_enter_leg_time(const HoldEdit& e, double minutes);
// The leg distance (NM): the leg time gives way.
void hold_enter_leg_distance(const HoldEdit& e, double nm);
// The hold fix's constraint from the scratchpad, as leg_set_constraint answers.
int32_t hold_enter_constraint(int32_t cdu, const HoldEdit& e);
// The expect further clearance time (seconds of the day).
void hold_enter_efc(const HoldEdit& e, int32_t seconds);
