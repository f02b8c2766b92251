/*
 * Runs the option loaders and the saver on real files in a temporary folder and compares the
 * g_options record with what the file text calls for, key by key or as whole bytes. The fixture
 * connects three callbacks that count publishes and rate requests and can hand a loader a record
 * to start from, so a test sees both what was stored and what was passed on. The key table gives
 * name, offset, size and fallback, and the generic comparisons read the record through it. Loading
 * the defaults also raises the counters, so they are zeroed after that and before the call under
 * test.
 */
#include "state/option_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sim/module_context.h"
#include "state/options.h"
#include "support/option_keys.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(JEXA_SOURCE_DIR) / "tests/fixtures/options";

// What the loaders handed on, as the frame's connections would see it.
int g_publishes = 0;
int g_rate_requests = 0;
Options g_published_record{};
// While false, give_published leaves its output untouched and reports no record; a test sets it so
// that a load starts from g_block_record.
bool g_block_mapped = false;
Options g_block_record{};

// Copies the options at the moment of the call, so a later comparison with g_options shows whether
// the record was already complete when it was published.
void count_publish() {
    ++g_publishes;
    g_published_record = g_options;
}
bool give_published(Options* out) {
    if (g_block_mapped) *out = g_block_record;
    return g_block_mapped;
}
void count_rate_request() { ++g_rate_requests; }

// An unknown name fails the test but still returns the first entry, so callers hold a valid
// reference and the test runs on to its end.
const option_keys::Key& key(const char* name) {
    for (const option_keys::Key& k : option_keys::kKeys)
        if (std::strcmp(k.name, name) == 0) return k;
    ADD_FAILURE() << "no key " << name;
    return option_keys::kKeys[0];
}

// Reads a field by the table's offset and size: one byte unsigned, four bytes as a signed int32,
// anything else as a double. A byte holding 0xFF therefore shows as 255 and not as -1. An int32
// fits a double exactly, which lets the tests compare with plain equality.
double value_of(const Options& o, const option_keys::Key& k) {
    const auto* p = reinterpret_cast<const uint8_t*>(&o) + k.offset;
    if (k.size == 1) return *p;
    if (k.size == 4) {
        int32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    double v;
    std::memcpy(&v, p, 8);
    return v;
}
double option(const char* name) { return value_of(g_options, key(name)); }

// Binary mode keeps the carriage returns, which the tests on exact file text depend on. A file
// that cannot be opened gives an empty string.
std::string read_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Accepts both line endings and keeps blank lines as empty strings; the line end after the last
// line adds no extra entry, so line counts can be compared exactly.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(l);
    }
    return out;
}

class OptionFiles : public ::testing::Test {
protected:
    fs::path dir;
    // Initialised when the fixture object is built, before a test overwrites the global, so
    // TearDown can put the earlier value back.
    int32_t saved_variant = g_variant;

    void SetUp() override {
        // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer
        // to a literal.
        char tmpl[] = "/tmp/jexa_options_XXXXXX";
        dir = mkdtemp(tmpl);
        fs::create_directories(dir / "MyConfig");
        // load_styles_ini takes no path; it finds Styles.ini through this global, so the folder
        // has to be set before a load.
        std::snprintf(g_addon_dir, sizeof g_addon_dir, "%s", dir.c_str());
        g_publishes = g_rate_requests = 0;
        g_block_mapped = false;
        options_connect({count_publish, give_published, count_rate_request});
        set_option_defaults();
        // The defaults call above has just published and asked for a rate through the connected
        // callbacks; zeroing again lets a test count from its own calls.
        g_publishes = g_rate_requests = 0;
    }
    void TearDown() override {
        options_connect({});
        g_variant = saved_variant;
        fs::remove_all(dir);
    }
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // a loader opens it.
    void write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
    std::string livery(const char* name) { return (dir / "MyConfig" / name).string(); }
};

}  // namespace

TEST_F(OptionFiles, DefaultsPublishAndAskForTheNormalRate) {
    set_option_defaults();
    EXPECT_EQ(g_publishes, 1);
    EXPECT_EQ(g_rate_requests, 1);
    EXPECT_EQ(std::memcmp(&g_published_record, &g_options, sizeof g_options), 0);
}

// One styles file with a case in each key: what the file says, in every form it can say it, becomes the
// option; a key it does not give takes its default.
TEST_F(OptionFiles, StylesFileKeyByKey) {
    // Works on a copy, because the test later checks that loading leaves the file's bytes as they
    // were.
    fs::copy_file(kFixtures / "Styles.ini", dir / "Styles.ini");
    const std::string before = read_bytes(dir / "Styles.ini");
    g_variant = 3;
    // Starting from 0 makes the expected 1 the work of the load, since the file does not give this
    // key.
    g_options.InhibitGW = 0;
    load_styles_ini();
    struct Case {
        const char* name;
        double value;
    };
    const Case cases[] = {
        {"StartupState", 2},                 // lower-case section and key
        {"ColdDarkGroundPower", 0},          // "ColdDarkGroundPower =1" names another key
        {"UNIT", 44},                        // 300 keeps its low 8 bits; the line before the section is not read
        {"SoundVolumeCockpitBackground", 80},   // empty
        {"SoundVolumeMisc", 60},             // "60 //c"
        {"SoundVolumePanelAural", 55},       // leading spaces
        {"MuteOnLostFocus", 1},              // the livery file's alone
        {"JoystickSensitivity", 2147483647}, // beyond 32 bits: saturated
        {"CaptainSeatForwardPos", 0},        // far below: the lowest int32, whose low byte is 0
        {"FOSeatForwardPos", 255},
        {"ACARSWeather", 0},
        {"IntelligentCruiseAccelRate", 4},
        {"IntelligentCruiseAccelMode", 1},
        {"RAAS_InsufficientRwyLengthTakeoff", 812},   // read as an integer
        {"RAAS_InsufficientRwyLengthApproach", 1234.5},
        {"RAAS_ApproachingShortRwyLength", 0},        // "nan" is no number
        {"RAAS_DistanceRemainingLength", DBL_MAX},    // "1e999": finite
        {"GroundVehicleAnimation", 1},
        {"OilStyle", 0},                     // "abc"
        {"HeadingUp", 2},                    // "2x"
        {"AirStair", 0},                     // in another section
        {"WIFI", 1},                         // the later of two lines
        {"SunBlinds", 0},                    // a repeated section merges into the first
        {"InhibitGW", 1},                    // missing from a file that is there
    };
    // Walks the whole key table and not just the cases: a key without a case must hold its
    // fallback, so a load that disturbed an unlisted option would show here as well.
    for (const option_keys::Key& k : option_keys::kKeys) {
        double expected = k.fallback;
        for (const Case& c : cases)
            if (std::strcmp(c.name, k.name) == 0) expected = c.value;
        EXPECT_EQ(value_of(g_options, k), expected) << k.name;
    }
    EXPECT_EQ(g_options.variant, 3);
    EXPECT_EQ(read_bytes(dir / "Styles.ini"), before);
    EXPECT_EQ(g_publishes, 1);
    EXPECT_EQ(std::memcmp(&g_published_record, &g_options, sizeof g_options), 0);
    EXPECT_EQ(g_rate_requests, 0);   // cruise acceleration on
}

TEST_F(OptionFiles, StylesFileWholeFileCases) {
    struct Case {
        const char* text;   // null: no file
        const char* name;
        double value;
        int publishes, rate_requests;
    };
    // Having no file differs from having a file without the section: the first leaves the options
    // alone and publishes nothing, the second sets InhibitGW to 1, publishes and asks for the
    // rate. A rate of 0 stays 0 here, although a livery file turns it into 4.
    const Case cases[] = {
        {nullptr, "InhibitGW", 0, 0, 0},
        {"[Other]\r\nUNIT=1\r\n", "InhibitGW", 1, 1, 1},
        {"[Other]\r\nUNIT=1\r\n", "UNIT", 0, 1, 1},
        {"[Styles]\r\nInhibitGW=0\r\n", "InhibitGW", 0, 1, 1},
        {"[Styles]\r\nACARSWeather=2\r\n", "ACARSWeather", 2, 1, 1},
        {"[Styles]\r\nIntelligentCruiseAccelRate=0\r\n", "IntelligentCruiseAccelRate", 0, 1, 1},
        {"[Styles]\r\nIntelligentCruiseAccelRate=-1\r\n", "IntelligentCruiseAccelRate", 4, 1, 1},
        {"[Styles]\r\nIntelligentCruiseAccelMode=1\r\n", "IntelligentCruiseAccelMode", 1, 1, 0},
        {"[STYLES]\r\nSTARTUPSTATE=2\r\n", "StartupState", 2, 1, 1},
        {"[Styles]\nStartupState=2\n", "StartupState", 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "no file");
        fs::remove(dir / "Styles.ini");
        if (c.text) write(dir / "Styles.ini", c.text);
        // Puts back the options the previous row changed. The counters are cleared after it
        // because this call raises both.
        set_option_defaults();
        g_publishes = g_rate_requests = 0;
        load_styles_ini();
        EXPECT_EQ(option(c.name), c.value) << c.name;
        EXPECT_EQ(g_publishes, c.publishes);
        EXPECT_EQ(g_rate_requests, c.rate_requests);
    }
}

TEST_F(OptionFiles, LiveryFileChangesOnlyWhatItGives) {
    g_options.GroundVehicleAnimation = 1;
    // The expected record is the old one with three changes: UNIT from the file, the variant from
    // g_variant, and GroundVehicleAnimation, which goes to 0 though the file does not give it.
    Options expected = g_options;
    expected.UNIT = 1;
    expected.GroundVehicleAnimation = 0;
    g_variant = 1;
    expected.variant = 1;
    load_myconfig((kFixtures / "only_unit.ini").c_str());
    EXPECT_EQ(std::memcmp(&g_options, &expected, sizeof expected), 0);
    EXPECT_EQ(g_publishes, 1);
    // A livery file without the cruise mode asks for no rate, whereas a styles file without it
    // does.
    EXPECT_EQ(g_rate_requests, 0);
}

TEST_F(OptionFiles, LiveryFileKeepsWhatMinusOneAndEmptyValuesSay) {
    // StartupState is 0 after the defaults, so finding 2 after the load shows that the value was
    // kept.
    g_options.StartupState = 2;
    g_options.SoundVolumeMisc = 33;
    load_myconfig((kFixtures / "values.ini").c_str());
    struct Case {
        const char* name;
        double value;
    };
    // A livery file keeps the fraction of RAAS_InsufficientRwyLengthTakeoff, 812.7, where the
    // styles loader reads the same key as an integer, 812.
    for (const Case& c : {Case{"StartupState", 2}, Case{"SoundVolumeMisc", 33}, Case{"SoundVolumePanelAural", 80},
                          Case{"MuteOnLostFocus", 0}, Case{"GroundVehicleAnimation", 0},
                          Case{"RAAS_InsufficientRwyLengthTakeoff", 812.7},
                          Case{"RAAS_DistanceRemainingLength", 500.0}, Case{"RAAS_ApproachingShortRwyLength", -1.5},
                          Case{"RAAS_ApproachingShortRwyInFltALERT", 0}, Case{"GPWS_Sensitivity", 255},
                          Case{"IRS_Second", -2}, Case{"UNIT", 255}})
        EXPECT_EQ(option(c.name), c.value) << c.name;
}

TEST_F(OptionFiles, LiveryCruiseRateAndModeRules) {
    struct Case {
        const char* line;
        const char* name;
        double value;
        int rate_requests;
    };
    // A rate outside the accepted range becomes 4, and so does 257, although its low byte is 1.
    // The value -1 keeps the 2 set before the load. A mode of 0 asks for the rate; 1 and the keep
    // mark do not.
    const Case cases[] = {
        {"IntelligentCruiseAccelRate=0", "IntelligentCruiseAccelRate", 4, 0},
        {"IntelligentCruiseAccelRate=3", "IntelligentCruiseAccelRate", 3, 0},
        {"IntelligentCruiseAccelRate=7", "IntelligentCruiseAccelRate", 4, 0},
        {"IntelligentCruiseAccelRate=-2", "IntelligentCruiseAccelRate", 4, 0},
        {"IntelligentCruiseAccelRate=257", "IntelligentCruiseAccelRate", 4, 0},
        {"IntelligentCruiseAccelRate=-1", "IntelligentCruiseAccelRate", 2, 0},
        {"IntelligentCruiseAccelMode=0", "IntelligentCruiseAccelMode", 0, 1},
        {"IntelligentCruiseAccelMode=1", "IntelligentCruiseAccelMode", 1, 0},
        {"IntelligentCruiseAccelMode=-1", "IntelligentCruiseAccelMode", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        write(livery("rate.ini"), std::string("[Styles]\r\n") + c.line + "\r\n");
        // 2 is neither the replacement value 4 nor a number written in a row, so the -1 row can
        // tell keeping from replacing.
        g_options.IntelligentCruiseAccelRate = 2;
        g_options.IntelligentCruiseAccelMode = 1;
        g_rate_requests = 0;
        load_myconfig(livery("rate.ini").c_str());
        EXPECT_EQ(option(c.name), c.value);
        EXPECT_EQ(g_rate_requests, c.rate_requests);
    }
}

TEST_F(OptionFiles, LiveryFileReadsOverTheBlocksRecordAndNotWithoutAFile) {
    g_block_mapped = true;
    g_block_record = g_options;
    // Changed in the block's record after the copy, so the load has to take that record first and
    // then lay the file's UNIT=1 over it.
    g_block_record.WIFI = 0;
    load_myconfig((kFixtures / "only_unit.ini").c_str());
    EXPECT_EQ(g_options.WIFI, 0);
    EXPECT_EQ(g_options.UNIT, 1);

    const Options before = g_options;
    g_publishes = 0;
    // The block is still mapped and its record still has UNIT at 0. Had the loader taken it over
    // before finding no file, UNIT would fall from 1 back to 0.
    load_myconfig(livery("missing.ini").c_str());
    EXPECT_EQ(std::memcmp(&g_options, &before, sizeof before), 0);
    EXPECT_EQ(g_publishes, 0);
}

TEST_F(OptionFiles, SaveWritesEveryKeyButMuteInOrder) {
    g_options.GPWS_Sensitivity = 255;
    g_options.JoystickSensitivity = -5;
    ASSERT_TRUE(save_myconfig(livery("new.ini").c_str()));
    const std::string bytes = read_bytes(livery("new.ini"));
    EXPECT_EQ(bytes.rfind("[Styles]\r\nStartupState=0\r\n", 0), 0u);
    const std::vector<std::string> lines = lines_of(bytes);
    ASSERT_EQ(lines.size(), option_keys::kKeyCount);   // the header and 140 keys
    // Starts past the header and moves on only for a written key, so the loop checks the order as
    // well as the names.
    size_t at = 1;
    for (const option_keys::Key& k : option_keys::kKeys) {
        if (std::strcmp(k.name, "MuteOnLostFocus") == 0) continue;
        EXPECT_EQ(lines[at].substr(0, lines[at].find('=')), k.name);
        ++at;
    }
    // The line ends on both sides keep "UNIT=0" from matching inside a longer line. Doubles are
    // written with one decimal, 800.0.
    for (const char* line : {"UNIT=0", "RAAS_InsufficientRwyLengthTakeoff=800.0", "GPWS_Sensitivity=255",
                             "JoystickSensitivity=-5", "RAAS_DistanceRemainingLength=500.0"})
        EXPECT_NE(bytes.find(std::string("\r\n") + line + "\r\n"), std::string::npos) << line;
}

TEST_F(OptionFiles, SavedFileReadsBackEveryOption) {
    // Each key a value of its own (never -1, the keep mark).
    int i = 0;
    for (const option_keys::Key& k : option_keys::kKeys) {
        auto* p = reinterpret_cast<uint8_t*>(&g_options) + k.offset;
        ++i;
        if (k.size == 1) {
            *p = static_cast<uint8_t>(i * 37 + 3);
        } else if (k.size == 4) {
            // Passes from -379 at i = 69 to 630 at i = 70, so no key gets the keep mark.
            int32_t v = i * 1009 - 70000;
            std::memcpy(p, &v, 4);
        } else {
            // The first gives 10.26, saved as 10.3. No multiple falls halfway between two tenths,
            // so the rounding has one answer.
            double v = i * 10.26;
            std::memcpy(p, &v, 8);
        }
    }
    // A livery load replaces a rate out of range with 4, so the pattern's value could not be
    // relied on to come back.
    g_options.IntelligentCruiseAccelRate = 3;
    const Options saved = g_options;
    ASSERT_TRUE(save_myconfig(livery("round.ini").c_str()));
    set_option_defaults();
    // The save leaves this key out, so the 9 set here must survive the load.
    g_options.MuteOnLostFocus = 9;
    load_myconfig(livery("round.ini").c_str());
    for (const option_keys::Key& k : option_keys::kKeys) {
        const double expected = std::strcmp(k.name, "GroundVehicleAnimation") == 0 ? 0
                                : std::strcmp(k.name, "MuteOnLostFocus") == 0      ? 9
                                : k.size == 8 ? std::round(value_of(saved, k) * 10) / 10
                                              : value_of(saved, k);
        EXPECT_NEAR(value_of(g_options, k), expected, 1e-9) << k.name;
    }
}

TEST_F(OptionFiles, SaveKeepsHandWrittenLinesAndTheFilesOrder) {
    fs::copy_file(kFixtures / "hand_written.ini", livery("hand.ini"));
    g_options.UNIT = 0;
    g_options.StartupState = 1;
    ASSERT_TRUE(save_myconfig(livery("hand.ini").c_str()));
    const std::vector<std::string> lines = lines_of(read_bytes(livery("hand.ini")));
    // The fixture's 9 lines already hold two of the 140 saved keys, which are rewritten in place;
    // the other 138 are added.
    ASSERT_EQ(lines.size(), 9u + 138u);
    const std::vector<std::string> head = {"; kept by hand", "[Styles]", "UNIT=0", "MuteOnLostFocus=0", "Custom=7",
                                           "StartupState=1", "ColdDarkGroundPower=0"};
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7), head);
    // Added keys end just before the blank line that separates the next section, not at the end of
    // the file.
    EXPECT_EQ(lines[lines.size() - 4], "AutoSetTrim=1");
    const std::vector<std::string> tail = {"", "[Other]", "x=1"};
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()), tail);
}

TEST_F(OptionFiles, SaveIntoAMissingFolderWritesNothing) {
    const std::string path = (dir / "NoFolder" / "x.ini").string();
    // The save reports failure and does not create the folder itself.
    EXPECT_FALSE(save_myconfig(path.c_str()));
    EXPECT_FALSE(fs::exists(dir / "NoFolder"));
}
