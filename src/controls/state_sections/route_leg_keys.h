// One route leg as keys of a state file: a leg section of its own ("RTE1.0"), or the route's FROM leg as the
// Pre_ keys of the route's header section, with the text forms of its speed and altitude constraints.
#pragma once
#include <cstddef>
#include <cstdint>

#include "base/geodesy.h"
#include "fmc/route/route_list.h"

struct IniNode;

// Ten significant digits, the point kept after a whole number ("-200."), as every decimal of a leg is written.
void leg_decimal_text(double value, char* out, size_t size);

// "250", "250A", "0.78B"; "0" without a constraint unless `always` (the FROM leg's form, written whatever the
// present flag and kind say).
void leg_speed_text(const FlightPlanLeg& leg, bool always, char* out, size_t size);
// The value steps shared by both readers: below 1 a Mach number (0.40..0.82), else knots (100..340) rounded;
// anything else clears the constraint.
void leg_speed_value(double value, FlightPlanLeg* leg);
// A leg's "Speed": a value above 0 is a constraint, a last "A" or "B" its kind.
void leg_speed_parse(const char* text, FlightPlanLeg* leg);

// "-1000", "9000B", "5000A", "5000A9000B", "12000", "11000S". The FROM leg writes a kind 0 as the plain below
// altitude.
void leg_altitude_text(const FlightPlanLeg& leg, bool from_leg, char* out, size_t size);
struct AltitudeParse {
    AltitudeConstraint kind;
    int32_t below;   // alt1
    int32_t above;   // alt2
};
// `kind` is what the constraint key gave; letters in the text decide over it, and a plain number with no kind
// yet is "at". A plain -1000 is no constraint.
AltitudeParse leg_altitude_parse(const char* text, AltitudeConstraint kind);

// The navaid a leg recommends, by ident (1 to 4 characters from a capital letter) or by frequency text ("113.4"
// matches "113.40"): the nearest to `near` of those that match; false without a match.
bool leg_navaid_find(const char* text, const LatLon& near, LatLon* out);

// Adds the leg's keys to the document under `section`.
IniNode* leg_write(IniNode* doc, const char* section, const FlightPlanLeg& leg);
// Reads the section into `leg` (initialised here; any hold record it held is freed first). `route` 0 or 1 is
// the list the leg's shown name must be unique in; `previous` is the list's last leg, or null.
void leg_read(IniNode* doc, const char* section, int32_t route, const FlightPlanLeg* previous, FlightPlanLeg* leg);

// The FROM leg's Pre_ keys in the route's header section.
IniNode* from_leg_write(IniNode* doc, const char* section, const FlightPlanLeg& leg);
// `origin` and `runway` are the route's departure airport and runway: a FROM leg within 0.01 NM of that
// runway's threshold is put on it, with the runway's heading.
void from_leg_read(IniNode* doc, const char* section, int32_t route, const char* origin, const char* runway,
                   FlightPlanLeg* leg);
