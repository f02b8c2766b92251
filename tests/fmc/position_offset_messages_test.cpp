// "VERIFY POSITION" against the POS INIT reference on the ground, and "END OF OFFSET" ahead of the offset's last
// leg, with the airborne clean-up of the reference positions.
#include <cstring>

#include "advisory_fixture.h"
#include "fmc/core/crew_entry_records.h"
#include "cdu/pages/page_entries.h"
#include "fmc/route/route_list.h"

namespace {

// Each test sets the reference, the IRS and the offset state, runs one pass of
// fmc_messages_update() and looks for the message on CDU 0. Messages persist between passes, so
// the order of the cases is part of what is tested.
class PositionOffsetMessages : public AdvisoryTest {
protected:
    void SetUp() override {
        AdvisoryTest::SetUp();
        g_ref_airport[0] = g_gate[0] = '\0';
        g_ref_airport_pos = g_gate_pos = kUnsetPosition;
        // Both units start navigating at the same place, so a case has to move only one of them to
        // create a difference.
        for (int32_t i = 0; i < 2; ++i) {
            g_irs_state[i] = IrsState::kNavigating;
            g_irs_position[i] = {47.45, -122.30};
        }
        for (double& o : g_route_offset) o = 0.0;
    }
    void TearDown() override {
        for (double& o : g_route_offset) o = 0.0;
        g_ref_airport[0] = g_gate[0] = '\0';
        AdvisoryTest::TearDown();
    }
    static void run() { fmc_messages_update(); }
    // An empty ident with a position of -200 means that this reference has not been entered.
    static void reference(const char* airport, LatLon airport_pos, const char* gate, LatLon gate_pos) {
        std::strcpy(g_ref_airport, airport);
        g_ref_airport_pos = airport_pos;
        std::strcpy(g_gate, gate);
        g_gate_pos = gate_pos;
    }
};

TEST_F(PositionOffsetMessages, VerifyPositionOnTheGroundFarFromTheReference) {
    g_on_ground[0] = g_on_ground[1] = 1;
    // All points share one longitude, so the distance is the latitude difference times 60: 0.07
    // degrees is 4.2 NM and 0.0666 is 3.996, just inside the limit of 4. One navigating unit
    // beyond it is enough. A gate takes precedence over the airport, and the false rows after true
    // ones also show that the message is withdrawn.
    struct Case {
        const char* airport;
        double airport_lat;
        const char* gate;
        double gate_lat;
        IrsState irs2_state;
        double irs2_lat;
        bool posted;
    };
    constexpr IrsState kNav = IrsState::kNavigating, kAligning = IrsState::kAligningWithPosition;
    const Case cases[] = {
        {"KSEA", 47.45, "", -200, kNav, 47.45, false},   // at the airport
        {"KSEA", 47.45, "", -200, kNav, 47.52, true},   // IRS 2 4.2 NM away
        {"KSEA", 47.45, "", -200, kAligning, 47.52, false},   // ... but not navigating
        {"KSEA", 47.45, "A2", 47.52, kNav, 47.52, true},   // the gate is the reference: IRS 1 4.2 NM from it
        {"", -200, "", -200, kNav, 47.90, false},   // no reference airport
        {"KSEA", 47.45, "", -200, kNav, 47.5166, false},   // 3.996 NM
    };
    for (const Case& c : cases) {
        reference(c.airport, {c.airport_lat, -122.30}, c.gate, {c.gate_lat, -122.30});
        g_irs_state[1] = c.irs2_state;
        g_irs_position[1] = {c.irs2_lat, -122.30};
        run();
        EXPECT_EQ(shown("VERIFY POSITION", 0), c.posted) << c.airport << " " << c.gate << " " << c.irs2_lat;
    }
    // The last row left no message, so it is raised again to give the airborne pass something to
    // remove.
    reference("KSEA", {47.45, -122.30}, "", {-200, -200});
    g_irs_position[1] = {47.52, -122.30};
    g_irs_state[1] = IrsState::kNavigating;
    run();
    ASSERT_TRUE(shown("VERIFY POSITION", 0));
    g_on_ground[0] = g_on_ground[1] = 0;
    run();
    EXPECT_FALSE(shown("VERIFY POSITION", 0)) << "airborne it goes";
    // The message pass only removes the message; the reference idents and positions are cleared by
    // this separate step once airborne.
    page_selection_upkeep();
    EXPECT_STREQ(g_ref_airport, "");
    EXPECT_FALSE(latlon_valid(&g_ref_airport_pos)) << "the reference position is cleared with its ident";
    EXPECT_FALSE(latlon_valid(&g_gate_pos));
}

TEST_F(PositionOffsetMessages, EndOfOffsetWithinTwoMinutesOfTheOffsetsLastLeg) {
    FlightPlanLeg* a = add(0, "AAA", 47.0, -122.0);
    FlightPlanLeg* b = add(0, "BBB", 47.5, -122.0);
    FlightPlanLeg* c = add(0, "CCC", 48.0, -122.0);
    a->offset_lat = 47.0, a->offset_lon = -121.9;
    b->offset_lat = 47.5, b->offset_lon = -121.9;
    // The offset ends at BBB, the last leg with an offset position. If CCC were taken instead, its
    // 30 seconds would post the message in the very first step.
    c->pred_time = 30;   // no offset position: not the offset's end
    g_route_offset[0] = 5.0;
    // The message appears below 120 s and goes above 150 s, so small changes in the prediction do
    // not make it flicker. That is why 140 keeps it after 119, while 130 does not bring it back
    // after 151.
    struct Step {
        int32_t pred_time;   // BBB's
        uint8_t ground;
        bool posted;
    } steps[] = {
        {200, 0, false}, {119, 0, true},  {140, 0, true},   // held between 119 and 150 s
        {151, 0, false}, {130, 0, false}, {100, 1, false},  // on the ground
        {100, 0, true},
    };
    for (const Step& s : steps) {
        b->pred_time = s.pred_time;
        g_on_ground[0] = g_on_ground[1] = s.ground;
        run();
        EXPECT_EQ(shown("END OF OFFSET", 0), s.posted) << s.pred_time << " " << int(s.ground);
    }
    // The message is still up from the last step. Deleting the offset removes it only while LNAV
    // is the roll mode, so both modes are tried in turn.
    g_route_offset[0] = 0.0;   // the offset deleted
    g_afds_roll_mode = 0;
    run();
    EXPECT_TRUE(shown("END OF OFFSET", 0)) << "outside LNAV it stands";
    g_afds_roll_mode = kRollLnav;
    run();
    EXPECT_FALSE(shown("END OF OFFSET", 0));
}

}  // namespace
