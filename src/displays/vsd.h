// The vertical situation display in the band the ND reserves under a raised MAP: terrain profile, altitude and
// distance scales, the aircraft with its flight path and selected vertical speed, MCP altitude and minimums.
#pragma once
#include <cstddef>
#include <cstdint>

#include "displays/du_draw_kit.h"
#include "platform/gfx.h"
#include "surveillance/vsd_profile.h"

// The band each pilot display unit's VSD was last given, frame units; width 0 before any.
struct VsdBand {
    float x, y, width, height;
    float map_centre_y;
    int32_t panel, source, irs, format, half;
    bool fmc_right;
};
extern VsdBand g_vsd_band[4];

// One route waypoint ahead inside the corridor, as the VSD labels it.
struct VsdWaypoint {
    double nm;               // great-circle distance from the aircraft
    char name[24];
    char constraint[40];     // empty with no altitude constraint
    int32_t kind;            // the constraint's kind, 1..5; 0 none
    double first, second;    // its altitudes, feet
    bool head;               // the active waypoint
};
constexpr int kVsdWaypoints = 24;

// The active route's runway as the VSD draws it.
enum class VsdRunway : int32_t { kNone = 0, kNoData = 1, kShown = 2 };

// What one VSD drawing reads of the records, copied under the state lock with the ND's inputs.
struct VsdInputs {
    VsdBand band;
    int32_t layout;          // 4 full width, 5 half width
    bool failed;             // no position, GPWS inoperative, no altitude or the IRS not navigating
    int32_t range_index;     // the panel's ND range selector, 0..10
    double altitude;         // indicated, of the air-data side
    VsdProfile profile;
    double runway_elevation;
    bool gear_down;
    int32_t mcp_altitude;
    bool mins_shown, mins_baro, mins_alert;
    int32_t mins, mins_flash;   // feet, -1000 or below none; the alert's countdown
    bool airborne, vs_mode;
    double mcp_vs;           // ft/min
    bool vs_valid;
    double vertical_speed;   // ft/min
    bool speed_valid;
    double ground_speed;     // kt
    double airspeed;         // kt, the air-data side's
    double target_cas;       // kt
    double accel;            // ft/s2 along the track
    bool terr_inhibit, mod_pending;
    // Nearest first; drawn farthest first so the active waypoint lies on top.
    VsdWaypoint waypoints[kVsdWaypoints];
    int32_t waypoint_count;
    VsdRunway runway;
    double runway_nm;            // to the aiming point, 1,000 ft beyond the threshold
    double runway_length_ft, runway_threshold_ft;   // the threshold's elevation
    double approach_angle;       // degrees; 0 none given
};

// Records the unit's band and copies what its VSD draws; the caller holds the state lock.
void vsd_take(int32_t unit, int32_t panel_side, int32_t source_side, int32_t irs_side, bool fmc_right, int32_t format,
              int32_t half, float x, float y, float width, float height, float map_centre_y, double ground_speed,
              VsdInputs* out);
// Draws from the copy into its band, under the unit's frame scale; leaves no clip set.
void draw_vsd(DuDrawKit& kit, const VsdInputs& in);

// The altitude scale's step in feet by the range selector: 250 ft up to index 1, doubling to 16,000 ft.
double vsd_scale_step(int32_t range_index);
// The altitude at the scale's bottom: the aircraft in the middle of the 2.75 steps shown, kept below 50,000 ft
// and above -1,000 ft.
double vsd_scale_bottom(double step, double aircraft_altitude);
// The band's y of an altitude: the scale's bottom 32 units above the band's bottom, a step 57 units (of 247).
double vsd_altitude_to_y(double step, double altitude, double aircraft_altitude, double top, double height);
// A constraint's altitude text: a flight level from the transition level up in the descent (or on a leg of a
// later segment kind), else above the transition altitude; otherwise the feet to the nearest 10.
void vsd_altitude_text(double feet, bool descent, int32_t transition_level, int32_t transition_altitude, char* out,
                       size_t size);
// NM flown until the target speed is reached at the present acceleration; false when there is no such point
// ahead: a steady speed (below 0.01 ft/s2, where the time would divide by nothing), a distance behind the
// aircraft, or numbers that are not finite.
bool vsd_speed_target_nm(double airspeed, double target, double accel_ft_s2, double ground_speed, double* nm);
// Whether a point at that distance and bearing (degrees right of the track) lies inside the corridor: right of
// the line from 1 NM left of the aircraft along the track minus max(bank, 0), left of the one from 1 NM right
// along the track minus min(bank, 0), not behind the aircraft, and nearer than span_nm.
bool vsd_in_corridor(double distance_nm, double relative_bearing, double bank, double span_nm);
// A waypoint's constraint text by kind (1 at or below the first altitude, 2 at or above the second, 3 between,
// 4 at, 5 the first with "S"), each altitude by vsd_altitude_text; empty for any other kind.
void vsd_constraint_text(int32_t kind, double first, double second, bool descent, int32_t transition_level,
                         int32_t transition_altitude, char* out, size_t size);
