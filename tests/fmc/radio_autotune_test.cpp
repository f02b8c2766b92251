/*
 * Checks how the FMC tunes the NAV and ADF receivers by itself, from the route's navaid or by a
 * search for the nearest usable VOR. Each test sets up receiver modes, route legs and nearby
 * stations, calls radio_autotune_update once per simulated frame and reads the key events sent.
 * The mode, timers, request and tune kind of each receiver are globals that carry over from frame
 * to frame, so the order of the calls matters. The text parsers for frequencies and approach names
 * are checked on their own.
 */
#include <cstring>

#include "advisory_fixture.h"
#include "cdu/keys/nav_options.h"
#include "controls/radios/nav_panel.h"
#include "controls/radios/nav_panel_records.h"
#include "fmc/core/radio_autotune.h"
#include "cdu/pages/page_entries.h"
#include "sim/key_event_ids.h"
#include "systems/nav_radios.h"
#include "systems/nd_nearby.h"
#include "systems/radio_panel_power.h"

namespace {

class RadioAutotune : public AdvisoryTest {
protected:
    void SetUp() override {
        AdvisoryTest::SetUp();
        g_options.AutoRadioTuning = 1;
        for (int32_t n = 0; n < 2; ++n) {
            // The common start is two working receivers, tuned by hand and receiving a station. A
            // test changes just the condition it is about.
            g_nav_autotune_state[n] = NavTuneMode::kManual;
            g_nav_manual_timer[n] = 270;
            g_nav_retune_timer[n] = 4320;
            g_nav_retune_request[n] = 0;
            g_nav_tune_kind[n] = 1;
            g_nav_tuning_changed[n] = 0;
            g_vor_status[n] = 3;
            g_mmr_state[n] = MmrState::kOperating;
            g_nav_panel_unpowered[n] = 0;
        }
        // Frequencies are in BCD without the leading 1, so 0x1080 is 110.80 MHz.
        NAV1_ActiveFreq = NAV2_ActiveFreq = 0x1080;
        set_token(kTokNav1Signal, 1.0);
        set_token(kTokNav2Signal, 1.0);
    }
    FlightPlanLeg* navaid_leg(const char* freq) {
        FlightPlanLeg* leg = add(0, "AAA", 47.0, -122.0);
        // A DME arc is flown on a navaid, so the frequency text of such a leg is enough to make
        // the route ask for tuning.
        leg->leg_type = LegClass::kDmeArc;
        std::snprintf(leg->frequence, sizeof leg->frequence, "%s", freq);
        return leg;
    }
    std::vector<std::pair<uint32_t, uint32_t>> events() const {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const fake::KeyEvent& e : sim.key_events) out.emplace_back(e.id, e.value);
        return out;
    }
};

TEST_F(RadioAutotune, RouteNavaidTunesTheAutoReceiverOnce) {
    navaid_leg("115.80");
    g_nav_autotune_state[0] = NavTuneMode::kAuto;
    radio_autotune_update();
    using E = std::vector<std::pair<uint32_t, uint32_t>>;
    EXPECT_EQ(events(), (E{{65708u, 0x1580u}}));
    EXPECT_EQ(g_nav_tune_kind[0], 2);
    EXPECT_EQ(g_nav_tuning_echo[0], 1) << "the key event is not taken for a hand tuning";
    // A second frame must send nothing more, or the receiver would be tuned anew in every frame.
    radio_autotune_update();
    EXPECT_EQ(events().size(), 1u) << "tuned already";
}

// The text is read as a number, so 115.8 and 115.80 give the same code. Below 108.00, above
// 117.95, or with any stray character the result is -1.
TEST_F(RadioAutotune, FrequencyTextsReadByValue) {
    struct Case {
        const char* text;
        int32_t bcd;
    } cases[] = {
        {"115.80", 0x1580}, {"115.8", 0x1580}, {"108.00", 0x0800}, {"117.95", 0x1795},
        {"118.00", -1},     {"107.95", -1},    {"11A.80", -1},     {"", -1}, {"115.80X", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(nav_frequency_bcd(c.text), c.bcd) << c.text;
}

// The upper four digits hold the whole kilohertz and the lower four the fraction: 350.5 becomes
// 0350 and 5000, hence 0x03505000. Fewer than three whole digits, too many digits or a letter give
// -1.
TEST_F(RadioAutotune, AdfTextsPackTheirDigitPlaces) {
    struct Case {
        const char* text;
        int64_t bcd;
    } cases[] = {
        {"350", 0x03500000}, {"1350", 0x13500000}, {"350.5", 0x03505000}, {"350.25", 0x03502500},
        {"1350.5", 0x13505000}, {"", -1}, {"35", -1}, {"3A0", -1}, {"350.x", -1}, {"1234567", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(adf_frequency_bcd(c.text), c.bcd) << c.text;
}

TEST_F(RadioAutotune, AdfNavaidGoesToTheAdfAndAnEmptyTextNowhere) {
    FlightPlanLeg* leg = navaid_leg("350.5");
    g_nav_autotune_state[0] = NavTuneMode::kAuto;
    radio_autotune_update();
    using E = std::vector<std::pair<uint32_t, uint32_t>>;
    EXPECT_EQ(events(), (E{{66479u, 0x03505000u}}));
    sim.key_events.clear();
    // The same leg now names its navaid through a condition with a radial instead of an arc. With
    // its frequency text emptied there is nothing to tune.
    leg->leg_type = LegClass::kFix;
    leg->condition_point = 1;
    leg->condition = LabelKind::kNavaid;
    leg->radial = 90;
    leg->frequence[0] = '\0';
    radio_autotune_update();
    EXPECT_TRUE(events().empty());
}

// The name must begin with a landing aid's letter or prefix and go on with a two-digit runway, so
// I25R passes and I2R does not. V and R approaches have no such aid.
TEST_F(RadioAutotune, LandingAidApproachNames) {
    struct Case {
        const char* name;
        bool aid;
    } cases[] = {{"I25R", true}, {"ILS25", true}, {"G16C", true}, {"LOC34", true}, {"B07", true},
                 {"R25R", false}, {"V16", false}, {"I2R", false}, {"IL", false}, {"", false}};
    for (const Case& c : cases) EXPECT_EQ(landing_aid_approach(c.name), c.aid) << c.name;
}

TEST_F(RadioAutotune, HandTunedReceiversAreLeftAloneUntil270FramesWithoutAStation) {
    navaid_leg("115.80");
    radio_autotune_update();
    EXPECT_TRUE(events().empty()) << "both receivers tuned by hand";
    set_token(kTokNav1Signal, 0.0);
    // The count runs only while the signal is gone. After 269 frames the receiver is still in
    // manual mode, and the 270th hands it back to the FMC.
    for (int i = 0; i < 269; ++i) radio_autotune_update();
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(g_nav_autotune_state[0], NavTuneMode::kManual);
    radio_autotune_update();
    EXPECT_EQ(g_nav_autotune_state[0], NavTuneMode::kAuto);
    EXPECT_EQ(g_nav_autotune_state[1], NavTuneMode::kManual) << "NAV 2 still receives its station";
    // One more frame is allowed for the tuning itself; the check is that the first event goes to
    // NAV 1.
    radio_autotune_update();
    ASSERT_FALSE(events().empty());
    EXPECT_EQ(events()[0].first, 65708u);
}

TEST_F(RadioAutotune, HandTuningLeavesAutoMode) {
    g_nav_autotune_state[1] = NavTuneMode::kAuto;
    // The flag reports a tuning by hand. The update takes the receiver out of automatic mode and
    // clears the flag, so that one tuning counts once.
    g_nav_tuning_changed[1] = 1;
    radio_autotune_update();
    EXPECT_EQ(g_nav_autotune_state[1], NavTuneMode::kManual);
    EXPECT_EQ(g_nav_tuning_changed[1], 0);
}

TEST_F(RadioAutotune, NothingWithoutTheOptionOrBeforeFrame11) {
    navaid_leg("115.80");
    g_nav_autotune_state[0] = NavTuneMode::kAuto;
    // The two blocks are tried one at a time: first the option is off, then it is on but the frame
    // count is still 10. The receiver is in automatic mode with a navaid to tune, so either block
    // alone must hold it back.
    g_options.AutoRadioTuning = 0;
    radio_autotune_update();
    g_options.AutoRadioTuning = 1;
    g_frame_count = 10;
    radio_autotune_update();
    EXPECT_TRUE(events().empty());
}

// The nearest VOR that is neither inhibited, nor on a localizer frequency, nor on either receiver already.
TEST_F(RadioAutotune, RetuneToTheNearestUsableVor) {
    struct Station {
        const char* ident;
        const char* freq;
        // The first three stations are nearer than SEA, and each is ruled out for a different
        // reason. FAR is usable but farther away, so SEA must win.
        double lat;
    } stations[] = {
        {"LOC", "109.30", 47.01},   // a localizer frequency
        {"INH", "112.00", 47.02},   // inhibited on NAV OPTIONS
        {"TWO", "116.20", 47.03},   // NAV 2 has it
        {"SEA", "116.80", 47.20},
        {"FAR", "113.40", 47.50},
    };
    g_nd_far_navaids.count = 0;
    for (const Station& st : stations) {
        NavaidRecord& r = g_nd_far_navaids.entries[g_nd_far_navaids.count++];
        r = NavaidRecord{};
        std::strcpy(r.ident, st.ident);
        std::strcpy(r.type, "VOR");
        std::strcpy(r.freq, st.freq);
        r.position = LatLon{st.lat, -122.0};
    }
    std::strcpy(g_nav_inhibit_idents[2], "INH");
    // An inhibited station is held by name and position together, in the same slot of both tables.
    g_nav_inhibit_position[2] = {47.02, -122.0};
    // This is 116.20 MHz, the frequency of the station TWO.
    NAV2_ActiveFreq = 0x1620;
    g_nav_autotune_state[0] = NavTuneMode::kAuto;
    g_nav_retune_request[0] = 1;
    set_token(kTokNav1GsFlag, 0.0);
    set_token(kTokNav1Code, 0.0);
    using E = std::vector<std::pair<uint32_t, uint32_t>>;
    // The search follows a frequency the FMC set itself; a receiver still on its own VOR is left alone.
    radio_autotune_update();
    EXPECT_TRUE(events().empty());
    // The request stays pending, so the search can still run once its conditions are met.
    EXPECT_EQ(g_nav_retune_request[0], 1);
    // Kind 2 marks a frequency set by the FMC, which makes the receiver open to the search.
    g_nav_tune_kind[0] = 2;
    radio_autotune_update();
    EXPECT_EQ(events(), (E{{65708u, 0x1680u}}));
    EXPECT_EQ(g_nav_retune_request[0], 0);
    sim.key_events.clear();
    // An inhibit names one station: a namesake elsewhere is tuned.
    g_nav_inhibit_position[2] = {48.0, -122.0};
    g_nav_retune_request[0] = 1;
    radio_autotune_update();
    EXPECT_EQ(events(), (E{{65708u, 0x1200u}}));
    sim.key_events.clear();
    // Both VOR and DME updating inhibited on NAV OPTIONS: no VOR is sought; either one alone still allows it.
    struct Switches {
        uint8_t vor, dme;
        bool tunes;
    } switches[] = {{1, 1, false}, {1, 0, true}, {0, 1, true}};
    for (const Switches& sw : switches) {
        g_vor_update_flag = sw.vor;
        g_dme_update_flag = sw.dme;
        // Each round begins on 110.80 with a new request, as a successful search has changed the
        // first and used up the second.
        NAV1_ActiveFreq = 0x1080;
        g_nav_retune_request[0] = 1;
        radio_autotune_update();
        EXPECT_EQ(events().size(), sw.tunes ? 1u : 0u) << int(sw.vor) << int(sw.dme);
        EXPECT_EQ(g_nav_retune_request[0], sw.tunes ? 0 : 1);
        sim.key_events.clear();
    }
    g_vor_update_flag = g_dme_update_flag = 0;
    g_nav_retune_request[0] = 1;
    // The request is due, but in the approach pitch mode the receiver must not be retuned.
    g_afds_pitch_mode = PitchMode::kApp;
    radio_autotune_update();
    EXPECT_TRUE(events().empty()) << "not on the approach";
    g_afds_pitch_mode = PitchMode::kNone;
    // A receiver held on the route's navaid keeps it: the due search finds nothing to replace it with.
    navaid_leg("115.80");
    // The receiver is already on the leg's 115.80, so neither the route tuning nor the search has
    // anything to send.
    NAV1_ActiveFreq = 0x1580;
    g_nav_retune_request[0] = 1;
    radio_autotune_update();
    EXPECT_TRUE(events().empty()) << "held on the route's navaid";
    EXPECT_EQ(g_nav_retune_request[0], 1);
    g_afds_pitch_mode = PitchMode::kApp;
    // The station list and the inhibit entry are global, so they are emptied for the tests that
    // follow.
    g_nd_far_navaids.count = 0;
    g_nav_inhibit_idents[2][0] = '\0';
    g_nav_inhibit_position[2] = kUnsetPosition;
}

// A receiver that cannot take a frequency (no power, failed, its control panel dead) goes back to the dead
// frequency at once: the FMC sends it nothing, and tunes it as soon as it works again.
TEST_F(RadioAutotune, AReceiverThatCannotTakeAFrequencyIsNotTuned) {
    // NAV 1 stays tuned by hand with a good signal, so any event here would have to come from NAV
    // 2. Each row breaks one condition and leaves the others in order.
    navaid_leg("115.80");
    struct Case {
        const char* what;
        int32_t vor_status;
        MmrState mmr_state;
        uint8_t panel_unpowered;
    } cases[] = {
        {"VOR receiver unpowered", 1, MmrState::kOperating, 0},
        {"VOR receiver failed", 0, MmrState::kOperating, 0},
        {"MMR unpowered", 3, MmrState::kNoPower, 0},
        {"control panel dead", 3, MmrState::kOperating, 1},
    };
    for (const Case& c : cases) {
        g_nav_autotune_state[1] = NavTuneMode::kAuto;
        g_nav_tune_kind[1] = 1;
        g_vor_status[1] = c.vor_status;
        g_mmr_state[1] = c.mmr_state;
        g_nav_panel_unpowered[1] = c.panel_unpowered;
        radio_autotune_update();
        EXPECT_TRUE(events().empty()) << c.what;
        // The kind must stay at 1 too. If it changed to 2, the receiver would count as tuned
        // although it was sent nothing.
        EXPECT_EQ(g_nav_tune_kind[1], 1) << c.what;
    }
    g_vor_status[1] = 3;
    g_mmr_state[1] = MmrState::kOperating;
    g_nav_panel_unpowered[1] = 0;
    // With everything working again the next frame tunes the receiver, without a new request. NAV
    // 2 has its own key event, one above that of NAV 1.
    radio_autotune_update();
    using E = std::vector<std::pair<uint32_t, uint32_t>>;
    EXPECT_EQ(events(), (E{{65709u, 0x1580u}}));
}

}  // namespace
