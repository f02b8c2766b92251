// The text forms of a route leg's speed and altitude constraints, both ways, and the recommended navaid found
// from its text.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "controls/state_sections/route_leg_keys.h"
#include "fmc/route/route_legs.h"
#include "navdb/nav_tables.h"

namespace route_leg_forms_test {
namespace {

// The braces zero the whole leg before leg_init sets its starting values. Each table case takes a
// new leg, so nothing parsed in one case can carry into the next.
FlightPlanLeg fresh() {
    FlightPlanLeg leg{};
    leg_init(&leg, true);
    return leg;
}

// The text is built in a local buffer and returned as a std::string copy, so callers never hold a
// pointer into the buffer. With always set, the speed is written even when the present flag is 0.
std::string speed_text(const FlightPlanLeg& leg, bool always = false) {
    char t[64];
    leg_speed_text(leg, always, t, sizeof t);
    return t;
}

// Each text is parsed into a leg and then written back from the leg's fields, not from the text.
// "0.78A" gives no knots: speed_kt is -1, speed_in_knots 0 and speed_mach 0.78. A refused text
// such as "90" still changes the leg: the kind becomes kNone, speed and Mach become 0, and the
// knots flag is 1.
TEST(RouteLegForms, SpeedTextsReadAsConstraintsAndWriteBack) {
    const struct {
        const char* text;
        uint8_t present, knots;
        SpeedConstraint kind;
        int32_t speed;
        double mach;
        const char* written;
    } cases[] = {
        {"250B", 1, 1, SpeedConstraint::kAtOrBelow, 250, -1, "250B"},
        {"250A", 1, 1, SpeedConstraint::kAtOrAbove, 250, -1, "250A"},
        {"250", 1, 1, SpeedConstraint::kAt, 250, -1, "250"},
        {"0.78A", 1, 0, SpeedConstraint::kAtOrAbove, -1, 0.78, "0.78A"},
        {"0.82", 1, 0, SpeedConstraint::kAt, -1, 0.82, "0.82"},
        {"340.4", 1, 1, SpeedConstraint::kAt, 340, -1, "340"},   // rounded to the knot
        {"340.5", 0, 1, SpeedConstraint::kNone, 0, 0, "0"},     // 341 is beyond the range
        {"0.30", 0, 1, SpeedConstraint::kNone, 0, 0, "0"},
        {"90", 0, 1, SpeedConstraint::kNone, 0, 0, "0"},
        {"0", 0, 1, SpeedConstraint::kNone, 0, 0, "0"},
        {"-250", 0, 1, SpeedConstraint::kNone, 0, 0, "0"},
        {"99999999999999999999999", 0, 1, SpeedConstraint::kNone, 0, 0, "0"},   // saturates, then out of range
    };
    // The order matters: the parse fills the fields, the checks read them, and speed_text comes
    // last because it depends on them. That is why "340.4" returns as "340".
    for (const auto& c : cases) {
        FlightPlanLeg leg = fresh();
        leg_speed_parse(c.text, &leg);
        EXPECT_EQ(leg.speed_constraint, c.present) << c.text;
        EXPECT_EQ(leg.speed_in_knots, c.knots) << c.text;
        EXPECT_EQ(leg.speed_kind, c.kind) << c.text;
        EXPECT_EQ(leg.speed_kt, c.speed) << c.text;
        EXPECT_DOUBLE_EQ(leg.speed_mach, c.mach) << c.text;
        EXPECT_EQ(speed_text(leg), c.written) << c.text;
    }
}

// An untouched leg writes "0" as an ordinary leg but "-1" as a FROM leg, because the forced form
// shows the stored speed itself.
TEST(RouteLegForms, TheFromLegsSpeedIsWrittenWhateverItsFlags) {
    FlightPlanLeg leg = fresh();
    EXPECT_EQ(speed_text(leg), "0");
    EXPECT_EQ(speed_text(leg, true), "-1");
    // Only the speed and its kind are set; speed_constraint stays 0. The same leg therefore writes
    // "0" normally and "230B" when forced, which keeps a FROM leg's speed from being lost for want
    // of the flag.
    leg.speed_kt = 230;
    leg.speed_kind = SpeedConstraint::kAtOrBelow;
    EXPECT_EQ(speed_text(leg), "0");   // not present
    EXPECT_EQ(speed_text(leg, true), "230B");
}

// -1000 stands for no altitude. A plain number or one with B or S lands in below, one with A in
// above, and a text with both becomes a window whichever half comes first: "9000B5000A" gives
// below 9000 and above 5000. A plain "12000" reads as kAt even when the given kind is kNone.
TEST(RouteLegForms, AltitudeTextsReadInEitherOrder) {
    const struct {
        const char* text;
        AltitudeConstraint given, kind;
        int32_t below, above;
    } cases[] = {
        {"-1000", AltitudeConstraint::kAt, AltitudeConstraint::kNone, -1000, -1000},
        {"12000", AltitudeConstraint::kAt, AltitudeConstraint::kAt, 12000, -1000},
        {"12000", AltitudeConstraint::kNone, AltitudeConstraint::kAt, 12000, -1000},
        {"5000A", AltitudeConstraint::kAt, AltitudeConstraint::kAtOrAbove, -1000, 5000},
        {"9000B", AltitudeConstraint::kAt, AltitudeConstraint::kAtOrBelow, 9000, -1000},
        {"5000A9000B", AltitudeConstraint::kAt, AltitudeConstraint::kWindow, 9000, 5000},
        {"9000B5000A", AltitudeConstraint::kAt, AltitudeConstraint::kWindow, 9000, 5000},
        {"11000S", AltitudeConstraint::kAt, AltitudeConstraint::kS, 11000, -1000},
        {"-500", AltitudeConstraint::kAt, AltitudeConstraint::kAt, -500, -1000},
        {"FL1x2", AltitudeConstraint::kAt, AltitudeConstraint::kAt, 12, -1000},   // letters between are skipped
        {"999999999999999", AltitudeConstraint::kAt, AltitudeConstraint::kAt, INT_MAX, -1000},
    };
    for (const auto& c : cases) {
        // The result comes back by value and no leg is involved, so the caller decides which
        // fields to fill. "FL1x2" gives 12, the digits joined and not scaled to hundreds of feet.
        const AltitudeParse a = leg_altitude_parse(c.text, c.given);
        EXPECT_EQ(a.kind, c.kind) << c.text;
        EXPECT_EQ(a.below, c.below) << c.text;
        EXPECT_EQ(a.above, c.above) << c.text;
    }
}

// The two forms differ only for kNone: a leg writes "-1000" and loses its 8000, while a FROM leg
// writes the plain "8000". A kind outside the known ones writes "-1000" in both.
TEST(RouteLegForms, AltitudeConstraintsWriteTheirKindsText) {
    const struct {
        AltitudeConstraint kind;
        int32_t alt1, alt2;
        const char* leg_text;
        const char* from_text;
    } cases[] = {
        {AltitudeConstraint::kNone, 8000, -1000, "-1000", "8000"},
        {AltitudeConstraint::kAtOrBelow, 9000, -1000, "9000B", "9000B"},
        {AltitudeConstraint::kAtOrAbove, -1000, 5000, "5000A", "5000A"},
        {AltitudeConstraint::kWindow, 9000, 5000, "5000A9000B", "5000A9000B"},
        {AltitudeConstraint::kWindow, 5000, 9000, "5000A9000B", "5000A9000B"},   // put in order
        {AltitudeConstraint::kAt, 12000, -1000, "12000", "12000"},
        {AltitudeConstraint::kS, 11000, -1000, "11000S", "11000S"},
        {static_cast<AltitudeConstraint>(9), 11000, -1000, "-1000", "-1000"},
    };
    for (const auto& c : cases) {
        FlightPlanLeg leg = fresh();
        // The fields are set directly and not through the parser, so a reversed window and the
        // unknown kind 9 can be reached.
        leg.alt_kind = c.kind;
        leg.alt1 = c.alt1;
        leg.alt2 = c.alt2;
        char t[64];
        leg_altitude_text(leg, false, t, sizeof t);
        EXPECT_STREQ(t, c.leg_text);
        leg_altitude_text(leg, true, t, sizeof t);
        EXPECT_STREQ(t, c.from_text);
        // For the window stored as 5000 and 9000 the text is put in order, but alt1 must still be
        // 5000, so the ordering may not be done in the leg.
        EXPECT_EQ(leg.alt1, c.alt1);   // writing leaves the leg as it was
    }
}

// The ten digits are significant digits, counted from the first: -122.309417724609 keeps three
// before the point and seven after it. Trailing zeros go but the point stays, as in "-200.", and a
// small value takes a three-digit exponent.
TEST(RouteLegForms, DecimalsKeepTenDigitsAndTheirPoint) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{-200.0, "-200."}, {47.46380615, "47.46380615"}, {0.78, "0.78"}, {-122.309417724609, "-122.3094177"},
                 {0.0, "0."}, {1.5e-7, "1.5e-007"}};
    for (const auto& c : cases) {
        char t[64];
        leg_decimal_text(c.value, t, sizeof t);
        EXPECT_STREQ(t, c.text);
    }
}

TEST(RouteLegForms, NavaidTextsFindTheNearestMatch) {
    // The helper overwrites three fields of a table row in place and leaves the count alone, so
    // the count must be set after the rows are filled.
    const auto navaid = [](int i, const char* ident, const char* freq, LatLon at) {
        NavaidRecord& n = g_navaids[i];
        std::strcpy(n.ident, ident);
        std::strcpy(n.freq, freq);
        n.position = at;
    };
    // The distant SEA takes the first row on purpose: a search that stopped at its first match
    // would return it and fail the "SEA" and "116.8" cases.
    navaid(0, "SEA", "116.80", {10.0, 10.0});
    navaid(1, "SEA", "116.80", {47.4, -122.3});
    navaid(2, "OLM", "113.40", {46.9, -122.9});
    navaid(3, "LW", "108.20", {46.3, -117.0});
    g_navaid_count = 4;
    const LatLon seattle{47.45, -122.31};
    const struct {
        const char* text;
        bool found;
        LatLon at;
    } cases[] = {
        {"SEA", true, {47.4, -122.3}},   // the nearer of the two
        {"113.4", true, {46.9, -122.9}},
        {"113.40", true, {46.9, -122.9}},
        {"116.8", true, {47.4, -122.3}},
        {"LW", true, {46.3, -117.0}},
        {"sea", false, {}},              // not an ident; no frequency "sea.00"
        {"1134", false, {}},
        {"113.400", false, {}},          // seven characters match nothing
        {"", false, {}},
    };
    for (const auto& c : cases) {
        // A new unset position for each case keeps the last answer from passing as this one. It is
        // checked only when a match is expected.
        LatLon at = kUnsetPosition;
        EXPECT_EQ(leg_navaid_find(c.text, seattle, &at), c.found) << c.text;
        if (c.found) {
            EXPECT_DOUBLE_EQ(at.lat, c.at.lat) << c.text;
            EXPECT_DOUBLE_EQ(at.lon, c.at.lon) << c.text;
        }
    }
}

}  // namespace
}  // namespace route_leg_forms_test
