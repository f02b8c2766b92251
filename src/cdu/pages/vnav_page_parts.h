// What the CLB, CRZ and DES pages share: the set copies they read, the speed target's highlight, the title
// pieces, the constraint walks over the shown route, the time and distance lines and the RTA status. All of
// it runs inside the CDU's locked composition, reads the route lists only there and writes no FMC data.
#pragma once
#include <cstddef>
#include <cstdint>

#include "base/geodesy.h"

struct FlightPlanLeg;
struct RouteMarker;

// The copy of a MOD group the pages read: 1 while the group is pending, else 0.
int32_t vnav_clb_set();
int32_t vnav_crz_set();
int32_t vnav_des_set();
// The cruise altitude of the copy in force for the performance pages (ft; 0 or less none).
int32_t vnav_cruise_alt();
// Gross weight, cost index and the active cruise altitude are all entered.
bool vnav_perf_complete();
// An active route whose list is not empty.
bool vnav_route_active();
// The list of the active route, its MOD copy while that is pending; null without an active route.
const FlightPlanLeg* vnav_shown_list();
// The aircraft's position, the simulator's own while the FMC has none.
LatLon vnav_aircraft_position();
int32_t vnav_reason();
double vnav_target();
// Gross weight in pounds for the airspeed conversions.
double vnav_weight_lb();

// The first constrained leg of the shown list while the legs stay in the walked phase, and the distance to
// it from the aircraft along the leg positions (capped at 999 NM); null when the phase ends first.
struct VnavConstraint {
    const FlightPlanLeg* leg;
    double distance_nm;
};
VnavConstraint vnav_next_constraint(bool descent);
// The predicted altitude's error against the leg's constraint (ft, positive high).
int32_t vnav_constraint_error(const FlightPlanLeg* leg);
// "AT %s" / "HOLD AT %s" on row 1 and the constraint text of row 2, right side.
void vnav_constraint_lines(int32_t cdu, const FlightPlanLeg* leg);
// A leg's altitude as the pages write it (flight levels on the descent side from the transition level).
void vnav_leg_altitude(const FlightPlanLeg* leg, int32_t altitude_ft, char* out, size_t size);

// "%02d%02d.%d" of now plus the time to go (hours, minutes, tenths of a minute).
void vnav_eta_text(int64_t time_to_go_s, char* out, size_t size);
// A marker's distance, taken nearer than 10 NM from the direct distance to it.
double vnav_marker_distance(const RouteMarker& m);
// The ETA ending at eta_end (or "----.-" without a time), small "Z", "/", the distance ending at column 21
// ("---" without one) and a small "NM" in columns 22 and 23.
void vnav_time_distance(int32_t cdu, int32_t row, int32_t eta_end, bool has_time, int64_t time_to_go_s,
                        double distance_nm);
// The RTA status of the set's copy: "EARLY" or "LATE" ending at word_end with the error ending at column 23,
// or "ON TIME" ending at column 23; nothing without an RTA waypoint on the active route. When at_column is
// not negative the status starts there instead and the time ends at column 10.
void vnav_rta_status(int32_t cdu, int32_t row, int32_t set, int32_t word_end, int32_t at_column = -1);

// The MCP line: the speed flown, a Mach as two digits, in magenta and "/MCP".
void vnav_mcp_line(int32_t cdu);
// The speed flown as a speed text: ".780" or "280".
void vnav_target_text(char* out, size_t size);
// A CAS-first pair at row 4 ("250/.780"): split with the flown half in magenta when highlight is 1 (CAS) or
// 2 (Mach), else whole in the colour.
void vnav_pair_cas_first(int32_t cdu, const char* cas, const char* mach, int32_t highlight, int32_t colour);
// A Mach-first pair (".780/280"), the Mach ending at column 3, "/" at 4 and the CAS from 5 when split.
void vnav_pair_mach_first(int32_t cdu, const char* mach, const char* cas, int32_t highlight_mach,
                          int32_t highlight_cas, int32_t highlight_slash, int32_t colour);
// "MOD" in reverse video, or "ACT" when the page is the phase flown, in columns 2 to 4.
void vnav_title_prefix(int32_t cdu, bool mod, bool flown);
// The title words of a CAS/Mach pair: the CAS form while the Mach lies above the CAS's Mach here.
bool vnav_pair_shows_cas(int32_t cas, double mach);
// " CRZ ALT" and the copy's cruise altitude (boxes when none) ending at column 4.
void vnav_cruise_alt_line(int32_t cdu, int32_t altitude_ft);
// Row 10 "ENG OUT>" / "ALL ENG>" and row 12 "ERASE>" / "RTA>".
void vnav_bottom_prompts(int32_t cdu, bool engine_out, bool mod);
// " SPD REST" and the climb restriction: the flap limit flown (reasons flaps_first..flaps_last), else the
// restriction, reverse video while mod and changed, magenta for the restriction reason.
void vnav_climb_restriction(int32_t cdu, int32_t flaps_first, int32_t flaps_last, int32_t restriction_reason,
                            bool mod, bool speed_unset_below_one);
// The CON N1 of the engine still running (percent; below 0 none).
double vnav_con_n1();
// The engine-out lines of CLB and CRZ CLB: the side prompts below a line of dashes, MAX ALT and CON N1.
void vnav_engine_out_sides(int32_t cdu);
// The wind line of rows 5 and 6 from the cruise copy's entered wind, else the sensed wind.
void vnav_wind_line(int32_t cdu, int32_t set);

// Sub-page renderers of group 4.
void vnav_page_clb(int32_t cdu);
void vnav_page_crz(int32_t cdu);
void vnav_page_crz_clb(int32_t cdu);
void vnav_page_crz_des(int32_t cdu);
void vnav_page_des(int32_t cdu);
void vnav_page_forecasts(int32_t cdu);
