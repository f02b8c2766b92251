// The Air_Systems, Autopilot, Anti_Ice and Communications sections on the real cockpit: ranges and fallbacks,
// the effects of a read, and the key events the simulator receives in their order.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "autoflight/autoflight.h"
#include "autoflight/mcp_records.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "controls/radios/acp_panel_records.h"
#include "controls/radios/rtp_panel_records.h"
#include "controls/state_sections/state_sections.h"
#include "controls/systems_panels/air_systems_panel_records.h"
#include "controls/systems_panels/anti_ice_panel_records.h"
#include "sim/module_context.h"
#include "sim/sim_state.h"
#include "sim/simconnect_link.h"
#include "sim/token_ids.h"
#include "state/state_files.h"
#include "support/controls_fixture.h"
#include "systems/ice_rain.h"

namespace air_comm_sections_test {

namespace {

namespace fs = std::filesystem;

using Events = std::vector<std::pair<uint32_t, uint32_t>>;

// The cases below show what each id carries: 66037 the speed in IAS mode, 66038 the speed in Mach
// mode, 66124 the altitude and 66042 the heading.
const std::vector<uint32_t> kMcpEvents = {66037, 66038, 66124, 66042};
// The cases expect 67361 for the active frequency of VHF1, 67363 for its standby and 67364 for the
// standby of VHF2. 67362 is expected nowhere, but listing it makes a stray one fail the
// comparison.
const std::vector<uint32_t> kComEvents = {67361, 67362, 67363, 67364};

class Sections : public ControlsTest {
protected:
    fs::path dir;
    // The base fixture comes first. The add-on directory is then pointed at a fresh temporary one,
    // so that loads read from there, and the link is opened before the sections start up.
    void SetUp() override {
        ControlsTest::SetUp();
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/jexa_sections_XXXXXX";
        dir = mkdtemp(tmpl);
        std::snprintf(g_addon_dir, kPathSize, "%s", dir.c_str());
        simconnect_open_link();
        state_sections_startup();
    }
    void TearDown() override { fs::remove_all(dir); }
    int32_t load(const std::string& text) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before load_state_file opens it.
        std::ofstream(dir / "s.Save", std::ios::binary) << text;
        // Events left from the set-up or an earlier case are dropped, so a comparison sees only
        // what this load sent.
        sim.key_events.clear();
        return load_state_file("s", 0);
    }
    // The MCP windows' or the COM radios' events, in the order sent.
    Events events(const std::vector<uint32_t>& ids) const {
        // The outer loop runs over the recorded events and not over the ids, which keeps the order
        // of sending. Events with other ids are left out.
        Events out;
        for (const fake::KeyEvent& e : sim.key_events)
            for (uint32_t id : ids)
                if (e.id == id) out.emplace_back(e.id, e.value);
        return out;
    }
};

TEST_F(Sections, AutopilotWindowsAndTheirEvents) {
    // In Mach mode the event carries a tenth of the window value, 780 giving 78; in IAS mode it
    // carries the value itself. Altitude and heading send an event only where they differ from the
    // simulator: 50000.9 is cut to 50000 and matches, while 359.9 is cut to 359 and differs from
    // 360. A value out of range becomes 100, but a missing key takes its default, 10000 for the
    // altitude and 0 for the heading.
    struct Case {
        const char* lines;
        double sim_altitude, sim_heading;
        uint8_t ias_mach;
        int32_t speed, altitude, heading;
        Events events;
    } cases[] = {
        {"IAS_MACH=0\r\nIASMACH_Window=780\r\n", 10000, 0, 0, 780, 10000, 0, {{66038, 78}}},
        {"IASMACH_Window=780\r\n", 10000, 0, 1, 780, 10000, 0, {{66037, 780}}},   // no upper limit
        {"IAS_MACH=5\r\nIASMACH_Window=-3\r\n", 10000, 0, 1, 100, 10000, 0, {{66037, 100}}},
        // The simulator's own values are truncated before they are compared.
        {"Altitude_Window_Display=50000\r\nHeading_Window=360\r\n", 50000.9, 359.9, 1, 100, 50000, 360,
         {{66037, 100}, {66042, 360}}},
        {"Altitude_Window_Display=50001\r\nHeading_Window=361\r\n", 0, 0, 1, 100, 100, 100,
         {{66037, 100}, {66124, 100}, {66042, 100}}},
        {"Altitude_Window_Display=-500\r\n", 12000, 0, 1, 100, 100, 0, {{66037, 100}, {66124, 100}}},
        // No section: the defaults, with the speed event always and the others where the simulator differs.
        {nullptr, 5000, 90, 1, 100, 10000, 0, {{66037, 100}, {66124, 10000}, {66042, 0}}},
    };
    for (const Case& c : cases) {
        const std::string name = c.lines ? c.lines : "(no section)";
        set_token(kTokApAltitude, c.sim_altitude);
        set_token(kTokApHeading, c.sim_heading);
        // No case expects -1, so the check below passes only if the load wrote the target altitude
        // along with the window.
        g_target_altitude = -1;
        ASSERT_EQ(load(c.lines ? std::string("[Autopilot]\r\n") + c.lines : "[General]\r\nTaxi_Light_Switch_Status=0\r\n"), 1);
        EXPECT_EQ(g_mcp_ias_mach, c.ias_mach) << name;
        EXPECT_EQ(g_mcp_speed, c.speed) << name;
        EXPECT_EQ(g_mcp_altitude, c.altitude) << name;
        EXPECT_EQ(g_target_altitude, c.altitude) << name;
        EXPECT_EQ(g_mcp_heading, c.heading) << name;
        EXPECT_EQ(events(kMcpEvents), c.events) << name;
    }
}

TEST_F(Sections, SwitchRangesAndTheirFallbacks) {
    // A value out of range and a missing key can lead to different results: a bank limit of 9
    // gives 3, but without the key the record gets 0. The same holds for text: RTP_2_AM_Enable=5
    // falls back to 1, while x gives 0. Some rows name a key other than the record they check, to
    // test the default of a key the section lacks. In the two-dimensional records the second index
    // is the number in the key less one.
    struct Case {
        const char* line;
        uint8_t* record;
        uint8_t expected;
    } cases[] = {
        {"[Autopilot]\r\nBank_Limit_Selector_Status=9", &Bank_Limit_Selector_Status, 3},
        {"[Autopilot]\r\nIAS_MACH=0", &Bank_Limit_Selector_Status, 0},   // missing: the default, not the fallback
        {"[Air_Systems]\r\nTemperature_Selector_2_Status=8", &Temperature_Selector_Status[1], 4},
        {"[Air_Systems]\r\nTemperature_Selector_3_Status=7", &Temperature_Selector_Status[2], 7},
        {"[Air_Systems]\r\nPack_Switch_1_Status=-1", &Pack_Switch_1_Status, 1},
        {"[Air_Systems]\r\nHigh_Altitude_Landing_Switch_Status=5", &High_Altitude_Landing_Switch_Status, 5},
        {"[Air_Systems]\r\nAPU_Bleed_Air_Switch_Status=1", &Trim_Air_Switch_Status, 1},
        {"[Anti_Ice]\r\nProbe_Heat_Switch_2_Status=2", &Probe_Heat_Switch_2_Status, 1},
        {"[Anti_Ice]\r\nWindow_Heat_Switch_4_Status=1", &Window_Heat_Switch_Status[3], 1},
        {"[Communications]\r\nACP_Filter_Switch_3_Status=3", &ACP_Filter_Switch_Status[2], 1},
        {"[Communications]\r\nACP_RVC_SPKR_Switch_3_Status=9", &ACP_RVC_Switch_Status[15][2], 0},
        {"[Communications]\r\nACP_RVC_MKR_Switch_2_Status=5", &ACP_RVC_Switch_Status[12][1], 5},
        {"[Communications]\r\nACP_Transmitter_SAT2_Switch_1_Status=7", &ACP_Transmitter_Switch_Status[9][0], 0},
        {"[Communications]\r\nACP_Transmitter_PA_Switch_3_Status=6", &ACP_Transmitter_Switch_Status[7][2], 6},
        {"[Communications]\r\nRTP_2_AM_Enable=5", &RTP_AM_Enable[1], 1},
        {"[Communications]\r\nRTP_2_AM_Enable=x", &RTP_AM_Enable[1], 0},
    };
    // Each record is set to 77 first, which no case expects, so a load that left the record alone
    // would fail.
    for (const Case& c : cases) {
        *c.record = 77;
        ASSERT_EQ(load(std::string(c.line) + "\r\n"), 1) << c.line;
        EXPECT_EQ(*c.record, c.expected) << c.line;
    }
}

TEST_F(Sections, AntiIceValvesStandAtTheirEndAndAWiperAtOneSweeps) {
    // 40 is neither end of a valve's travel and 7 is no fresh cycle count, so the checks can tell
    // a written value from an untouched one.
    g_wing_ai_valve_pos[0] = g_wing_ai_valve_pos[1] = 40;
    g_eng_anti_ice_valve_pos[0] = g_eng_anti_ice_valve_pos[1] = 40;
    g_wiper_cycles[0] = g_wiper_cycles[1] = 7;
    ASSERT_EQ(load("[Anti_Ice]\r\nWing_AntiIce_Switch_Status=1\r\nEng_2_AntiIce_Switch_Status=1\r\n"
                   "Wiper_L_Switch_Status=1\r\nWiper_R_Switch_Status=2\r\n"),
              1);
    EXPECT_EQ(Wing_AntiIce_Switch_Status, 1);
    // The single wing switch sets both wing valves. The engine valves follow their own switches,
    // so engine 1, whose key is missing, closes while engine 2 opens.
    EXPECT_EQ(g_wing_ai_valve_pos[0], 100);
    EXPECT_EQ(g_wing_ai_valve_pos[1], 100);
    EXPECT_EQ(Eng_1_AntiIce_Switch_Status, 0);
    EXPECT_EQ(g_eng_anti_ice_valve_pos[0], 0);
    EXPECT_EQ(Eng_2_AntiIce_Switch_Status, 1);
    EXPECT_EQ(g_eng_anti_ice_valve_pos[1], 100);
    EXPECT_EQ(Wiper_L_Switch_Status, 1);
    EXPECT_EQ(g_wiper_cycles[0], 0);
    EXPECT_EQ(Wiper_R_Switch_Status, 2);
    // Position 2 leaves the cycle count alone; only the left wiper, loaded at position 1, has its
    // count set back to 0.
    EXPECT_EQ(g_wiper_cycles[1], 7);
    // Out of range: off, the valves closed.
    ASSERT_EQ(load("[Anti_Ice]\r\nWing_AntiIce_Switch_Status=2\r\nWiper_L_Switch_Status=4\r\n"), 1);
    EXPECT_EQ(Wing_AntiIce_Switch_Status, 0);
    EXPECT_EQ(g_wing_ai_valve_pos[1], 0);
    EXPECT_EQ(Wiper_L_Switch_Status, 0);
}

TEST_F(Sections, ComFrequenciesTakeTheWritersFormToTheNearestHertz) {
    // Index 0 is VHF1 and index 1 is VHF2. An accepted text changes one frequency and sends its
    // value in hertz, 121.500 becoming 121500000; a rejected one sends nothing and leaves the four
    // starting values. In 136.975//x the part from the slashes on does not count, so seven
    // characters remain.
    struct Case {
        const char* line;
        Events events;
        double active0, standby0, active1, standby1;
    } cases[] = {
        {"VHF1_ActiveFreq=121.5", {}, 118.0, 119.0, 120.0, 121.0},      // not the writer's seven characters
        {"VHF1_ActiveFreq=121.500", {{67361, 121500000}}, 121.5, 119.0, 120.0, 121.0},
        {"VHF2_StandbyFreq=128.200", {{67364, 128200000}}, 118.0, 119.0, 120.0, 128.2},   // not 128199999
        {"VHF1_StandbyFreq=136.975//x", {{67363, 136975000}}, 118.0, 136.975, 120.0, 121.0},
        {"VHF2_ActiveFreq=9999.99", {}, 118.0, 119.0, 120.0, 121.0},    // beyond 32 bits of hertz
        {"VHF2_ActiveFreq=-18.000", {}, 118.0, 119.0, 120.0, 121.0},    // no frequency is negative
        {"VHF1_StandbyFreq=", {}, 118.0, 119.0, 120.0, 121.0},
    };
    for (const Case& c : cases) {
        // The records outlive a load, so without this reset a frequency accepted in one case would
        // show up in the next.
        g_com_active_mhz[0] = 118.0;
        g_com_standby_mhz[0] = 119.0;
        g_com_active_mhz[1] = 120.0;
        g_com_standby_mhz[1] = 121.0;
        ASSERT_EQ(load(std::string("[Communications]\r\n") + c.line + "\r\n"), 1) << c.line;
        EXPECT_EQ(events(kComEvents), c.events) << c.line;
        EXPECT_DOUBLE_EQ(g_com_active_mhz[0], c.active0) << c.line;
        EXPECT_DOUBLE_EQ(g_com_standby_mhz[0], c.standby0) << c.line;
        EXPECT_DOUBLE_EQ(g_com_active_mhz[1], c.active1) << c.line;
        EXPECT_DOUBLE_EQ(g_com_standby_mhz[1], c.standby1) << c.line;
    }
}

TEST_F(Sections, RadioTextsAndSelectionsKeepWhatABadValueWouldSpoil) {
    // These two texts stand in the records beforehand, to show that a text of the wrong length
    // leaves the old one. 2.850 is one character short of the HF form, and 1234567890 is three too
    // long for VHF3.
    const std::u16string hf(u"01.234"), vhf3(u"118.000");
    std::copy(hf.begin(), hf.end() + 1, HF_FREQ_Active[0]);
    std::copy(vhf3.begin(), vhf3.end() + 1, VHF3_StandbyFreq);
    ASSERT_EQ(load("[Communications]\r\nHF1_FREQ_Active=2.850\r\nHF2_FREQ_Standby=02.850\r\n"
                   "VHF3_ActiveFreq=abcdefg\r\nVHF3_StandbyFreq=1234567890\r\n"
                   "RTP_1_RadioSelect=7\r\nRTP_2_RadioSelect=-1\r\nRTP_3_RadioSelect=4\r\n"),
              1);
    EXPECT_EQ(std::u16string(HF_FREQ_Active[0]), u"01.234");
    EXPECT_EQ(std::u16string(HF_FREQ_Standby[1]), u"02.850");
    EXPECT_EQ(std::u16string(VHF3_ActiveFreq), u"abcdefg");   // any seven characters
    EXPECT_EQ(std::u16string(VHF3_StandbyFreq), u"118.000");
    // The fallback depends on the panel: 7 on the first gives 0 and -1 on the second gives 1, the
    // panel's own index. 4 is within the range and is kept.
    EXPECT_EQ(RTP_RadioSelect[0], 0);
    EXPECT_EQ(RTP_RadioSelect[1], 1);
    EXPECT_EQ(RTP_RadioSelect[2], 4);
    // A missing section: every key at its default except the frequencies and the texts, which stay.
    ACP_AltNorm_Switch_Status[1] = 0;
    // The switches get values other than their defaults, so the checks after the load prove that a
    // missing section resets them.
    ACP_RVC_Switch_Status[0][0] = 3;
    RTP_AM_Enable[2] = 1;
    // This equals the default altitude window, so the load has no altitude event to send and the
    // list below holds the speed event alone.
    set_token(kTokApAltitude, 10000);
    ASSERT_EQ(load("[General]\r\nTaxi_Light_Switch_Status=0\r\n"), 1);
    EXPECT_EQ(ACP_AltNorm_Switch_Status[1], 1);
    EXPECT_EQ(ACP_RVC_Switch_Status[0][0], 0);
    EXPECT_EQ(RTP_AM_Enable[2], 0);
    // The third panel leaves the 4 loaded before and returns to its default, which is again its
    // own index.
    EXPECT_EQ(RTP_RadioSelect[2], 2);
    EXPECT_EQ(std::u16string(VHF3_ActiveFreq), u"abcdefg");
    EXPECT_EQ(events(kMcpEvents), (Events{{66037, 100}}));
    EXPECT_EQ(events(kComEvents), Events{});   // no radio is tuned
}

}  // namespace

}  // namespace air_comm_sections_test
