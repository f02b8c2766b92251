// The Flight_Management section on the real cockpit: the radios tuned through key events from their texts, the
// IRS selectors stepped, the reference airport and its gate found, and the FMC entries with their default marks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "controls/radios/nav_panel_standby_records.h"
#include "controls/state_sections/state_sections.h"
#include "controls/systems_panels/irs_panel_records.h"
#include "cdu/keys/vnav_entries.h"
#include "fmc/core/fix_info_records.h"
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
// In the cases 65708 is the active frequency of NAV 1, 66447 and 66451 are the standby ones of NAV
// 1 and NAV 2, 65715 is the transponder and 66479 is ADF 1. 65709 and 66556 are expected nowhere;
// they are listed so that a rejected text which tuned after all would be noticed.
const std::vector<uint32_t> kTuning = {65708, 65709, 66447, 66451, 65715, 66479, 66556};

class FlightManagement : public ControlsTest {
protected:
    fs::path dir;
    // The directory must be set before a test loads or saves, because both go by g_addon_dir. The
    // link is opened before the sections start, so that their key events can be recorded.
    void SetUp() override {
        ControlsTest::SetUp();
        char tmpl[] = "/tmp/jexa_sections_XXXXXX";
        dir = mkdtemp(tmpl);
        std::snprintf(g_addon_dir, kPathSize, "%s", dir.c_str());
        simconnect_open_link();
        state_sections_startup();
    }
    void TearDown() override { fs::remove_all(dir); }
    int32_t load(const std::string& lines) { return load_file("[Flight_Management]\r\n" + lines); }
    // Takes a whole file with its section headers, which a text from saved() already has; load()
    // puts the one header in front of bare lines. Recorded events are cleared before the load, so
    // tuning() reports on this load alone.
    int32_t load_file(const std::string& text) {
        std::ofstream(dir / "s.Save", std::ios::binary) << text;
        sim.key_events.clear();
        return load_state_file("s", 0);
    }
    // Saves under another name than the loads use, so it never overwrites the file just loaded.
    // The text comes back byte for byte, with its line ends, and can be compared or loaded again.
    std::string saved() {
        EXPECT_TRUE(save_state_file("w", 0));
        std::ifstream f(dir / "w.Save", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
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
    // A NAV frequency is sent as four BCD digits without its leading 1: 113.45 becomes 0x1345 and
    // 109.90 becomes 0x0990. An ADF frequency keeps its digits and is shifted up by three, so
    // 0350.5 becomes 0x03505000. The standby type picks the text that is tuned: 1 the ILS one, 2
    // the VOR one, 0 none. A text of the wrong length sends no event.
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
    // This text came from an earlier case. The loads after it lacked the key and left the text as
    // it was.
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
        // Both selectors start at 1, so the cases need a step down to 0, one step up to 2 and two
        // steps up to 3.
        IRS_Mode_Switch_Status[0] = IRS_Mode_Switch_Status[1] = 1;
        ASSERT_EQ(load(c.lines), 1) << c.lines;
        EXPECT_EQ(IRS_Mode_Switch_Status[0], c.irs1) << c.lines;
        EXPECT_EQ(IRS_Mode_Switch_Status[1], c.irs2) << c.lines;
    }
}

TEST_F(FlightManagement, ReferenceAirportAndGateFromTheSupplementFiles) {
    set_navdata_root(source_dir() + "/tests/fixtures/cdu");
    // The airport table holds this single entry, so KSEA is found and KXXX below is not.
    g_airports[0] = {0, "KSEA", {47.449, -122.309}};
    g_airport_count = 1;
    // The latitude tells which file supplied the gate: 47.45 comes from the Supplemental one and
    // 47.441 from the other. -200 is no latitude on the globe and marks a gate position that is
    // not set; it goes with an empty gate text. The airport itself is found in all four cases,
    // whatever becomes of the gate.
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
    // The gates are not checked here, only that an unknown ident does not replace the airport
    // found before.
    ASSERT_EQ(load("REF_AIRPORT=KXXX\r\n"), 1);
    EXPECT_STREQ(g_ref_airport, "KSEA") << "an airport the table lacks leaves the last one";
}

TEST_F(FlightManagement, FmcEntriesKeepOrStoreAsTheirRangesSay) {
    // A bad value has one of two effects, depending on the key. It is ignored, as with a flap
    // setting of 2 or a zero fuel weight of 30000, or it unsets the entry, as with cost index 501,
    // which stores -1, and cruise altitude 500, which stores -1000. A cruise altitude of -1000 in
    // the file leaves the old entry. The before value differs from after wherever the load has to
    // write.
    struct Case {
        const char* lines;
        // Exactly one of the two pointers is set in each case, number for a decimal record and
        // whole for an integer one. The other is null and must not be read.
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
        {"ACCEL_HT_EO=800\r\n", &ACCEL_HT_EO, nullptr, 1500.0, 800.0},
        {"ACCEL_HT_EO=300\r\n", &ACCEL_HT_EO, nullptr, 1200.0, 1200.0},
    };
    for (const Case& c : cases) {
        if (c.number) *c.number = c.before;
        if (c.whole) *c.whole = static_cast<int32_t>(c.before);
        ASSERT_EQ(load(c.lines), 1) << c.lines;
        // The conditional turns the integer into a double, which is exact for these values, so a
        // plain comparison is enough.
        EXPECT_EQ(c.number ? *c.number : *c.whole, c.after) << c.lines;
    }
    // The cruise wind: a direction unset leaves no speed.
    ASSERT_EQ(load("CRZ_WindDir=-1\r\nCRZ_WindSPD=50\r\n"), 1);
    // A speed of 50 without a direction is not kept: both parts of the wind come back as -1.
    EXPECT_EQ(g_perf_cruise_wind_dir, -1);
    EXPECT_EQ(g_perf_cruise_wind_speed, -1);
    ASSERT_EQ(load("CRZ_WindDir=270\r\nCRZ_WindSPD=50\r\n"), 1);
    // The accepted wind is looked up in the MOD records, while the unset one above was checked in
    // the records without that suffix.
    EXPECT_EQ(g_perf_cruise_wind_dir_mod, 270);
    EXPECT_EQ(g_perf_cruise_wind_speed_mod, 50);
    // The engine-out acceleration height is the FMC's own again exactly when it is 1500 ft.
    for (const auto& [line, entered] :
         {std::pair{"ACCEL_HT_EO=800\r\n", 1}, {"ACCEL_HT_EO=1500\r\n", 0}, {"RESTORE_ALT=3000\r\n", 0}}) {
        // The mark starts at the opposite of what is expected, so each case passes only if the
        // load writes it. The last case lacks the key, and that clears the mark as well.
        g_takeoff_heights_entered[2] = 1 - entered;
        ASSERT_EQ(load(line), 1) << line;
        EXPECT_EQ(g_takeoff_heights_entered[2], entered) << line;
    }
    // The runway wind: a speed the file lacks unsets both.
    ASSERT_EQ(load("TO_WindDir=270\r\n"), 1);
    // The direction of 270 is valid on its own, yet it is not kept without a speed.
    EXPECT_EQ(g_rw_wind_dir, -1);
    EXPECT_EQ(g_rw_wind_speed, -1);
}

TEST_F(FlightManagement, SpeedLimitsClearTheirMarkOnlyForAnotherValue) {
    // 100 is stored like another valid speed, but because it is the default it does not touch the
    // mark, which the first two cases show with 0 and 1. 250 clears the mark. 90 is refused, so
    // both the 180 from before and the mark remain.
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
        // Both copies start at 180, which is what a refused value must leave in each of them.
        g_perf_limits_speeds.min_cas[0] = g_perf_limits_speeds_mod.min_cas[0] = 180.0;
        g_perf_limits_speeds.min_cas_mark[0] = c.mark_before;
        ASSERT_EQ(load(std::string(c.line) + "\r\n"), 1) << c.line;
        EXPECT_EQ(g_perf_limits_speeds.min_cas[0], c.speed) << c.line;
        EXPECT_EQ(g_perf_limits_speeds.min_cas_mark[0], c.mark) << c.line;
        EXPECT_EQ(g_perf_limits_speeds_mod.min_cas[0], c.speed) << c.line << ": the MOD copy alike";
    }
    ASSERT_EQ(load("DES_MAX_SPD_MACH=0.790\r\n"), 1);
    // The descent limits lie at index 2, the climb limits at index 0.
    EXPECT_DOUBLE_EQ(g_perf_limits_speeds.max_mach[2], 0.79);
    EXPECT_EQ(g_perf_limits_speeds.max_mach_mark[2], 0);
}

// A FIX INFO page in use on the second page, with two RAD/DIS lines.
void fill_page(FixInfoRecord& r) {
    // The reset gives the fields not set below their empty values; the second line's distance is
    // therefore -1 and is saved as such.
    fix_info_record_reset(&r);
    std::strcpy(r.ident, "SEA090/12");
    std::strcpy(r.name, "SEA09");
    r.kind = 5;
    r.position = {47.4, -122.3};
    // This line mixes two kinds of data. The radial 90 and the distance 12.5 carry a 1 as the mark
    // of an entry, while the position, the estimate of 300 and the leg name are results that a
    // save and load must drop.
    r.entries[0] = {{47.5, -122.0}, 90.0, 1, 12.5, 1, 300, 40.0, 9000, 0, nullptr, "RW16L", 3.0};
    r.entries[1].radial = 180.0;
    r.entries[1].radial_entered = 1;
    // The abeam estimate and the crossing flag are results too. They are set here so that the test
    // can see them cleared after a load.
    r.abeam.eta = 200;
    r.crossing_found = 1;
}

TEST_F(FlightManagement, FixPagesComeBackAsSavedAndAPageWithoutFixHasNoSection) {
    fill_page(g_fix_info[1]);
    g_fix_abeam_shown[1] = 1;
    // A fix without a position is written with the unset one, the whole number keeping its point.
    fill_page(g_fix_info[4]);
    g_fix_info[4].position = {-200.0, -200.0};
    const std::string file = saved();
    // The sections count from 0, so [FIX.0] is the first page. It has no fix at this point and is
    // left out of the file.
    EXPECT_EQ(file.find("[FIX.0]"), std::string::npos);
    EXPECT_NE(file.find("[FIX.4]\r\nFullName=SEA090/12\r\nName=SEA09\r\nLatitude=-200.\r\nLongitude=-200.\r\n"),
              std::string::npos);
    // This is one unbroken stretch of text, so it checks the order of the keys as well as their
    // values. A whole number keeps its point, as in 90., and the distance that was not entered is
    // written as -1.
    ASSERT_NE(file.find("[FIX.1]\r\nFullName=SEA090/12\r\nName=SEA09\r\nLatitude=47.4\r\nLongitude=-122.3\r\ntype=5\r\n"
                        "Data1_BRG=90.\r\nData1_BRGmanual=1\r\nData1_DIS=12.5\r\nData1_DISmanual=1\r\n"
                        "Data2_BRG=180.\r\nData2_BRGmanual=1\r\nData2_DIS=-1.\r\n"),
              std::string::npos) << file;
    // The first page is filled only after the save. The file has no section for it, so the load
    // has to empty it rather than leave it alone.
    fill_page(g_fix_info[0]);
    ASSERT_EQ(load_file(file), 1);
    // Page 1 had no section: it comes back empty.
    const FixInfoRecord& empty = g_fix_info[0];
    EXPECT_STREQ(empty.ident, "");
    EXPECT_STREQ(empty.name, "");
    EXPECT_EQ(empty.position.lat, -200.0);
    EXPECT_EQ(empty.kind, 0);
    EXPECT_EQ(empty.entries[0].radial, -1.0);
    EXPECT_EQ(empty.entries[0].distance_entered, 0);
    // Page 2 keeps what the pilot entered; what the FMC found along the path is searched again.
    const FixInfoRecord& page = g_fix_info[1];
    EXPECT_STREQ(page.ident, "SEA090/12");
    EXPECT_EQ(page.position.lon, -122.3);
    EXPECT_EQ(page.entries[0].radial, 90.0);
    EXPECT_EQ(page.entries[0].distance, 12.5);
    EXPECT_EQ(page.entries[1].radial_entered, 1);
    // None of the found values is in the file, so they come back unset: -1 for the estimate, -200
    // for the latitude and an empty leg name.
    EXPECT_EQ(page.entries[0].eta, -1);
    EXPECT_EQ(page.entries[0].position.lat, -200.0);
    EXPECT_STREQ(page.entries[0].leg_key, "");
    EXPECT_EQ(page.abeam.eta, -1);
    EXPECT_EQ(page.crossing_found, 0);
    // The flag was 1 when the page was saved; the load clears it together with the abeam result.
    EXPECT_EQ(g_fix_abeam_shown[1], 0);
    // Saving once more gives the same text, so the dropped results were never part of the file and
    // the entries lost nothing on the way.
    EXPECT_EQ(saved(), file);
}

TEST_F(FlightManagement, FixPageValuesOutsideTheirFormsKeepThePages) {
    // bearing2 is the radial of the second line, and distance_entered1 the mark of the first. The
    // rows probe the edges: a bearing of 360 is taken, 400 is not, and -1 is the unset value while
    // -0.5 is refused. Type 7 is taken and 8 is not. A full name may have 19 characters and a name
    // 9; one more keeps the old text. A latitude off the globe is the exception, since it unsets
    // the position instead of keeping 47.4.
    struct Case {
        const char* line;
        const char* ident;
        const char* name;
        int32_t kind;
        double lat, bearing2;
        uint8_t distance_entered1;
    } cases[] = {
        {"Data2_BRG=400", "SEA090/12", "SEA09", 5, 47.4, 180.0, 1},        // no bearing: the line's stays
        {"Data2_BRG=-1", "SEA090/12", "SEA09", 5, 47.4, -1.0, 1},
        {"Data2_BRG=360", "SEA090/12", "SEA09", 5, 47.4, 360.0, 1},
        {"Data2_BRG=-0.5", "SEA090/12", "SEA09", 5, 47.4, 180.0, 1},
        {"type=8", "SEA090/12", "SEA09", 5, 47.4, 180.0, 1},
        {"type=7", "SEA090/12", "SEA09", 7, 47.4, 180.0, 1},
        {"FullName=ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNOPQRS", "SEA09", 5, 47.4, 180.0, 1},
        {"FullName=ABCDEFGHIJKLMNOPQRST", "SEA090/12", "SEA09", 5, 47.4, 180.0, 1},   // no room for 20
        {"Name=ABCDEFGHI", "SEA090/12", "ABCDEFGHI", 5, 47.4, 180.0, 1},
        {"Name=ABCDEFGHIJ", "SEA090/12", "SEA09", 5, 47.4, 180.0, 1},
        {"Data1_DISmanual=7", "SEA090/12", "SEA09", 5, 47.4, 180.0, 1},
        {"Data1_DISmanual=0", "SEA090/12", "SEA09", 5, 47.4, 180.0, 0},
        {"Latitude=91", "SEA090/12", "SEA09", 5, -200.0, 180.0, 1},          // off the globe: no position
        {"Latitude=-90", "SEA090/12", "SEA09", 5, -90.0, 180.0, 1},
    };
    for (const Case& c : cases) {
        // The page is filled anew for each case because the load of the case before has changed
        // it. The save then gives a valid section to build on.
        fill_page(g_fix_info[3]);
        const std::string file = saved();
        const size_t at = file.find("[FIX.3]\r\n");
        ASSERT_NE(at, std::string::npos);
        // The case's line after the saved ones: of a key given twice the later value counts.
        std::string text = file;
        // A section ends at an empty line, so the first double line end after the header marks its
        // last line. Inserting two characters further on puts the new line behind that last line
        // but still ahead of the empty one, and so inside [FIX.3].
        const size_t end = text.find("\r\n\r\n", at);
        text.insert(end + 2, std::string(c.line) + "\r\n");
        ASSERT_EQ(load_file(text), 1) << c.line;
        const FixInfoRecord& r = g_fix_info[3];
        EXPECT_STREQ(r.ident, c.ident) << c.line;
        EXPECT_STREQ(r.name, c.name) << c.line;
        EXPECT_EQ(r.kind, c.kind) << c.line;
        EXPECT_EQ(r.position.lat, c.lat) << c.line;
        EXPECT_EQ(r.entries[1].radial, c.bearing2) << c.line;
        EXPECT_EQ(r.entries[0].distance_entered, c.distance_entered1) << c.line;
    }
}

}  // namespace

}  // namespace flight_management_section_test
