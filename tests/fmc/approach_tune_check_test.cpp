/*
 * Tests the comparison of the tuned NAV frequency, receiver mode and MCP course with the selected
 * approach, which posts RW/APP TUNE DISAGREE or RW/APP CRS ERROR. The fixture builds a state in
 * which everything agrees, so the message seen follows from the inputs a test has changed.
 * approach_tune_check makes the first check, and approach_tune_check_step then looks again at a
 * message already standing. The inputs are globals, so they have to be set before the call.
 */
#include <cstring>

#include "advisory_fixture.h"
#include "fmc/core/mcp_course_records.h"
#include "controls/mcp/efis_panel.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/radios/nav_panel_records.h"
#include "displays/nd/nd_inputs.h"
#include "fmc/core/approach_tune_check.h"
#include "fmc/route/dep_arr.h"
#include "navdb/procedures.h"

namespace {

class TuneCheck : public AdvisoryTest {
public:
    ProcedureLeg approach{};

protected:

    void SetUp() override {
        AdvisoryTest::SetUp();
        g_tok_on_ground.value.n = 0.0;
        std::strcpy(approach.name, "I16R");
        // The list entry points into the fixture object itself, so TearDown must null it before
        // that object is destroyed.
        g_selected_procedures[8][0] = &approach;
        std::strcpy(g_approach_freq_text, "110.30");
        g_approach_course = 163;
        // The frequency is held one decimal digit per hex digit without the leading 1: 110.30 is
        // 0x1030, and 0x1090 is 110.90.
        NAV1_ActiveFreq = NAV2_ActiveFreq = 0x1030;
        NAV_1_Actice_Freq_Type = NAV_2_Actice_Freq_Type = kNavIls;
        g_mcp_course_1 = g_mcp_course_2 = 163;
        VHF_NAV_Switch_Status = 1;
        g_ap_cmd_a = 1;
        g_ap_cmd_b = 0;
        g_tune_disagree_shown = g_crs_error_shown = 0;
    }
    void TearDown() override {
        g_selected_procedures[8][0] = nullptr;
        g_approach_freq_text[0] = '\0';
        g_ap_cmd_a = g_ap_cmd_b = 0;
        VHF_NAV_Switch_Status = 1;
        NAV_1_Actice_Freq_Type = NAV_2_Actice_Freq_Type = kNavVor;
        std::strcpy(g_gls_channel[0], "21172");
        AdvisoryTest::TearDown();
    }
};

TEST_F(TuneCheck, TheCasesOfTheCheck) {
    struct Case {
        const char* what;
        void (*arrange)(TuneCheck*);
        bool tune, course;
    } cases[] = {
        {"agreeing", [](TuneCheck*) {}, false, false},
        {"NAV 1 mistuned", [](TuneCheck*) { NAV1_ActiveFreq = 0x1090; }, true, false},
        {"NAV 2 mistuned, only AP A", [](TuneCheck*) { NAV2_ActiveFreq = 0x1090; }, false, false},
        {"switch at BOTH ON 2: AP A uses NAV 2", [](TuneCheck*) {
             VHF_NAV_Switch_Status = 2;
             NAV2_ActiveFreq = 0x1090;
         }, true, false},
        {"GLS mode on an ILS", [](TuneCheck*) { NAV_1_Actice_Freq_Type = kNavGls; }, true, false},
        {"course off", [](TuneCheck*) { g_mcp_course_1 = 160; }, false, true},
        {"no course", [](TuneCheck*) {
             // The same 3 degree difference raises the course error in the row above; with 65535
             // as the approach course there is nothing to compare.
             g_mcp_course_1 = 160;
             g_approach_course = 65535;
         }, false, false},
        {"neither autopilot", [](TuneCheck*) {
             g_ap_cmd_a = 0;
             NAV1_ActiveFreq = 0x1090;
         }, false, false},
        {"RNAV approach", [](TuneCheck* t) {
             std::strcpy(t->approach.name, "R16R");
             NAV1_ActiveFreq = 0x1090;
         }, false, false},
    };
    for (const Case& c : cases) {
        // Run again for each row, because the rows change globals and the approach name, and
        // TearDown comes only after the last one.
        SetUp();
        c.arrange(this);
        approach_tune_check();
        EXPECT_EQ(shown("RW/APP TUNE DISAGREE", 0), c.tune) << c.what;
        EXPECT_EQ(shown("RW/APP CRS ERROR", 0), c.course) << c.what;
    }
}

TEST_F(TuneCheck, OnTheGroundAShownMessageLeaves) {
    NAV1_ActiveFreq = 0x1090;
    g_mcp_course_1 = 160;
    approach_tune_check();
    ASSERT_TRUE(shown("RW/APP TUNE DISAGREE", 0));
    ASSERT_TRUE(shown("RW/APP CRS ERROR", 0));
    // Frequency and course are still wrong here, so only being on the ground can remove the
    // messages.
    g_tok_on_ground.value.n = 1.0;
    g_afds_pitch_armed = PitchMode::kApp;
    approach_tune_check_step();
    EXPECT_TRUE(messages(0, 0).empty());
    EXPECT_TRUE(messages(1, 0).empty());
    EXPECT_EQ(g_tune_disagree_shown, 0);
}

TEST_F(TuneCheck, TheStepRunsOnlyWhileAMessageStandsInAnApproachMode) {
    NAV1_ActiveFreq = 0x1090;
    g_afds_pitch_armed = PitchMode::kApp;
    approach_tune_check_step();
    EXPECT_TRUE(messages(0, 0).empty()) << "first posted from the APP button";
    approach_tune_check();
    NAV1_ActiveFreq = 0x1030;
    g_afds_pitch_armed = PitchMode::kNone;
    approach_tune_check_step();
    EXPECT_TRUE(shown("RW/APP TUNE DISAGREE", 0)) << "no approach mode: not checked";
    // Pitch is still kNone, so the roll mode alone is enough to let the step run and drop the
    // outdated message.
    g_afds_roll_mode = kRollAppLoc;
    approach_tune_check_step();
    EXPECT_FALSE(shown("RW/APP TUNE DISAGREE", 0));
}

}  // namespace
