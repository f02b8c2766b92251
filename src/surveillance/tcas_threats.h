// TCAS threat evaluation: once a second, right after the traffic list was refreshed, each target is classed,
// every resolution advisory gets a sense and a vertical speed, the advisories merge into one climb and one
// descend limit, the traffic display comes up on a new TA or RA, and the aurals play.
#pragma once
#include <cstdint>

#include "surveillance/traffic_records.h"
#include "systems/radio_panels.h"

// What the evaluation reads of the own aircraft and the other systems.
struct TcasOwnShip {
    LatLon position;
    double altitude;         // pressure altitude, ft; 0 without a valid air data altitude
    double vertical_speed;   // ft/min; 0 without a valid IRS vertical speed
    TcasMode mode;
    uint8_t below_1550, below_1100, below_1000, below_500;   // radio-altitude gates
    uint8_t on_ground;
    uint8_t frozen;          // paused or slewing: advisories do not age
    int32_t gpws_alert_code; // kGpwsNoAural none
    double max_altitude;     // the FMC's maximum altitude, ft; 0 or less unset
};
constexpr int32_t kGpwsNoAural = 14;

// The own aircraft as the records give it.
TcasOwnShip tcas_own_ship();
void tcas_evaluate_threats();
void tcas_evaluate_threats(const TcasOwnShip& own);
// Both limits none, no aural, no advisory, the highest classes back to other traffic.
void tcas_reset_outputs();
