// The Flight_Management section on the real cockpit: the radios tuned through key events from their texts, the
// IRS selectors stepped, the reference airport and its gate found, and the FMC entries with their default marks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "controls/radios/nav_panel_standby_records.h"
#include "controls/state_sections/state_sections.h"
#include "controls/systems_panels/irs_panel_records.h"
#include "fmc/core/crew_entry_records.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "navdb/nav_tables.h"
#include "sim/module_context.h"
#include "sim/simconnect_link.h"
#include "state/state_files.h"
#include "support/controls_fixture.h"
#include "support/navdb_test_util.h"

namespace flight_management_section_test {

namespace {

namespace fs = std::filesystem;

using Events = std::vector<std::pair<uint32_t, uint32_t>>;
const std::vector<uint32_t> kTuning = {65708, 65709, 66447, 66451, 65715, 66479, 66556};

class FlightManagement : public ControlsTest {
protected:
    fs::path dir;
    void SetUp() override {
        ControlsTest::SetUp();
        char tmpl[] = "/tmp/jexa_sections_XXXXXX";
        dir = mkdtemp(tmpl);
        std::snprintf(g_addon_dir, kPathSize, "%s", dir.c_str());
        simconnect_open_link();
        state_sections_startup();
    }
    void TearDown() override { fs::remove_all(dir); }
    int32_t load(const std::string& lines) {
        std::ofstream(dir / "s.Save", std::ios::binary) << "[Flight_Management]\r\n" << lines;
        sim.key_events.clear();
        return load_state_file("s", 0);
    }
    Events tuning() const {
        Events out;
        for (const fake::KeyEvent& e : sim.key_events)
            for (uint32_t id : kTuning)
                if (e.id == id) out.emplace_back(e.id, e.value);
        return out;
    }
};

TEST_F(FlightManagement, RadioTextsTuneThroughKeyEvents) {
    struct Case {
        const char* lines;
        Events events;
    } cases[] = {
        {"NAV1_ActiveFreq=113.45\r\n", {{65708, 0x1345}}},
        {"NAV2_ActiveFreq=113.5\r\n", {}},                  // five characters
        {"NAV1_ActiveFreq=11x.45\r\n", {}},                 // no digit where the BCD is taken
        {"Transponder_Code=2000\r\n", {{65715, 0x2000}}},
        {"Transponder_Code=200\r\n", {}},
        {"ADF_1_Freq=0350.5\r\n", {{66479, 0x3505u << 12}}},
        {"ADF_2_Freq=350.5\r\n", {}},
        {"NAV_1_Standby_Freq_ILS=109.90\r\nNAV_1_Standby_Freq_Type=1\r\n", {{66447, 0x0990}}},
        {"NAV_2_Standby_Freq_VOR=112.30\r\nNAV_2_Standby_Freq_Type=2\r\n", {{66451, 0x1230}}},
        {"NAV_1_Standby_Freq_Type=0\r\n", {}},              // a GLS channel tunes no frequency
    };
    for (const Case& c : cases) {
        ASSERT_EQ(load(c.lines), 1) << c.lines;
        EXPECT_EQ(tuning(), c.events) << c.lines;
    }
    EXPECT_STREQ(NAV_Standby_Freq_ILS[0], "109.90");
    ASSERT_EQ(load("NAV_2_Standby_Freq_ILS=1099\r\nNAV_1_Standby_ID_GLS=20001\r\n"), 1);
    EXPECT_STREQ(NAV_Standby_Freq_ILS[1], "109.90") << "only a text of the writer's length is taken";
    EXPECT_STREQ(NAV_Standby_ID_GLS[0], "20001");
}

TEST_F(FlightManagement, IrsSelectorsAreSteppedToTheirPosition) {
    struct Case {
        const char* lines;
        uint8_t irs1, irs2;
    } cases[] = {
        {"IRS_1_Mode_Switch_Status=0\r\nIRS_2_Mode_Switch_Status=3\r\n", 0, 3},
        {"IRS_1_Mode_Switch_Status=7\r\n", 2, 2},   // out of range and missing: NAV
    };
    for (const Case& c : cases) {
        IRS_Mode_Switch_Status[0] = IRS_Mode_Switch_Status[1] = 1;
        ASSERT_EQ(load(c.lines), 1) << c.lines;
        EXPECT_EQ(IRS_Mode_Switch_Status[0], c.irs1) << c.lines;
        EXPECT_EQ(IRS_Mode_Switch_Status[1], c.irs2) << c.lines;
    }
}

TEST_F(FlightManagement, ReferenceAirportAndGateFromTheSupplementFiles) {
    set_navdata_root(source_dir() + "/tests/fixtures/cdu");
    g_airports[0] = {0, "KSEA", {47.449, -122.309}};
    g_airport_count = 1;
    struct Case {
        const char* lines;
        const char* gate;
        double lat;
    } cases[] = {
        {"REF_AIRPORT=KSEA\r\nREF_AIRPORT_GATE=A1\r\n", "A1", 47.45},     // both files: the Supplemental one
        {"REF_AIRPORT=KSEA\r\nREF_AIRPORT_GATE=D4\r\n", "D4", 47.441},    // the Supplemental one unusable
        {"REF_AIRPORT=KSEA\r\nREF_AIRPORT_GATE=B2\r\n", "", -200.0},      // neither usable: the airport's none
        {"REF_AIRPORT=KSEA\r\nREF_AIRPORT_GATE=A1234\r\n", "", -200.0},   // longer than a gate ident
    };
    for (const Case& c : cases) {
        ASSERT_EQ(load(c.lines), 1) << c.lines;
        EXPECT_STREQ(g_ref_airport, "KSEA") << c.lines;
        EXPECT_DOUBLE_EQ(g_ref_airport_pos.lat, 47.449) << c.lines;
        EXPECT_STREQ(g_gate, c.gate) << c.lines;
        EXPECT_NEAR(g_gate_pos.lat, c.lat, 1e-9) << c.lines;
    }
    ASSERT_EQ(load("REF_AIRPORT=KXXX\r\n"), 1);
    EXPECT_STREQ(g_ref_airport, "KSEA") << "an airport the table lacks leaves the last one";
}

TEST_F(FlightManagement, FmcEntriesKeepOrStoreAsTheirRangesSay) {
    struct Case {
        const char* lines;
        double* number;
        int32_t* whole;
        double before, after;
    } cases[] = {
        {"CRZ_ALT=-1000\r\n", nullptr, &g_cruise_alt, 35000, 35000},
        {"CRZ_ALT=500\r\n", nullptr, &g_cruise_alt, 35000, -1000},
        {"CRZ_ALT=41000\r\n", nullptr, &g_cruise_alt, 35000, 41000},
        {"TO_FLAP=2\r\n", nullptr, &TO_FLAP, 5, 5},
        {"TO_FLAP=25\r\n", nullptr, &TO_FLAP, 5, 25},
        {"RUNWAY_HEADING=359\r\n", nullptr, &g_rw_heading, 10, 359},
        {"RUNWAY_HEADING=360\r\n", nullptr, &g_rw_heading, 10, 10},
        {"COST_INDEX=501\r\n", nullptr, &g_cost_index, 80, -1},
        {"CRZ_CG_default=0\r\nCRZ_CG=25.75\r\n", &g_cruise_cg, nullptr, 20.0, 25.75},   // a decimal
        {"CRZ_CG_default=1\r\nCRZ_CG=25.75\r\n", &g_cruise_cg, nullptr, 20.0, 20.0},    // the FMC's own
        {"CRZ_CG_default=0\r\nCRZ_CG=41\r\n", &g_cruise_cg, nullptr, 20.0, -1.0},
        {"CRZ_OAT_delta=12.5\r\n", &g_isa_dev, nullptr, 0.0, 12.5},
        {"CRZ_OAT_delta=45\r\n", &g_isa_dev, nullptr, 0.0, -1000.0},
        {"ZFW=30000\r\n", &g_zfw, nullptr, 40000.0, 40000.0},
        {"TakeOffCG=22.5\r\n", &g_takeoff_cg, nullptr, 10.0, 22.5},
    };
    for (const Case& c : cases) {
        if (c.number) *c.number = c.before;
        if (c.whole) *c.whole = static_cast<int32_t>(c.before);
        ASSERT_EQ(load(c.lines), 1) << c.lines;
        EXPECT_EQ(c.number ? *c.number : *c.whole, c.after) << c.lines;
    }
    // The cruise wind: a direction unset leaves no speed.
    ASSERT_EQ(load("CRZ_WindDir=-1\r\nCRZ_WindSPD=50\r\n"), 1);
    EXPECT_EQ(g_perf_cruise_wind_dir, -1);
    EXPECT_EQ(g_perf_cruise_wind_speed, -1);
    ASSERT_EQ(load("CRZ_WindDir=270\r\nCRZ_WindSPD=50\r\n"), 1);
    EXPECT_EQ(g_perf_cruise_wind_dir_mod, 270);
    EXPECT_EQ(g_perf_cruise_wind_speed_mod, 50);
    // The runway wind: a speed the file lacks unsets both.
    ASSERT_EQ(load("TO_WindDir=270\r\n"), 1);
    EXPECT_EQ(g_rw_wind_dir, -1);
    EXPECT_EQ(g_rw_wind_speed, -1);
}

TEST_F(FlightManagement, SpeedLimitsClearTheirMarkOnlyForAnotherValue) {
    struct Case {
        const char* line;
        uint8_t mark_before;
        double speed;
        uint8_t mark;
    } cases[] = {
        {"CLB_MIN_SPD_CAS=100", 0, 100.0, 0},   // the default keeps the mark as it was
        {"CLB_MIN_SPD_CAS=100", 1, 100.0, 1},
        {"CLB_MIN_SPD_CAS=250", 1, 250.0, 0},
        {"CLB_MIN_SPD_CAS=90", 1, 180.0, 1},    // outside the range: nothing changes
    };
    for (const Case& c : cases) {
        g_perf_limits_speeds.min_cas[0] = g_perf_limits_speeds_mod.min_cas[0] = 180.0;
        g_perf_limits_speeds.min_cas_mark[0] = c.mark_before;
        ASSERT_EQ(load(std::string(c.line) + "\r\n"), 1) << c.line;
        EXPECT_EQ(g_perf_limits_speeds.min_cas[0], c.speed) << c.line;
        EXPECT_EQ(g_perf_limits_speeds.min_cas_mark[0], c.mark) << c.line;
        EXPECT_EQ(g_perf_limits_speeds_mod.min_cas[0], c.speed) << c.line << ": the MOD copy alike";
    }
    ASSERT_EQ(load("DES_MAX_SPD_MACH=0.790\r\n"), 1);
    EXPECT_DOUBLE_EQ(g_perf_limits_speeds.max_mach[2], 0.79);
    EXPECT_EQ(g_perf_limits_speeds.max_mach_mark[2], 0);
}

}  // namespace

}  // namespace flight_management_section_test
