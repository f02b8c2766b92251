/*
 * Checks the saving and loading of cockpit state as INI-style text, both the exact bytes a save
 * writes and what a load makes of malformed, out-of-range or absent values. The fixtures build on
 * one another: a temporary folder, then either a four-key table private to the tests or the
 * module's real sections, then whole files compared with stored ones. State goes from global
 * variables through save_state_file to disk and back through load_state_file, so a test sets
 * globals or writes a file, makes the call, then reads the other side. The number passed to both
 * calls picks the kind of file: 0 is NAME.Save in the folder, 3 is NAME.PNL under Panel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <algorithm>

#include "autoflight/mcp_records.h"
#include "cdu/keys/cdu_key_queue.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "controls/radios/acp_panel_records.h"
#include "controls/radios/rtp_panel_records.h"
#include "controls/systems_panels/air_systems_panel_records.h"
#include "controls/systems_panels/anti_ice_panel_records.h"
#include "controls/display_controls_records.h"
#include "controls/electrical/electrical_panel.h"
#include "controls/state_sections/state_sections.h"
#include "controls/systems_panels/engine_apu_panel_records.h"
#include "controls/systems_panels/fire_panel_records.h"
#include "controls/systems_panels/flight_control_panel_records.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "controls/ground_items_records.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/panel_switches.h"
#include "controls/systems_panels/fuel_panel_records.h"
#include "controls/systems_panels/hydraulics_gear_panel_records.h"
#include "sim/sim_mirror.h"
#include "displays/display_unit.h"
#include "fmc/core/fix_info_records.h"
#include "hud/isfd_state.h"
#include "systems/exterior_items.h"
#include "sim/module_context.h"
#include "sim/sim_state.h"
#include "sim/simconnect_link.h"
#include "state/ini_doc.h"
#include "state/state_files.h"
#include "state/state_keys.h"
#include "support/controls_fixture.h"
#include "systems/doors.h"
#include "systems/flight_controls.h"
#include "sim/token_ids.h"

namespace state_file_test {

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the \r\n line ends that the tests compare. A file that cannot be opened reads
// as an empty string.
std::string read_bytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}
// The temporary stream closes at the end of the statement, so the bytes are in the file before a
// load opens it. An existing file is replaced; a missing folder is not created.
void write_bytes(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// A cockpit folder of its own, with the Panel folder the panel files go to.
class StateFiles : public ControlsTest {
protected:
    fs::path dir;
    void SetUp() override {
        ControlsTest::SetUp();
        // mkdtemp writes the folder's unique name over the X's, so the template has to be a
        // writable array and not a pointer to a literal.
        char tmpl[] = "/tmp/jexa_state_XXXXXX";
        dir = mkdtemp(tmpl);
        fs::create_directories(dir / "Panel");
        // Saves and loads take their folder from this global, which is why it must be set before a
        // test makes its first call.
        std::snprintf(g_addon_dir, kPathSize, "%s", dir.c_str());
    }
    void TearDown() override { fs::remove_all(dir); }
    // The ending is joined as text and does not replace an extension, so a dot in the name would
    // stay.
    fs::path save_path(const char* name) const { return dir / (std::string(name) + ".Save"); }
    fs::path panel_path(const char* name) const { return dir / "Panel" / (std::string(name) + ".PNL"); }
};

// The frame on a table of its own: every test and form, and a key of the saved state only.
uint8_t g_switch = 0;
uint8_t g_byte = 0;
double g_level = 0.0;
uint8_t g_trim_like = 0;
// What the entries ask for, as the tests below show: Switch must lie in 0..2 and otherwise becomes
// 1, Level is held to -500..500, and Byte and Trim have no test. The last number, 1 for Trim
// alone, keeps that key out of the panel file.
const StateKey kKeys[] = {
    {"Switch", StateForm::Int, StateRecord::U8, &g_switch, 1, StateTest::Range, 0, 2, 1, nullptr, nullptr, 0, 0},
    {"Byte", StateForm::Int, StateRecord::U8, &g_byte, 0, StateTest::None, 0, 0, 0, nullptr, nullptr, 0, 0},
    {"Level", StateForm::Digits5, StateRecord::F64, &g_level, 0, StateTest::Limits, -500, 500, 0, nullptr, nullptr, 0, 0},
    {"Trim", StateForm::Int, StateRecord::U8, &g_trim_like, 0, StateTest::None, 0, 0, 0, nullptr, nullptr, 0, 1},
};
// The 4 is the length of kKeys and has to follow it when a key is added or removed.
const StateSection kSection = {"Test", kKeys, 4, nullptr};
const StateSection* const kList[] = {&kSection};
const StateSections kTestSections = {kList, 1, kList, 1};

class StateFrame : public StateFiles {
protected:
    void SetUp() override {
        StateFiles::SetUp();
        // These four values are the ones the save test expects to find in its file: 2, 7, -200 and
        // 5. They also differ from what an absent key loads as, so a load that resets a key shows.
        g_switch = 2;
        g_byte = 7;
        g_level = -200.0;
        g_trim_like = 5;
        state_sections_install(StateKind::Panel, &kTestSections);
    }
    // Loads "[Test]" with the given lines after the globals are set to a known state.
    int32_t load_lines(const std::string& lines) {
        // Only the header is added here; the caller's lines bring their own line ends. The result
        // is 1 when the section held a key to load, 0 when nothing was applied.
        write_bytes(save_path("t"), "[Test]\r\n" + lines);
        return load_state_file("t", 0);
    }
};

TEST(StateValueTexts, FiveDigitForm) {
    // Five significant digits, with trailing zeros dropped but the point kept. 12345.6 rounds to
    // 12346., while 99999.9 rounds up to 100000, one digit too many, and turns to exponent form.
    // At the small end 0.0001234 is still written plainly and 0.00001234 is not. Exponents have
    // three digits; negative zero loses its sign and infinity is written as zero.
    struct DigitsCase {
        double value;
        const char* text;
    } digits[] = {{-200.0, "-200."}, {0.5, "0.5"}, {0.0, "0."}, {12345.6, "12346."}, {99999.9, "1.e+005"},
                  {123456.0, "1.2346e+005"}, {0.0001234, "0.0001234"}, {0.00001234, "1.234e-005"},
                  {-0.0, "0."}, {1.0 / 0.0, "0."}};
    for (const DigitsCase& c : digits) {
        char out[32];
        state_format_digits(c.value, 5, out, sizeof out);
        EXPECT_STREQ(out, c.text) << c.value;
        // std::stod is the independent reader here: the module's own parser has to take a bare
        // trailing point, as in "-200.", and an exponent such as "1.e+005" to the same double.
        EXPECT_EQ(ini_text_to_f64(out), std::stod(out));   // reads back as the number it shows
    }
    // Four bytes hold the first three characters of 1.2346e+005 and the closing NUL.
    char tiny[4];
    state_format_digits(123456.0, 5, tiny, sizeof tiny);   // bounded
    EXPECT_STREQ(tiny, "1.2");
}

TEST_F(StateFrame, SavesAreStableAndReplaceTheWholeFile) {
    // The old file has a key and a section the table doesn't know. Both must be gone after the
    // save, which therefore writes the file anew and does not merge into it.
    write_bytes(save_path("a"), "[Test]\r\nOld=1\r\n\r\n[Gone]\r\nx=2\r\n");
    ASSERT_TRUE(save_state_file("a", 0));
    const std::string first = read_bytes(save_path("a"));
    EXPECT_EQ(first, "[Test]\r\nSwitch=2\r\nByte=7\r\nLevel=-200.\r\nTrim=5\r\n");
    // Saving over its own output must give the same bytes, so blank lines or repeated keys cannot
    // pile up from save to save.
    ASSERT_TRUE(save_state_file("a", 0));
    EXPECT_EQ(read_bytes(save_path("a")), first);
    // The panel file is the saved state without its saved-state-only key, and a load of it leaves that alone.
    ASSERT_TRUE(save_state_file("a", 3));
    EXPECT_EQ(read_bytes(panel_path("a")), "[Test]\r\nSwitch=2\r\nByte=7\r\nLevel=-200.\r\n");
    // 9 is neither the 5 saved before, the 1 in the panel file nor the 0 an absent key would give,
    // so only an untouched variable passes.
    g_trim_like = 9;
    write_bytes(panel_path("a"), "[Test]\r\nSwitch=2\r\nTrim=1\r\n");
    EXPECT_EQ(load_state_file("a", 3), 1);
    EXPECT_EQ(g_trim_like, 9);
}

TEST_F(StateFrame, ValuesAreTestedAsTheirKeysSay) {
    // Each row gives the three values expected after its lines are loaded; a key without a line
    // goes to its default, 1 for Switch and 0 for the others. Text is read as far as it is a
    // number: "2x" is 2 and "abc" is 0, which is in range and so stays. 300 keeps 300 - 256 = 44.
    // 4294967298 is 2^32 + 2 and would wrap to 2, but it is first held to an integer limit whose
    // low byte is 255.
    struct Case {
        const char* lines;
        uint8_t sw;
        uint8_t byte;
        double level;
    } cases[] = {
        {"Switch=2x\r\n", 2, 0, 0.0},
        {"Switch=abc\r\n", 0, 0, 0.0},
        {"Switch=-1\r\n", 1, 0, 0.0},
        {"Switch=3\r\n", 1, 0, 0.0},
        {"Switch = 2\r\nByte = 9\r\n", 1, 0, 0.0},                 // the blank belongs to the key's name
        {"switch=0\r\nBYTE=300\r\nlevel=-1e9\r\n", 0, 44, -500.0},  // any case; a byte keeps the low 8 bits
        {"Byte=4294967298\r\nLevel=250.5//note\r\n", 1, 255, 250.5}, // saturated before the byte takes its bits
        {"Switch=\r\nByte=2\r\nByte=3\r\n", 1, 3, 0.0},              // empty is the default; the later one counts
    };
    for (const Case& c : cases) {
        // 9 is outside the key's range and in no row's results, so a load that skipped the key
        // would show.
        g_switch = 9;
        ASSERT_EQ(load_lines(c.lines), 1) << c.lines;
        EXPECT_EQ(g_switch, c.sw) << c.lines;
        EXPECT_EQ(g_byte, c.byte) << c.lines;
        EXPECT_EQ(g_level, c.level) << c.lines;
    }
}

TEST_F(StateFrame, NamesOutsideTheFolderOrMissingFilesChangeNothing) {
    // These files hold Switch=0 as bait: a name stripped down to x, or a/b joined to the folder as
    // it stands, would load one of them and change the 2 that SetUp left.
    write_bytes(dir / "x.Save", "[Test]\r\nSwitch=0\r\n");
    fs::create_directories(dir / "a");
    write_bytes(dir / "a" / "b.Save", "[Test]\r\nSwitch=0\r\n");
    // A section header without any key counts as nothing loaded: the result is 0 and the keys keep
    // their values and do not go to their defaults.
    write_bytes(save_path("empty"), "[Test]\r\n");
    const char* names[] = {"missing", "..\\x", "a/b", "a\\b", ".hidden", "c:x", "empty", "", nullptr};
    for (const char* name : names) {
        // The last name is a null pointer, which must not be streamed as text, so the message puts
        // a word in its place.
        EXPECT_EQ(load_state_file(name, 0), 0) << (name ? name : "null");
        EXPECT_EQ(g_switch, 2);
        EXPECT_EQ(g_level, -200.0);
    }
    EXPECT_EQ(load_state_file(std::string(129, 'n').c_str(), 0), 0);
    EXPECT_FALSE(save_state_file("a/b", 0));
    EXPECT_FALSE(save_state_file("..\\up", 0));
    // Looks beside the temporary folder, where the file would land if the backslash were taken as
    // a path separator.
    EXPECT_FALSE(fs::exists(dir.parent_path() / "up.Save"));
    EXPECT_FALSE(save_state_file("x", 1));   // no route sections: nothing to write
    fs::remove_all(dir / "Panel");
    EXPECT_FALSE(save_state_file("p", 3));   // a missing folder is not created
}

// The General section on the real cockpit.
class GeneralSection : public StateFiles {
protected:
    void SetUp() override {
        // The base goes first, so that the folder and the fake simulator's function table are in
        // place before the link is opened and the real sections are set up.
        StateFiles::SetUp();
        simconnect_open_link();
        state_sections_startup();
    }
    int32_t load_general(const std::string& lines) {
        write_bytes(save_path("g"), "[General]\r\n" + lines);
        // Drops what earlier calls sent to the simulator, so that a test counting set_data
        // afterwards sees this load's sends alone.
        sim.set_data.clear();
        return load_state_file("g", 0);
    }
};

TEST_F(GeneralSection, EmergencyLightGuard) {
    // The value 7 is out of range and becomes 1. A value other than 0 moves the light to that
    // position and sets the guard's timer to 18; with 0 the position is 2, and the guard is not
    // checked.
    struct Case {
        const char* value;
        uint8_t shown;
        int32_t position;
        int32_t timer;
    } cases[] = {{"0", 0, 2, g_emergency_light_guard.timer}, {"2", 2, 2, 18}, {"7", 1, 1, 18}, {"3", 3, 3, 18}};
    for (const Case& c : cases) {
        // Set before every load, so that the 0 found afterwards can only come from the load
        // itself.
        g_emergency_light_guard.play = 1;
        ASSERT_EQ(load_general(std::string("Emergency_Light_Switch_Status=") + c.value + "\r\n"), 1);
        EXPECT_EQ(Emergency_Light_Switch_Status, c.shown) << c.value;
        EXPECT_EQ(g_emergency_light_position, c.position) << c.value;
        if (c.shown) {
            EXPECT_EQ(g_emergency_light_guard.timer, c.timer) << c.value;
            EXPECT_EQ(g_emergency_light_guard.play, 0) << c.value;   // closes without a click
        }
    }
}

TEST_F(GeneralSection, BrightnessRebuildsAChangedPaletteOnly) {
    // Brightness goes in twentieths: a step of 10 gives 0.5 and 20 gives 1.0. The radar brightness
    // has no line here and comes out at 1.0.
    ASSERT_EQ(load_general("CAPT_INBD_Brightness_Switch_Status=10\r\nCAPT_CDU_Brightness_Status=21\r\n"), 1);
    EXPECT_EQ(g_display_units[0].brightness, 0.5);
    EXPECT_EQ(g_display_units[0].radar_brightness, 1.0);
    EXPECT_EQ(g_cdu_brightness[0], 20);   // out of range: the fallback
    EXPECT_EQ(g_display_units[4].brightness, 1.0);
    // A second load with the same value leaves the palette as it stands.
    g_display_units[0].palette[1] = Rgb{1, 2, 3};
    ASSERT_EQ(load_general("CAPT_INBD_Brightness_Switch_Status=10\r\n"), 1);
    EXPECT_EQ(g_display_units[0].palette[1].r, 1);
    ASSERT_EQ(load_general("CAPT_INBD_Brightness_Switch_Status=20\r\n"), 1);
    EXPECT_EQ(g_display_units[0].brightness, 1.0);
    EXPECT_NE(g_display_units[0].palette[1].r, 1);
}

TEST_F(GeneralSection, DoorsStopShortOfTheirEndAndOnlyExitsReachTheSimulator) {
    // A door loaded as open is put at 99.0 and one loaded as closed at 1.0. The three keys land in
    // places 0, 5 and 11 of g_doors.
    ASSERT_EQ(load_general("DOOR_L_FWD=1\r\nDOOR_R_FWD=1\r\nDOOR_CARGO_AFT=0\r\n"), 1);
    EXPECT_EQ(g_doors[0].open, 1);
    EXPECT_EQ(g_doors[0].position, 99.0);
    EXPECT_EQ(g_doors[5].open, 1);
    EXPECT_EQ(g_doors[5].position, 99.0);
    EXPECT_EQ(g_doors[11].position, 1.0);
    ASSERT_EQ(sim.set_data.size(), 4u);   // the four exits, every load
    const uint32_t exits[] = {25, 26, 27, 28};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sim.set_data[i].define_id, exits[i]);
        // Doors 0 and 5 are both open, yet only the first exit is sent as 1.0: door 5 is not one
        // of the four. The other three are sent as 0.0 though the file has no line saying so.
        EXPECT_EQ(sim.set_data[i].as_double(), i == 0 ? 1.0 : 0.0);
    }
}

TEST_F(GeneralSection, LightsAndGroundItems) {
    g_exterior_items[6].state = 0;   // the tug is away; it is asked to leave all the same
    ASSERT_EQ(load_general("CAPT_Map_Light_Switch_Status=15\r\nFO_Map_Light_Switch_Status=21\r\nRadome=5\r\n"
                           "GND_CART_ELEC=1\r\nGND_CART_TUG=0\r\nCHOCK_L_MLG=1\r\nPIN_GEAR_C=1\r\n"
                           "CONE_APU=1\r\nCOVER_APU=3\r\n"),
              1);
    // 15 is kept, while 21 is out of range and falls back to 0. The radome's 5 falls back to 1,
    // open, and like an open door it is put at 99.0.
    EXPECT_EQ(g_map_light[0], 15);
    EXPECT_EQ(g_map_light[1], 0);
    EXPECT_EQ(g_radome_open, 1);
    EXPECT_EQ(g_radome_position, 99.0);
    // A vehicle is not simply set present or absent: 1 in the file gives the request state 2, and
    // 0 gives state 3, leaving.
    EXPECT_EQ(g_exterior_items[0].state, 2);
    EXPECT_EQ(g_exterior_items[6].state, 3);
    // One chock key stands for several covers: CHOCK_L_MLG places the first four and leaves the
    // others unplaced.
    for (int c = 0; c < kChockCount; ++c) EXPECT_EQ(g_ground_covers[c].placed, c < 4) << c;
    EXPECT_EQ(g_gear_pins[1].fitted, 1);
    EXPECT_EQ(g_gear_pins[0].fitted, 0);
    EXPECT_EQ(g_safety_cones[4], 1);
    // The file's 3 arrives as 1, so the record holds a plain yes or no.
    EXPECT_EQ(g_ground_equipment[10], 1);
    EXPECT_EQ(g_ground_equipment[9], 0);
}

}  // namespace

namespace {

// Points into the source tree, not the build folder, so goldens rewritten by compare_golden land
// among the sources. The build has to define JEXA_SOURCE_DIR.
const fs::path kFixtures = fs::path(JEXA_SOURCE_DIR) / "tests" / "fixtures" / "state";

// A cockpit away from the defaults in every key the General section holds, its out-of-range keys at their
// fallbacks.
void seed_cockpit() {
    uint8_t* lights[] = {&Landing_Light_1_Switch_Status, &Runway_Turnoff_Light_1_Switch_Status,
                         &Runway_Turnoff_Light_2_Switch_Status, &Taxi_Light_Switch_Status, &Logo_Light_Switch_Status,
                         &Anti_Collision_Light_Switch_Status, &Wing_Light_Switch_Status,
                         &Wheel_Well_Light_Switch_Status, &CAPT_Map_Light_PushPull_Switch_Status,
                         &FO_Chart_Light_PushPull_Switch_Status};
    for (uint8_t* l : lights) *l = 1;
    Lights_Test_Status = 1;
    Landing_Light_2_Switch_Status = 2;
    Position_Light_Switch_Status = 2;
    Dome_Light_Switch_Status = 0;
    Emergency_Light_Switch_Status = 1;
    No_Smoking_Switch_Status = 2;
    Fasten_Belts_Switch_Status = 0;
    Oxygen_Switch_Status = 1;
    ELT_Switch_Status = 2;
    Compass_Light_Switch_Status = 0;
    uint8_t* dimmers[] = {&CB_Light_Control_Status, &OVHT_Panel_Light_Control_Status,
                          &Aft_Electronics_Flood_Light_Switch_Status, &Aft_Electronics_Panel_Light_Switch_Status,
                          &CAPT_Main_Panel_Light_Switch_Status, &FO_Main_Panel_Light_Switch_Status,
                          &Main_Background_Panel_Light_Switch_Status, &AFDS_Flood_Panel_Light_Switch_Status,
                          &CAPT_OUTBD_Brightness_Switch_Status, &CAPT_OUTBD_RADAR_Brightness_Switch_Status,
                          &CAPT_INBD_Brightness_Switch_Status, &CAPT_INBD_RADAR_Brightness_Switch_Status,
                          &FO_OUTBD_Brightness_Switch_Status, &FO_OUTBD_RADAR_Brightness_Switch_Status,
                          &FO_INBD_Brightness_Switch_Status, &FO_INBD_RADAR_Brightness_Switch_Status};
    // The sixteen dimmers get 3 to 18 in the order listed, each a different step, so two keys that
    // were swapped would show in the written file.
    uint8_t level = 3;
    for (uint8_t* d : dimmers) *d = level++;
    g_map_light[0] = 15;
    g_map_light[1] = 7;
    g_chart_light[0] = 3;
    g_chart_light[1] = 4;
    g_isfd.brightness_step = 11;
    g_cdu_brightness[0] = 12;
    g_cdu_brightness[1] = 13;
    g_radome_open = 1;
    for (int d = 0; d < kDoorCount; ++d) g_doors[d].open = d % 2 == 0;
    for (int i = 0; i < kExteriorItemCount; ++i) g_exterior_items[i].present = i % 3 == 0;
    // Cover 3 is one of the four behind CHOCK_L_MLG, so that key is saved from a group which is
    // only partly placed.
    for (int c = 0; c < kChockCount; ++c) g_ground_covers[c].placed = c != 3;   // the left main gear's lack one
    g_gear_pins[0].shown = g_gear_pins[2].shown = 1;
    g_safety_cones[0] = g_safety_cones[3] = 1;
    for (int c = 0; c < kGroundEquipmentCount; ++c) g_ground_equipment[c] = c % 2;
}

// The + 1 takes the closing NUL along. Nothing checks the record's size: it needs room for the
// text and its NUL, eight char16_t for "131.550".
void copy_text(char16_t* record, const char16_t* text) { std::copy(text, text + std::char_traits<char16_t>::length(text) + 1, record); }

// The air systems, MCP windows, anti-ice panel and radios away from their defaults; the bank limit, altitude
// and heading at the fallbacks their ranges give.
void seed_systems_and_radios() {
    Air_Temperature_Source_Selector_Status = 5;
    Trim_Air_Switch_Status = 0;
    Temperature_Selector_Status[0] = 0;
    Temperature_Selector_Status[1] = 7;
    Temperature_Selector_Status[2] = 2;
    RecircFan_Switch_2_Status = 0;
    Pack_Switch_1_Status = 2;
    Pack_Switch_2_Status = 0;
    Engine_Bleed_Air_Switch_1_Status = 0;
    APU_Bleed_Air_Switch_Status = 1;
    Isolation_Valve_Switch_Status = 2;
    Pressurization_Mode_Selector_Status = 2;
    Equipment_COOLING_EXHAUST_Switch_Status = 1;
    High_Altitude_Landing_Switch_Status = 3;
    Bank_Limit_Selector_Status = 3;
    g_mcp_ias_mach = 0;
    g_mcp_speed = 780;
    g_mcp_altitude = 100;
    g_mcp_heading = 100;
    Window_Heat_Switch_Status[1] = Window_Heat_Switch_Status[2] = 1;
    Probe_Heat_Switch_1_Status = 0;
    Wing_AntiIce_Switch_Status = 1;
    Eng_2_AntiIce_Switch_Status = 1;
    Wiper_L_Switch_Status = 3;
    Wiper_R_Switch_Status = 1;
    ACP_AltNorm_Switch_Status[2] = 0;
    ACP_Filter_Switch_Status[0] = 2;
    ACP_Filter_Switch_Status[1] = 0;
    // The remainder keeps the values in 0..5 and makes neighbouring receivers and panels differ,
    // so an exchange of the two indices between neighbours is the one thing it cannot show; the
    // transmitters' t * 3 + p below does tell them apart.
    for (int r = 0; r < kReceiverCount; ++r)
        for (int p = 0; p < kAcpCount; ++p) ACP_RVC_Switch_Status[r][p] = static_cast<uint8_t>((r + p) % 6);
    for (int t = 0; t < kTransmitterCount; ++t)
        for (int p = 0; p < kAcpCount; ++p) ACP_Transmitter_Switch_Status[t][p] = static_cast<uint8_t>((t * 3 + p) % 7);
    // The two COM radios hold numbers, while VHF3 and the HF radios hold char16_t text, so both
    // kinds of record go through the file. 118.005 and 136.975 need six digits, one more than the
    // five-digit form keeps.
    g_com_active_mhz[0] = 121.5;
    g_com_standby_mhz[0] = 128.2;
    g_com_active_mhz[1] = 118.005;
    g_com_standby_mhz[1] = 136.975;
    copy_text(VHF3_ActiveFreq, u"131.550");
    copy_text(VHF3_StandbyFreq, u"120.000");
    copy_text(HF_FREQ_Active[0], u"02.850");
    copy_text(HF_FREQ_Standby[0], u"11.175");
    copy_text(HF_FREQ_Active[1], u"08.992");
    copy_text(HF_FREQ_Standby[1], u"21.000");
    RTP_RadioSelect[0] = 4;
    RTP_RadioSelect[1] = 3;
    RTP_RadioSelect[2] = 0;
    RTP_AM_Enable[1] = 1;
}

// A section's lines as written, up to the empty line before the next section or the file's last line end.
std::string section_text(const std::string& file, const std::string& name) {
    // The brackets and line end belong to the search, so a name that merely begins another
    // section's name does not match. A section that isn't there gives an empty string, which the
    // caller checks for.
    const size_t start = file.find("[" + name + "]\r\n");
    if (start == std::string::npos) return "";
    // In "[A]\r\nx=1\r\n\r\n[B]" the empty line is found at 8, and adding 2 keeps the line end of
    // x=1, ten characters in all. The last section has no empty line after it and ends at the
    // file's final line end.
    size_t end = file.find("\r\n\r\n", start);
    if (end == std::string::npos) end = file.rfind("\r\n");
    return file.substr(start, end + 2 - start);
}

// The electrical, engine, fire and flight control keys away from their defaults, the breakers as the interlock
// leaves them, the out-of-range keys at their fallbacks.
void seed_instruments_fuel_and_gear() {
    // Displays, fuel, hydraulics, steering and brake are set here, along with one fix page; the
    // electrical, engine, fire and flight control values follow in the next function.
    EFIS_1_Baro_Select_Status = 1;
    EFIS_1_ND_Mode_Status = 2;   // their fallbacks, which the out-of-range variant gives
    EFIS_2_ND_Range = 3;
    EFIS_2_ND_Mode_Status = 0;
    EFIS_1_ND_Range = 7;
    EFIS_1_TFC = 1;
    EFIS_2_VORADF_R_Status = 2;
    EFIS_2_FPV = EFIS_1_ND_ARPT = EFIS_2_full_compass_rose = 1;
    Source_Switch_Status = 0;
    FO_Display_Selector_Switch_Status = 2;
    FO_SELECTOR_Outer_Status = 1;
    Flight_Recorder_Switch_Status = 2;
    Fuel_Crossfeed_Selector_Status = 1;
    Fuel_L_AFT_Switch_Status = 0;
    g_fuel_weight_kg[0] = 5123.4;   // centre, left, right
    g_fuel_weight_kg[1] = 2000.0;
    g_fuel_weight_kg[2] = 1999.6;
    ELEC_2_HYD_Switch_Status = 0;
    Nose_Wheel_Steering_Switch_Status = 1;
    Parking_Brake_Lever_Status = 0;
    // The second FIX INFO page in use with two of its lines; the others are empty and have no section.
    FixInfoRecord& fix = g_fix_info[1];
    // The reset comes before the fields are filled, so entry 1 and the unset parts of the others
    // are empty and not left from an earlier test.
    fix_info_record_reset(&fix);
    std::snprintf(fix.ident, sizeof fix.ident, "SEA090/12");
    std::snprintf(fix.name, sizeof fix.name, "SEA09");
    fix.kind = 5;
    fix.position = {47.43538889, -122.3097222};
    fix.entries[0].radial = 90.0;
    fix.entries[0].radial_entered = 1;
    fix.entries[0].distance = 12.5;
    fix.entries[0].distance_entered = 1;
    // This distance is set without its entered flag, unlike the one in entry 0. It is small enough
    // for the five-digit form to turn to an exponent.
    fix.entries[2].distance = 0.000012345;
}

void seed_power_and_flight_controls() {
    AC_Meters_Selector_Status = 4;
    DC_Meters_Selector_Status = 5;
    Battery_Switch_Status = 1;
    CAB_UTIL_Switch_Status = IFE_PASS_SEAT_Switch_Status = 0;
    STANDBY_POWER_Switch_Status = 2;
    Bus_Transfer_Switches_Status = 1;
    Ground_Service_Switch_Status = 1;
    GCB1_Close = 1;
    GCB2_Close = APB_Close = BTB1_Close = 0;
    BTB2_Close = EPC_Close = 1;
    Ignition_Select_Switch_Status = 0;
    Engine_1_Start_Switch_Status = 2;
    Engine_2_Start_Switch_Status = 3;
    Engine_1_Start_Lever_Status = 4;
    Engine_2_Start_Lever_Status = 1;
    token_record(kTokEngine1Running)->value.n = 1.0;
    EEC_1_Switch_Status = 3;
    EEC_2_Switch_Status = 9;
    APU_Switch_Status = 2;
    APU_Fire_Switch_Status = 4;
    Engine_1_Fire_Switch_Status = 7;
    OVHT_DET_1_Switch_Status = 0;
    OVHT_DET_2_Switch_Status = 2;
    FWD_Cargo_FIRE_Switch_Status = 3;
    AFT_Cargo_FIRE_Switch_Status = 5;
    CARGO_FIRE_Discharge_Switch_Status = 1;
    DET_Select_1_Switch_Status = 0;
    DET_Select_2_Switch_Status = 2;
    Flight_Control_A_Switch_Status = 1;
    Flight_Control_B_Switch_Status = 2;
    Spoiler_A_Switch_Status = 1;
    Altn_Flap_Master_Switch_Status = 2;
    Yaw_Damper_Switch_Status = 0;
    Stab_Trim_Primary_Switch_Status = 2;
    Stab_Trim_Backup_Switch_Status = 1;
    Stabilizer_Trim_Override_Switch_Status = 1;
    Door_Lock_Selector_Status = 0;
    Elevator_Jam_Landing_Assist_Switch_Status = 2;
    // Only the .Save file carries this value, as Trim=4.56. The test below cuts that exact line
    // out, so the two must change together.
    g_trim_units = 4.56;
}

class StateFixtures : public GeneralSection {
protected:
    // What a load leaves: the cockpit written again, and the ground vehicles' requests, which only start to move.
    std::string loaded(const fs::path& file) {
        // Loads a General section with just two keys, which sends its other keys to their
        // defaults. Each variant then starts from the same cockpit and not from what the previous
        // one left. The two values given differ from the seeded ones, so a variant has to change
        // them.
        write_bytes(save_path("pre"), "[General]\r\nLights_Test_Status=0\r\nEmergency_Light_Switch_Status=3\r\n");
        EXPECT_EQ(load_state_file("pre", 0), 1);
        fs::copy_file(file, save_path("v"), fs::copy_options::overwrite_existing);
        EXPECT_EQ(load_state_file("v", 0), 1) << file;
        EXPECT_TRUE(save_state_file("after", 0));
        std::string out = read_bytes(save_path("after"));
        // The states are added as digits after the file's bytes, so two loads are equal only if
        // they also ask the same of every vehicle.
        for (const ExteriorItem& item : g_exterior_items) out += std::to_string(item.state);
        return out;
    }
    void compare_golden(const fs::path& written, const char* fixture) {
        const fs::path golden = kFixtures / fixture;
        // Any value of the variable counts, even 0 or an empty one. The golden is overwritten
        // before the comparison, which then passes, so such a run checks nothing about the written
        // file.
        if (std::getenv("JEXA_UPDATE_GOLDENS")) fs::copy_file(written, golden, fs::copy_options::overwrite_existing);
        EXPECT_EQ(read_bytes(written), read_bytes(golden)) << fixture << " (JEXA_UPDATE_GOLDENS=1 writes it)";
    }
};

TEST_F(StateFixtures, TheWriterGivesTheFixturesAndEveryVariantLoadsLikeThem) {
    seed_cockpit();
    seed_systems_and_radios();
    seed_power_and_flight_controls();
    seed_instruments_fuel_and_gear();
    ASSERT_TRUE(save_state_file("seeded", 0));
    ASSERT_TRUE(save_state_file("seeded", 3));
    compare_golden(save_path("seeded"), "seeded.Save");
    compare_golden(panel_path("seeded"), "seeded.PNL");
    // The panel file is the saved state without its trim.
    std::string saved = read_bytes(kFixtures / "seeded.Save");
    const std::string trim = "\r\nTrim=4.56\r\n";
    ASSERT_NE(saved.find(trim), std::string::npos);
    // The pattern starts with the line end of the key before Trim, so one \r\n is put back to keep
    // that line ended.
    saved.replace(saved.find(trim), trim.size(), "\r\n");
    EXPECT_EQ(saved, read_bytes(kFixtures / "seeded.PNL"));

    // What a load of the seeded file leaves is the yardstick for the variants, rather than the
    // file itself, because doors and vehicles are still on their way right after a load.
    const std::string golden = loaded(kFixtures / "seeded.Save");
    // These sections come back whole: nothing in them waits for a step to move.
    for (const char* name : {"Air_Systems", "Autopilot", "Communications", "Anti_Ice", "Flight_Instruments", "FIX.1",
                             "Fuel", "Hydraulics", "Landing_Gear"}) {
        const std::string written = section_text(read_bytes(kFixtures / "seeded.Save"), name);
        ASSERT_NE(written, "") << name;
        EXPECT_EQ(section_text(golden, name), written) << name;
    }
    const char* names[] = {"lower_case", "reordered", "spaced", "lf_only", "duplicate", "comment", "long_line",
                           "out_of_range"};
    for (const char* name : names) {
        const fs::path variant = kFixtures / "variants" / (std::string(name) + ".Save");
        // Stops with a hint at the script before loaded() is reached, where fs::copy_file would
        // throw on a missing file.
        ASSERT_TRUE(fs::exists(variant)) << name << " (scripts/make_state_fixtures.py makes it)";
        EXPECT_EQ(loaded(variant), golden) << name;
    }
}

}  // namespace

}  // namespace state_file_test
