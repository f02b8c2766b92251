#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cdu/keys/pages/airport_supp.h"
#include "fmc/route/route_records.h"
#include "support/navdb_test_util.h"

namespace {

class AirportSupp : public ::testing::Test {
protected:
    void SetUp() override { set_navdata_root(source_dir() + "/tests/fixtures/cdu"); }
};

// One table over the fixture's files (see tests/fixtures/cdu/gen_navdata.py).
TEST_F(AirportSupp, AltitudesFollowTheLookupRule) {
    struct Case {
        const char *airport, *section;
        bool found;
        int32_t feet;
    } cases[] = {
        {"KSEA", "Transition_Altitude", true, 17000},   // both valid: Supplemental, its comment cut off
        {"KSEA", "Transition_Level", true, 6000},       // Supplemental 45000 is out of range
        {"KPDX", "Transition_Altitude", false, 0},      // "Altitude =123" is another key
        {"KPDX", "Transition_Level", false, 0},         // "unknown" is no number
        {"KBFI", "Transition_Altitude", false, 0},      // no file at all
        {"../KSEA", "Transition_Altitude", false, 0},   // no path from an ident
    };
    for (const Case& c : cases) {
        int32_t feet = -5;
        EXPECT_EQ(supp_altitude(c.airport, c.section, &feet), c.found) << c.airport << " " << c.section;
        EXPECT_EQ(feet, c.found ? c.feet : -5) << c.airport << " " << c.section;
    }
}

TEST_F(AirportSupp, ApplyingLeavesTheValueWithoutAValidOne) {
    g_transition_altitude = g_transition_level = 11000;
    supp_apply_transition_altitude("KPDX");
    supp_apply_transition_level("KPDX");
    EXPECT_EQ(g_transition_altitude, 11000);
    EXPECT_EQ(g_transition_level, 11000);
    supp_apply_transition_altitude("KSEA");
    supp_apply_transition_level("KSEA");
    EXPECT_EQ(g_transition_altitude, 17000);
    EXPECT_EQ(g_transition_level, 6000);
}

TEST_F(AirportSupp, GatesFollowTheLookupRule) {
    struct Case {
        const char* gate;
        SuppGate result;
        double lat, lon;
    } cases[] = {
        {"A1", kSuppGateFound, 47.45, -122.31},     // both files: the Supplemental one, its "a1" in "[GATE]"
        {"a1", kSuppGateFound, 47.45, -122.31},     // the name without regard to case
        {"B2", kSuppGateInvalid, 0, 0},             // latitude 95 in Permanent alone
        {"C3", kSuppGateMissing, 0, 0},             // latitude 95 in Supplemental alone
        {"D4", kSuppGateFound, 47.441, -122.301},   // Supplemental out of range, Permanent valid
        {"E5", kSuppGateFound, 47.443, -122.302},   // "//" ends the value
        {"F6", kSuppGateInvalid, 0, 0},             // no comma: no longitude
        {"G7", kSuppGateFound, 47.445, -122.301},   // a 300-character line keeps its first 254
        {"Z9", kSuppGateMissing, 0, 0},
    };
    for (const Case& c : cases) {
        LatLon p = kUnsetPosition;
        EXPECT_EQ(supp_gate("KSEA", c.gate, &p), c.result) << c.gate;
        if (c.result != kSuppGateFound) {
            EXPECT_EQ(p.lat, kUnsetCoord) << c.gate;
            continue;
        }
        EXPECT_NEAR(p.lat, c.lat, 1e-9) << c.gate;
        EXPECT_NEAR(p.lon, c.lon, 1e-9) << c.gate;
    }
    LatLon p = kUnsetPosition;
    EXPECT_EQ(supp_gate("KPDX", "A1", &p), kSuppGateMissing);
    EXPECT_EQ(supp_gate("KPDX", "P1", &p), kSuppGateFound) << "lines that end in LF alone";
    EXPECT_NEAR(p.lat, 45.589, 1e-9);
    EXPECT_EQ(supp_gate("", "A1", &p), kSuppGateMissing);
}

TEST(AirportSuppIdent, OnlyThreeOrFourLettersOrDigitsNameAFile) {
    for (const char* ok : {"KSEA", "SEA", "K0S9"}) EXPECT_TRUE(supp_ident_ok(ok)) << ok;
    for (const char* bad : {"", "KS", "KSEAX", "ksea", "K/EA", "..", "K.SE", "K SE"}) EXPECT_FALSE(supp_ident_ok(bad)) << bad;
}

}  // namespace
