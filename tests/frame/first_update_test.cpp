/*
 * Runs the one-time set-up of the first update, and the write-back at shutdown, on a temporary
 * documents folder with its own copy of the aircraft.cfg fixture. A test gives the simulator
 * title, calls first_update_setup directly or through a whole update, and then reads the module's
 * globals. The title selects the livery section that supplies registration, engine rating and
 * SELCAL. The shutdown tests compare the bytes of aircraft.cfg before and after module_deinit,
 * which may add a MyConfig entry once the set-up has run.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "frame/first_update.h"
#include "sim/aircraft_config.h"
#include "sound/sound_start.h"
#include "frame/gauge_table.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "sim/simconnect_link.h"
#include "frame/startup.h"
#include "support/links_fixture.h"
#include "platform/win.h"

namespace fs = std::filesystem;

class FirstUpdateTest : public LinksTest {
protected:
    fs::path docs;
    fs::path cfg;

    void SetUp() override {
        LinksTest::SetUp();
        // mkdtemp overwrites the X characters in place, so this has to be a writable array and not
        // a pointer to a literal.
        char tmpl[] = "/tmp/jexa_links_XXXXXX";
        docs = mkdtemp(tmpl);
        fs::path plane = docs / "Prepar3D v5 Add-ons" / "Jexa737VIZ" / "SimObjects" / "Airplanes" / "Jexa 737-VIZ8";
        fs::create_directories(plane);
        fs::create_directories(docs / "Prepar3D v5 Add-ons" / "Jexa737VIZ" / "Jexa" / "737VIZ" / "MyConfig");
        cfg = plane / "aircraft.cfg";
        fs::copy_file(fs::path(JEXA_SOURCE_DIR) / "tests/fixtures/links/aircraft.cfg", cfg);
        // The folders and aircraft.cfg are in place and the variable is set before start(), so
        // start-up can already find them.
        setenv("JEXA_DOCUMENTS", docs.c_str(), 1);
        start();
    }
    void TearDown() override {
        // The base teardown comes first, while the folder still exists.
        LinksTest::TearDown();
        fs::remove_all(docs);
    }

    // Stands for the simulator delivering its title: the text is cut to the size of g_sim_title,
    // and the flag is set with it, because updates without a title do not load the state.
    void title(const char* t) {
        std::snprintf(g_sim_title, sizeof g_sim_title, "%s", t);
        g_title_known = 1;
    }
    std::string cfg_text() {
        // Binary mode keeps CRLF pairs and NUL bytes as they are, so the comparisons are exact to
        // the byte.
        std::ifstream in(cfg, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before the module reads them.
    void write_cfg(const std::string& bytes) { std::ofstream(cfg, std::ios::binary) << bytes; }
    void myconfig(const char* name) {
        // A single line end is enough, since the tests only need the file to exist.
        std::ofstream(docs / "Prepar3D v5 Add-ons" / "Jexa737VIZ" / "Jexa" / "737VIZ" / "MyConfig" / name) << "\n";
    }
};

TEST_F(FirstUpdateTest, RunsInTheFirstUpdateWithATitleOnly) {
    update(3);
    EXPECT_EQ(g_state_loaded, 0);
    title("Jexa 737-8 House");
    update();
    EXPECT_EQ(g_state_loaded, 1);
}

TEST_F(FirstUpdateTest, AircraftValuesWithDefaultsAndMalformedNumbers) {
    title("none");
    first_update_setup();
    EXPECT_DOUBLE_EQ(g_cfg_elevator_trim_limit, 0.0);   // "abc"
    // The accessor puts 15.0 in place of the zero that the malformed text leaves in the global.
    EXPECT_DOUBLE_EQ(elevator_trim_limit(), 15.0);
    EXPECT_DOUBLE_EQ(g_cfg_rudder_limit, 30.5);
    EXPECT_DOUBLE_EQ(g_cfg_min_throttle_limit, -0.3);
    EXPECT_DOUBLE_EQ(g_cfg_aileron_up_limit, 20.0);
    EXPECT_DOUBLE_EQ(g_static_thrust, 29320.0);
    EXPECT_DOUBLE_EQ(g_tsfc, 0.5);
}

TEST_F(FirstUpdateTest, LiveryByTitleSetsRegistrationRatingAndSelcal) {
    title("Jexa 737-8 House");
    first_update_setup();
    EXPECT_STREQ(g_atc_id, "N738JX");
    EXPECT_EQ(g_engine_rating, 0);
    // The file has AB-CD; the hyphen is dropped when the code is stored.
    EXPECT_STREQ(g_selcal, "ABCD");
}

TEST_F(FirstUpdateTest, LiveryByQuotedUiTypeAndAnUnknownEngineKeepsTheRating) {
    title("Demo Air One");
    first_update_setup();
    EXPECT_STREQ(g_atc_id, "D-ADMO");
    EXPECT_EQ(g_engine_rating, 2);
    EXPECT_STREQ(g_selcal, "EFGH");
}

TEST_F(FirstUpdateTest, NumberingGapEndsTheSearchWithoutAMatch) {
    title("Beyond The Gap");
    first_update_setup();
    EXPECT_STREQ(g_atc_id, "B38M");
    EXPECT_STREQ(g_selcal, "MSBD");
    IniNode* doc = ini_doc_load(cfg.c_str());
    // The result is the section's number, or -1 for no match. A title matches exactly and with its
    // case, an empty one matches nothing, and quotes around a ui_type are taken off before the
    // comparison.
    EXPECT_EQ(find_livery_section(doc, "Beyond The Gap"), -1);
    EXPECT_EQ(find_livery_section(doc, "737-8"), 0);     // ui_type holds the title in quotes
    EXPECT_EQ(find_livery_section(doc, "\"737-8\""), -1);
    EXPECT_EQ(find_livery_section(doc, "jexa 737-8 house"), -1);
    EXPECT_EQ(find_livery_section(doc, ""), -1);
    EXPECT_EQ(find_livery_section(doc, "Jexa 737-8 Demo Air"), 1);
    ini_doc_close(cfg.c_str(), doc, 0);
}

TEST_F(FirstUpdateTest, SelcalForms) {
    struct Case {
        const char* value;
        // Four letters, or two pairs with a hyphen between them, are taken; the other forms end
        // with MSBD.
        const char* code;
    } cases[] = {{"AB-CD", "ABCD"}, {"WXYZ", "WXYZ"}, {"ABC", "MSBD"}, {"AB CD", "MSBD"}, {"", "MSBD"},
                 {"ABCDEF", "MSBD"}, {"A-BCD", "MSBD"}};
    for (const Case& c : cases) {
        // Each case starts from MSBD, so a code accepted earlier, such as WXYZ, cannot linger into
        // the next check.
        std::strcpy(g_selcal, "MSBD");
        apply_selcal(c.value);
        EXPECT_STREQ(g_selcal, c.code) << c.value;
    }
}

TEST_F(FirstUpdateTest, MyConfigNameMustBeAPlainFileName) {
    char path[kPathSize];
    EXPECT_TRUE(myconfig_path("DemoAir", path, sizeof path));
    EXPECT_EQ(std::string(path), std::string(g_addon_dir) + "\\MyConfig\\DemoAir.ini");
    // Separators, a drive colon and a double dot are refused wherever they stand, even in x..y, so
    // a name from aircraft.cfg cannot lead out of the MyConfig folder.
    for (const char* bad : {"", "..\\Styles", "../x", "a\\b", "a/b", "C:evil", "x..y"})
        EXPECT_FALSE(myconfig_path(bad, path, sizeof path)) << bad;
}

TEST_F(FirstUpdateTest, ShutdownNamesTheLiveryOptionFileOnlyAfterTheSetUp) {
    title("Jexa 737-8 House");
    std::string before = cfg_text();
    // No update has run yet, so this shutdown has no livery set up and must leave the file alone.
    module_deinit();
    EXPECT_EQ(cfg_text(), before);
    start();
    update();
    ASSERT_EQ(g_state_loaded, 1);
    module_deinit();
    char value[64];
    plat::get_private_profile_string("fltsim.0", "MyConfig", "", value, sizeof value, cfg.c_str());
    // The last number is that of the livery's section, here 0 for fltsim.0.
    EXPECT_STREQ(value, "Jexa_737_8_0");
}

TEST_F(FirstUpdateTest, ExistingOptionFileKeepsTheLiveryEntry) {
    myconfig("DemoAir.ini");
    title("Jexa 737-8 Demo Air");
    update();
    std::string before = cfg_text();
    module_deinit();
    EXPECT_EQ(cfg_text(), before);
}

TEST_F(FirstUpdateTest, ShutdownKeepsEveryOtherByteOfTheAircraftFile) {
    // What a user's aircraft.cfg may hold: a description far longer than any line buffer (whose text past
    // 4095 bytes reads like a MyConfig key), and a NUL byte inside a line.
    std::string description = "description=\"";
    // Pads the line to exactly 4095 bytes, so a reader using a 4096-byte buffer with a closing NUL
    // would begin its next piece at the false MyConfig key.
    description.append(4095 - description.size(), 'd');
    description += "MyConfig=Broken";
    description.append(5011 - description.size(), 'e');
    description += "\"";
    // The length is given because the NUL would otherwise end the string: 18 characters before it,
    // the NUL, and 10 after it make 29.
    const std::string nul_line("ui_variation=\"Hous\0e colours\"", 29);
    const std::string fixture = cfg_text();
    const std::string anchor = "SELCAL=AB-CD\r\n";
    size_t at = fixture.find(anchor);
    ASSERT_NE(at, std::string::npos);
    // Now the offset just past the SELCAL line, where the new entry is expected.
    at += anchor.size();
    bool started = true;
    for (const std::string& extra : {description, nul_line}) {
        // SetUp has already started the module for the first round; the second follows a
        // module_deinit and needs a new start.
        if (!started) start();
        started = false;
        std::string before = fixture;
        before.insert(fixture.find("atc_id=N738JX\r\n"), extra + "\r\n");
        std::string expected = before;
        // The extra line stands before the SELCAL line, so the insertion point moves by its length
        // plus two bytes for its CRLF.
        expected.insert(at + extra.size() + 2, "MyConfig=Jexa_737_8_0\r\n");
        write_cfg(before);
        title("Jexa 737-8 House");
        update();
        ASSERT_EQ(g_state_loaded, 1);
        EXPECT_STREQ(g_atc_id, "N738JX");
        module_deinit();
        EXPECT_EQ(cfg_text(), expected) << extra.substr(0, 20);
    }
}

TEST_F(FirstUpdateTest, AircraftFileWithLinuxLineEnds) {
    std::string text = cfg_text();
    // Erases only the CR of each pair and keeps the LF, until no pair is left.
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
    write_cfg(text);
    title("Jexa 737-8 House");
    update();
    ASSERT_EQ(g_state_loaded, 1);
    EXPECT_STREQ(g_atc_id, "N738JX");   // the livery is found
    EXPECT_STREQ(g_selcal, "ABCD");
    module_deinit();
    std::string expected = text;
    // 13 is the length of the SELCAL line with its LF; the added entry must end in a bare LF too,
    // like the rest of the file.
    expected.insert(expected.find("SELCAL=AB-CD\n") + 13, "MyConfig=Jexa_737_8_0\n");
    EXPECT_EQ(cfg_text(), expected);
}
