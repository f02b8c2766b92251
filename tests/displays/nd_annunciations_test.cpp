// The ND's left column, TCAS and terrain states, the alert texts and the centre messages; and the two pictures
// compared with their fixtures.
#include "nd_fixture.h"
#include "systems/lever_records.h"
#include "autoflight/mcp_records.h"

#include "controls/radios/nav_panel_records.h"
#include "fmc/core/fmc_steps.h"
#include "fmc/route/route_rnp.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"
#include "systems/system_steps.h"

namespace {

using namespace nd_test;

const DrawRecord* text_at_x(const std::vector<DrawRecord>& rs, const std::string& s, float x) {
    for (const DrawRecord& r : rs)
        if (r.op == "text" && r.text == s && std::fabs(r.points[0].x - x) < 0.3f) return &r;
    return nullptr;
}

TEST_F(Nd, ColumnMovesWithTheVsdAndTheLayout) {
    EFIS_1_ND_ARPT = 1;
    g_terrain_fail = 1;   // TERR FAIL stands on the lower line
    struct Case {
        NdMode mode;
        uint8_t vsd, centred;
        float arpt_y, terr_y;
    } cases[] = {{NdMode::kMap, 0, 0, 380, 225},
                 {NdMode::kMap, 1, 0, 230, 175},
                 {NdMode::kMap, 0, 1, 320, 165},
                 {NdMode::kPlan, 0, 0, 320, 225}};
    for (const Case& c : cases) {
        g_nd_mode[0] = c.mode;
        EFIS_1_VSD = c.vsd;
        EFIS_1_full_compass_rose = c.centred;
        auto rs = nd(4);
        EXPECT_TRUE(has_text_at(rs, "ARPT", 8, c.arpt_y)) << int(c.mode) << int(c.vsd) << int(c.centred);
        if (c.mode != NdMode::kPlan) {
            EXPECT_TRUE(has_text_at(rs, "TERR FAIL", 8, c.terr_y)) << int(c.vsd) << int(c.centred);
        }
    }
    g_terrain_fail = 0;
}

TEST_F(Nd, TcasStates) {
    struct Case {
        TcasMode mode;
        uint8_t tfc, xpdr;
        int32_t test_timer;
        IrsState irs;
        const char *line1, *line2;   // "" none
        bool pattern;
    };
    constexpr IrsState kNav = IrsState::kNavigating, kAtt = IrsState::kAttitude;
    using enum TcasMode;
    const Case cases[] = {
        {kStandby, 1, 1, -1, kNav, "TCAS", "OFF", false},   // standby with TFC
        {kStandby, 0, 1, -1, kNav, "", "", false},          // standby, TFC off, transponder on
        {kTaRa, 0, 0, -1, kNav, "TCAS", "OFF", false},      // transponder in standby
        {kTaOnly, 1, 1, -1, kNav, "TFC", "TA ONLY", false},
        {kTaRa, 1, 1, 100, kNav, "TCAS TEST", "", true},
        {kTaRa, 1, 1, 100, kAtt, "TCAS TEST", "", false},   // no map: no pattern
        {kTaRa, 1, 1, -1, kAtt, "TCAS", "FAIL", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << int(c.tfc) << int(c.xpdr) << " " << c.test_timer << " "
                                        << int(c.irs));
        g_tcas_mode = c.mode;
        EFIS_1_TFC = c.tfc;
        Transponder_Reply_Selector_Status = c.xpdr;
        g_tcas_test_timer = c.test_timer;
        g_irs_state[0] = c.irs;
        auto rs = nd(4);
        for (const char* s : {"TCAS", "OFF", "TFC", "TA ONLY", "TCAS TEST", "FAIL"}) {
            const bool want = std::string(s) == c.line1 || std::string(s) == c.line2;
            EXPECT_EQ(text_at_x(rs, s, 8) != nullptr, want) << s;
        }
        EXPECT_EQ(has_text(rs, "+02"), c.pattern);
    }
}

TEST_F(Nd, GpwsSelfTestSequence) {
    g_gpws_test_long_timer = 300;
    struct Case {
        int32_t phase;
        const char* text;
        int32_t entry;
        float x;
    } cases[] = {{500000, "TERR FAIL", kPalAmber, 8},  {1500000, "TERRAIN", kPalRed, 695},
                 {1750000, "TERRAIN", kPalAmber, 695}, {1900000, "OBSTACLE", kPalRed, 695},
                 {2400000, "TERR TEST", kPalCyan, 7}};
    for (const Case& c : cases) {
        g_gpws_test_cursor = c.phase;
        auto rs = nd(4);
        const DrawRecord* r = text_at_x(rs, c.text, c.x);
        ASSERT_NE(r, nullptr) << c.phase;
        EXPECT_EQ(r->argb, colour(c.entry)) << c.phase;
        EXPECT_EQ(has_text(rs, "TERR TEST"), c.phase == 2400000) << c.phase;
    }
    g_gpws_test_long_timer = -1;
    g_gpws_alert_code = 6;
    g_gpws_obstacle_alert = 1;
    const auto rs = nd(4);
    ASSERT_NE(text_at_x(rs, "OBSTACLE", 695), nullptr);
    EXPECT_EQ(text_at_x(rs, "OBSTACLE", 695)->argb, colour(kPalAmber));
    g_gpws_obstacle_alert = 0;
}

TEST_F(Nd, TerrainPeaksRoundAndColourAgainstTheAltitude) {
    g_efis_terr[0] = 1;
    g_adiru[0].altitude_valid = 1;
    g_adiru[0].altitude = 5000;
    struct Case {
        double peak;
        const char* text;
        int32_t entry;
    } cases[] = {{1249.9, "012", kPalGreen}, {1250.1, "013", kPalGreen}, {6999, "070", kPalAmber},
                 {7000, "070", kPalRed},     {4600, "046", kPalAmber},   {3999, "040", kPalGreen}};
    for (const Case& c : cases) {
        g_terrain_highest[0] = c.peak;
        g_terrain_lowest[0] = 60000;   // beyond five digits: not shown
        auto rs = nd(4);
        EXPECT_TRUE(has_text_at(rs, "TERR", 7, 411));
        const DrawRecord* r = text_at_x(rs, c.text, 7);
        ASSERT_NE(r, nullptr) << c.peak;
        EXPECT_NEAR(r->points[0].y, 425, 0.01);
        EXPECT_EQ(r->argb, colour(c.entry)) << c.peak;
        EXPECT_EQ(text_at_x(rs, "600", 7), nullptr);
    }
    g_gear_lever = 1;   // the green band then reaches 250 ft below the aircraft
    g_terrain_highest[0] = 4600;
    auto rs = nd(4);
    EXPECT_EQ(text_at_x(rs, "046", 7)->argb, colour(kPalGreen));
    g_gear_lever = 0;
    g_efis_terr[0] = 0;
    g_adiru[0].altitude_valid = 0;
}

// The transponder's reply selector, the GPWS TERR INHIBIT switch and the gear lever reach the ND through the
// cockpit controls that move them, each case from the state the one before it left.
TEST_F(Nd, CockpitControlsReachTheAnnunciations) {
    g_efis_terr[0] = 1;
    g_adiru[0].altitude_valid = 1;
    g_adiru[0].altitude = 5000;
    g_terrain_highest[0] = 4600;   // amber within 500 ft below the aircraft, green with the gear down
    g_terrain_lowest[0] = 60000;
    struct Case {
        const char* name;
        void (*act)();
        bool tcas_off, terr_inhibit;
        int32_t peak;   // the peak's colour entry; -1 not shown
    } cases[] = {
        {"as set", [] {}, false, false, kPalAmber},
        {"reply selector to standby", [] { ctl_xpdr_reply_dec(0); }, true, false, kPalAmber},
        {"reply selector back", [] { ctl_xpdr_reply_inc(0); }, false, false, kPalAmber},
        {"TERR INHIBIT guard opened", [] { ctl_gpws_terr_inhibit_toggle(0); }, false, false, kPalAmber},
        {"TERR INHIBIT", [] { ctl_gpws_terr_inhibit_toggle(0); }, false, true, -1},
        {"TERR NORMAL again", [] { ctl_gpws_terr_inhibit_toggle(0); }, false, false, kPalAmber},
        {"gear lever down", [] { ctl_gear_lever_toggle(0); }, false, false, kPalGreen},
        {"gear lever up", [] { ctl_gear_lever_toggle(0); }, false, false, kPalAmber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        auto rs = nd(4);
        EXPECT_EQ(text_at_x(rs, "TCAS", 8) != nullptr && text_at_x(rs, "OFF", 8) != nullptr, c.tcas_off);
        EXPECT_EQ(has_text(rs, "TERR INHIBIT"), c.terr_inhibit);
        const DrawRecord* peak = text_at_x(rs, "046", 7);
        ASSERT_EQ(peak != nullptr, c.peak >= 0);
        if (peak) {
            EXPECT_EQ(peak->argb, colour(c.peak));
        }
    }
}

TEST_F(Nd, CentreMessagePriority) {
    // A localizer frequency on NAV 1 with the captain's ND in VOR mode disagrees once the navigation step has
    // seen it for 90 updates.
    g_nd_mode[0] = NdMode::kVor;
    NAV_1_Actice_Freq_Type = kNavIls;
    token_record(kTokNav1Frequency)->value.n = 0x1030;
    for (int i = 0; i < 90; ++i) update_nd_nearby_airports();
    EXPECT_FALSE(has_text(nd(4), "EFIS MODE/NAV FREQ DISAGREE"));
    update_nd_nearby_airports();
    EXPECT_TRUE(has_text_at(nd(4), "EFIS MODE/NAV FREQ DISAGREE", 350, 220));
    g_fmc_msg.rnp_alert = 1;
    auto rs = nd(4);
    EXPECT_TRUE(has_text_at(rs, "UNABLE REQD NAV PERF-RNP", 350, 220));
    EXPECT_FALSE(has_text(rs, "EFIS MODE/NAV FREQ DISAGREE"));
    g_nd_mode[0] = NdMode::kMap;   // the disagreement belongs to APP and VOR
    g_fmc_msg.rnp_alert = 0;
    EXPECT_FALSE(has_text(nd(4), "EFIS MODE/NAV FREQ DISAGREE"));
}

// The FMC raises UNABLE REQD NAV PERF-RNP once the ANP has stayed above the RNP for the alert's delay in the
// air; the ND centres it while the FMC keeps the message and drops it with the message.
TEST_F(Nd, TheFmcsRnpAlertIsCentredWhileTheFmcKeepsIt) {
    g_nd_mode[0] = NdMode::kVor;
    g_on_ground[0] = g_on_ground[1] = 0;
    g_rnp = 1.0;
    g_rnp_alert_timer = -1;
    const struct {
        double anp;
        bool shown;
    } cases[] = {{0.5, false}, {1.5, true}, {0.9, false}};
    for (const auto& c : cases) {
        g_anp = c.anp;
        fmc_messages_update();
        EXPECT_EQ(has_text_at(nd(4), "UNABLE REQD NAV PERF-RNP", 350, 220), c.shown) << c.anp;
    }
}

TEST_F(Nd, RunwayAwarenessAndFmcSource) {
    g_short_runway_alert_2 = 1;
    auto rs = nd(4);
    EXPECT_TRUE(has_text_at(rs, "SHORT RUNWAY", 350, 262.5f));
    EXPECT_TRUE(has_text_at(rs, "FMC L", 250, 508));
    g_on_taxiway_alert = 1;
    FMC_Switch_Status = 0;   // units 0 and 1 take the right FMC only at BOTH ON R
    rs = nd(4);
    EXPECT_TRUE(has_text(rs, "ON TAXIWAY"));
    EXPECT_FALSE(has_text(rs, "SHORT RUNWAY"));
    EXPECT_TRUE(has_text(rs, "FMC L"));
    FMC_Switch_Status = 2;
    EXPECT_TRUE(has_text(nd(4), "FMC R"));
    FMC_Switch_Status = 1;
    g_on_taxiway_alert = g_short_runway_alert_2 = 0;
}

}  // namespace

namespace {

using namespace nd_test;

// A whole MAP picture at 357 over a terrain picture pair half swept, and an approach picture with its ILS
// and a VOR pointer.
class NdPicture : public Nd {
protected:
    void TearDown() override {
        release_terrain_surfaces();
        Nd::TearDown();
    }
};

TEST_F(NdPicture, MapWithTerrain) {
    make_terrain_surfaces(dc);
    // Bands of the terrain colours, the newer picture (buffer 0) one band further on.
    for (int b = 0; b < 2; ++b)
        for (int y = 0; y < 525; y += 35)
            gfx::fill_rect(g_terrain_layer_dc[0][b].dc, 0, y, 700, 35, colour(15 + (y / 35 + 1 - b) % 5));
    DisplayUnit& u = g_display_units[0];
    u.terrain_picture_stamp[0] = 2;
    u.terrain_picture_stamp[1] = 1;
    u.terrain_layer_angle = 20;
    u.terrain_layer_dir = 0;
    g_adiru[0].altitude_valid = 1;
    g_efis_terr[0] = 1;
    g_wind_shown = 1;
    g_mcp_heading = 20;
    EFIS_1_ND_ARPT = 1;
    g_efis_vor_adf_l[0] = 0;
    drawing::set_token(kTokNav1Frequency, 0x1680);
    nd(4);
    EXPECT_TRUE(golden::matches(dc, "nd_map_terrain", golden::Tolerance{16, 400}));
}

TEST_F(NdPicture, ApproachWithIlsAndVorPointer) {
    g_nd_mode[0] = NdMode::kApp;
    g_map_heading[0] = 163;
    g_loc_source[0] = g_gs_source[0] = 1;
    drawing::set_token(kTokNav1Frequency, 0x1090);
    drawing::set_token(kTokNav1Code, 0x81);
    drawing::set_token(kTokNav1Signal, 1);
    drawing::set_token(kTokNav1GsFlag, 1);
    drawing::set_token(kTokNav1Course, 163);
    drawing::set_token(kTokNav1Needle, -40);
    drawing::set_token(kTokNav1GsNeedle, 30);
    drawing::set_token(kTokDme1Distance, 8.7);
    set_ident(kTokNav1Ident, "ISEA");
    g_efis_vor_adf_r[0] = 0;
    drawing::set_token(kTokNav2Frequency, 0x1680);
    drawing::set_token(kTokNav2Signal, 1);
    drawing::set_token(kTokNav2Code, 0x01);
    drawing::set_token(kTokVor2Bearing, -20);   // the half-width ND shows pointers near the top only
    drawing::set_token(kTokDme2Distance, 14.2);
    set_ident(kTokNav2Ident, "SEA");
    nd(5);
    EXPECT_TRUE(golden::matches(dc, "nd_approach", golden::Tolerance{16, 400}));
}

}  // namespace
