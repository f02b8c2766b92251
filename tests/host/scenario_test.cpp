/*
 * Feeds short scenario texts to host::parse_scenario and checks the commands it yields or the line
 * and message it reports. A parsed command carries its frame, its source line, an optional waiting
 * condition and its arguments, and the list comes back ordered by frame. Conditions are then
 * tested apart from parsing, by handing condition_holds a command and an aircraft state built by
 * hand. The remaining tests load the demo scenario from the source tree and look up CDU key words.
 * Nothing is simulated here, and the tests share no state.
 */
#include "host/input_words.h"
#include "host/scenario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>

namespace {

using host::ParseError;
using host::ScenarioCommand;

TEST(Scenario, CommandsAndTheirArguments) {
    const std::string text =
        "# demo\n"
        "\n"
        "at 20 pause 0\n"
        "at 10 pause 1   # comment after a command\n"
        "at 0 token 60 1.0\n"
        "at 0 token 19 \"ADF TEXT\"\n"
        "at 5 var \"PLANE ALTITUDE\" feet 0 1350.5\n"
        "at 5 simvar \"NAV VOR LATLONALT:1\" \"\" 47.25 8.5 420\n"
        "at 5 simvar \"ATC ID\" \"\" \"N738JX # not a comment\"\n"
        "at 10 slew 1\n"
        "at 0 title \"Jexa 737-8 House\"\r\n";
    std::vector<ScenarioCommand> cmds;
    ParseError e;
    ASSERT_TRUE(host::parse_scenario(text, &cmds, &e)) << e.line << ": " << e.message;
    // Has to stop the test on a mismatch, because the loop below runs to cmds.size() and indexes
    // two arrays of nine.
    ASSERT_EQ(cmds.size(), 9u);
    // Sorted by frame; file order kept within a frame.
    const int64_t frames[] = {0, 0, 0, 5, 5, 5, 10, 10, 20};
    const int lines[] = {5, 6, 11, 7, 8, 9, 4, 10, 3};
    for (size_t i = 0; i < cmds.size(); ++i) {
        EXPECT_EQ(cmds[i].frame, frames[i]) << i;
        EXPECT_EQ(cmds[i].line, lines[i]) << i;
    }
    EXPECT_EQ(cmds[0].kind, host::kCmdToken);
    EXPECT_EQ(cmds[0].args[0].number, 60.0);
    EXPECT_EQ(cmds[0].args[1].number, 1.0);
    // The second argument of a token may be a number or a quoted text, and is_text tells which
    // member holds the value: 1.0 here, ADF TEXT in the next command.
    EXPECT_FALSE(cmds[0].args[1].is_text);
    EXPECT_TRUE(cmds[1].args[1].is_text);
    EXPECT_EQ(cmds[1].args[1].text, "ADF TEXT");
    EXPECT_EQ(cmds[2].kind, host::kCmdTitle);
    EXPECT_EQ(cmds[2].args[0].text, "Jexa 737-8 House");
    ASSERT_EQ(cmds[3].args.size(), 4u);
    EXPECT_EQ(cmds[3].args[0].text, "PLANE ALTITUDE");
    EXPECT_EQ(cmds[3].args[1].text, "feet");
    EXPECT_EQ(cmds[3].args[2].number, 0.0);
    EXPECT_EQ(cmds[3].args[3].number, 1350.5);
    // The empty quoted unit keeps its place as an argument: the name, the unit and three numbers
    // make five, so 420 is at index 4.
    ASSERT_EQ(cmds[4].args.size(), 5u);
    EXPECT_EQ(cmds[4].args[4].number, 420.0);
    EXPECT_EQ(cmds[5].args[2].text, "N738JX # not a comment");
    EXPECT_EQ(cmds[6].kind, host::kCmdPause);
    EXPECT_EQ(cmds[6].args[0].number, 1.0);
    EXPECT_EQ(cmds[7].kind, host::kCmdSlew);
}

TEST(Scenario, KeyEventTakesTheEventAndASignedValue) {
    std::vector<ScenarioCommand> cmds;
    ParseError e;
    ASSERT_TRUE(host::parse_scenario("at 3 key-event 66534 -16384\n", &cmds, &e)) << e.message;
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].kind, host::kCmdKeyEvent);
    EXPECT_EQ(cmds[0].args[0].number, 66534.0);
    EXPECT_EQ(cmds[0].args[1].number, -16384.0);
    // Both numbers are required and the value must be whole, so 1.5 is refused even though
    // arguments are stored as floating point.
    EXPECT_FALSE(host::parse_scenario("at 3 key-event 66534\n", &cmds, &e));
    EXPECT_FALSE(host::parse_scenario("at 3 key-event 66534 1.5\n", &cmds, &e));
}

// Bad values go in as another program would send them.
TEST(Scenario, NotANumberAndInfinitiesAreValues) {
    // The words are accepted in mixed case and with either sign, and unquoted, so they come out as
    // numbers rather than text.
    const std::string text =
        "at 1 token 60 nan\n"
        "at 1 var \"PLANE ALTITUDE\" feet 0 -inf\n"
        "at 1 named \"X\" INF\n"
        "at 1 send 20 1 +Infinity -NaN\n"
        "at 1 simvar \"NAV VOR LATLONALT:1\" \"\" nan inf -inf\n";
    std::vector<ScenarioCommand> cmds;
    ParseError e;
    ASSERT_TRUE(host::parse_scenario(text, &cmds, &e)) << e.line << ": " << e.message;
    ASSERT_EQ(cmds.size(), 5u);
    // NaN compares unequal even to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(cmds[0].args[1].number));
    EXPECT_FALSE(cmds[0].args[1].is_text);
    EXPECT_EQ(cmds[1].args[3].number, -HUGE_VAL);
    EXPECT_EQ(cmds[2].args[1].number, HUGE_VAL);
    EXPECT_EQ(cmds[3].args[2].number, HUGE_VAL);
    EXPECT_TRUE(std::isnan(cmds[3].args[3].number));
    ASSERT_EQ(cmds[4].args.size(), 5u);
    EXPECT_TRUE(std::isnan(cmds[4].args[2].number));
    EXPECT_EQ(cmds[4].args[3].number, HUGE_VAL);
    EXPECT_EQ(cmds[4].args[4].number, -HUGE_VAL);
    // Where a whole number is wanted they stay refused.
    EXPECT_FALSE(host::parse_scenario("at 1 token nan 1\n", &cmds, &e));
    // The first argument of token and the argument of view must be whole numbers, which neither
    // NaN nor an infinity can be.
    EXPECT_FALSE(host::parse_scenario("at 1 view inf\n", &cmds, &e));
}

// Some refusals sit close to accepted input. 1e999 overflows a double and is refused, though a
// written inf is a value for the same argument. After a when condition comes a bare command, so a
// second "at 2" there is an unknown command. Quotes matter too: a quoted condition name or
// condition value is refused, and so is an unquoted title.
TEST(Scenario, BadLinesNamedByLineNumber) {
    struct Case {
        const char* text;
        int line;
        // A fragment the message must contain, so the rest of the wording can change without
        // breaking the case.
        const char* words;
    } cases[] = {
        {"# fine\nat 1 warp 9\n", 2, "unknown command"},
        {"token 60 1\n", 1, "at FRAME"},
        {"at x pause 1\n", 1, "frame"},
        {"at -1 pause 1\n", 1, "frame"},
        {"at 99999999999 pause 1\n", 1, "frame"},
        {"at 1\n", 1, "frame"},
        {"at 1 pause 2\n", 1, "bad argument"},
        {"at 1 pause\n", 1, "too few"},
        {"at 1 pause 1 0\n", 1, "too many"},
        {"at 1 token 60\n", 1, "too few"},
        {"at 1 token 6.5 1\n", 1, "bad argument"},
        {"at 1 token 60 fast\n", 1, "bad argument"},
        {"at 1 token 60 1e999\n", 1, "bad argument"},
        {"at 1 token 60 nanx\n", 1, "bad argument"},
        {"at 1 token 60 -infinite\n", 1, "bad argument"},
        {"at 1 var PLANE feet 0 1\n", 1, "bad argument"},
        {"at 1 var \"PLANE ALTITUDE\" feet 0\n", 1, "too few"},
        {"at 1 simvar \"X\" \"\" 1 2\n", 1, "too many"},
        {"at 1 title \"unterminated\n", 1, "unterminated"},
        {"at 1 title untitled\n", 1, "bad argument"},
        {"\n\n\nat 1 slew yes\n", 4, "bad argument"},
        {"at 1 place 47 -122 5000 340 250 sky\n", 1, "ground or air"},
        {"at 1 place 91 -122 5000 340 250 air\n", 1, "latitude"},
        {"at 1 place 47 -122 nan 340 250 air\n", 1, "finite"},
        {"at 1 place 47 -122 5000 340 air\n", 1, "bad argument"},
        {"at 1 fly roll 25\n", 1, "fly bank"},
        {"at 1 fly bank\n", 1, "needs DEG"},
        {"at 1 fly off 3\n", 1, "no value"},
        {"at 1 fly bank 25 3\n", 1, "too many"},
        {"at 1 engines 2\n", 1, "bad argument"},
        {"at 1 throttle inf\n", 1, "finite"},
        {"at 1 traffic 1 \"JXA1\" 91 -122 5000 90 250 0\n", 1, "latitude"},
        {"at 1 traffic 1 \"JXA1\" 47 -122 nan 90 250 0\n", 1, "finite"},
        {"at 1 traffic 1 JXA1 47 -122 5000 90 250 0\n", 1, "bad argument"},
        {"at 1 traffic-off\n", 1, "too few"},
        {"at 1 wind 270\n", 1, "too few"},
        {"at 1 cdu-key 3 EXEC\n", 1, "1 or 2"},
        {"at 1 cdu-key 1 ENTER\n", 1, "no CDU key"},
        {"at 1 cdu-key 1 LSK7L\n", 1, "no CDU key"},
        {"at 1 cdu-type 2 \"ksea\"\n", 1, "no CDU key types"},
        {"at 1 cdu-type 2 KSEA\n", 1, "bad argument"},
        {"at 1 cdu-text 0\n", 1, "1 or 2"},
        {"at 1 when\n", 1, "when CONDITION"},
        {"at 1 when alt_over 5000 pause 1\n", 1, "when CONDITION"},
        {"at 1 when \"alt_below\" 5000 pause 1\n", 1, "when CONDITION"},
        {"at 1 when alt_below\n", 1, "finite number"},
        {"at 1 when alt_below low pause 1\n", 1, "finite number"},
        {"at 1 when ias_below nan pause 1\n", 1, "finite number"},
        {"at 1 when gs_within \"1\" pause 1\n", 1, "finite number"},
        {"at 1 when alt_below 5000\n", 1, "a command after"},
        {"at 1 when alt_below 5000 warp 9\n", 1, "unknown command"},
        {"at 1 when alt_below 5000 at 2 pause 1\n", 1, "unknown command"},
        {"\nat 1 when alt_below 5000 pause 2\n", 2, "bad argument"},
        {"at 1 when ias_above 200 send 215 1 1\n", 1, "too few"},
        {"at 1 when ias_above 200 fly bank\n", 1, "needs DEG"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a line or message left from the one before cannot satisfy the
        // checks.
        std::vector<ScenarioCommand> cmds;
        ParseError e;
        EXPECT_FALSE(host::parse_scenario(c.text, &cmds, &e)) << c.text;
        EXPECT_EQ(e.line, c.line) << c.text;
        EXPECT_NE(e.message.find(c.words), std::string::npos) << c.text << " -> " << e.message;
    }
}

TEST(Scenario, FlightCommands) {
    const std::string text =
        "at 1 place 47.2 -122.31 5000 340 250 air\n"
        "at 1 weight 65000\n"
        "at 1 wind 270 15\n"
        "at 1 isa -5\n"
        "at 1 elevation 430\n"
        "at 1 engines 1\n"
        "at 2 fly bank -25\n"
        "at 3 fly off\n"
        "at 4 throttle 0.85\n";
    std::vector<ScenarioCommand> cmds;
    ParseError e;
    ASSERT_TRUE(host::parse_scenario(text, &cmds, &e)) << e.line << ": " << e.message;
    ASSERT_EQ(cmds.size(), 9u);
    // The frames in the text already rise from 1 to 4, so sorting leaves the commands in file
    // order and kinds can follow it.
    const int32_t kinds[] = {host::kCmdPlace, host::kCmdWeight, host::kCmdWind, host::kCmdIsa, host::kCmdElevation,
                             host::kCmdEngines, host::kCmdFly, host::kCmdFly, host::kCmdThrottle};
    for (size_t i = 0; i < cmds.size(); ++i) EXPECT_EQ(cmds[i].kind, kinds[i]) << i;
    ASSERT_EQ(cmds[0].args.size(), 6u);
    EXPECT_EQ(cmds[0].args[3].number, 340.0);
    EXPECT_EQ(cmds[0].args[5].text, "air");
    // The mode word is itself an argument: "fly bank -25" has two, with the angle at index 1, and
    // "fly off" has one.
    ASSERT_EQ(cmds[6].args.size(), 2u);
    EXPECT_EQ(cmds[6].args[1].number, -25.0);
    EXPECT_EQ(cmds[7].args.size(), 1u);
}

// A waiting command keeps its frame (from which it waits), its condition and its own arguments.
TEST(Scenario, WhenWaitsForTheAircraft) {
    const std::string text =
        "at 30 when alt_below 6000 send 837 1 0 0   # flaps\n"
        "at 10 when ias_above 150.5 fly bank -25\n"
        "at 20 when gs_within 1 cdu-key 1 EXEC\n"
        "at 20 pause 1\n"
        "at 5 when ias_below -3 throttle 0.5\n"
        "at 5 when alt_above 1e4 title \"UP\"\n";
    std::vector<ScenarioCommand> cmds;
    ParseError e;
    ASSERT_TRUE(host::parse_scenario(text, &cmds, &e)) << e.line << ": " << e.message;
    // Rows stand in sorted order, not file order: the scenario's first line waits from frame 30
    // and is therefore last. A command without a condition is expected as kWhenAlways with value
    // 0.
    struct Want {
        int64_t frame;
        int line;
        int32_t when;
        double value;
        int32_t kind;
        // Leaves out the condition and its value: "when alt_below 6000 send 837 1 0 0" counts
        // four, from 837 on.
        size_t args;
    } const want[] = {
        {5, 5, host::kWhenIasBelow, -3, host::kCmdThrottle, 1}, {5, 6, host::kWhenAltAbove, 1e4, host::kCmdTitle, 1},
        {10, 2, host::kWhenIasAbove, 150.5, host::kCmdFly, 2},  {20, 3, host::kWhenGsWithin, 1, host::kCmdCduKey, 2},
        {20, 4, host::kWhenAlways, 0, host::kCmdPause, 1},      {30, 1, host::kWhenAltBelow, 6000, host::kCmdSend, 4},
    };
    ASSERT_EQ(cmds.size(), std::size(want));
    for (size_t i = 0; i < cmds.size(); ++i) {
        EXPECT_EQ(cmds[i].frame, want[i].frame) << i;
        EXPECT_EQ(cmds[i].line, want[i].line) << i;
        EXPECT_EQ(cmds[i].when, want[i].when) << i;
        EXPECT_EQ(cmds[i].when_value, want[i].value) << i;
        EXPECT_EQ(cmds[i].kind, want[i].kind) << i;
        EXPECT_EQ(cmds[i].args.size(), want[i].args) << i;
    }
    EXPECT_EQ(cmds[5].args[0].number, 837.0);
    EXPECT_EQ(cmds[2].args[1].number, -25.0);
    EXPECT_EQ(cmds[1].args[0].text, "UP");
}

// Each condition against the aircraft on both sides of its value; the glide slope only where one is received,
// on either side of its path.
TEST(Scenario, ConditionsCompareTheAircraft) {
    struct Case {
        int32_t when;
        double value;
        // Altitude in feet, airspeed in knots, whether a glide slope is received, and the
        // deviation in dots. The below conditions are strict, so 6000 ft is not below 6000, but
        // the glide slope limit is inclusive: -1 dot is within 1. With no glide slope received, a
        // deviation of 0 does not hold.
        host::AircraftNow now;
        bool holds;
    } const cases[] = {
        {host::kWhenAltBelow, 6000, {5999.9, 250, false, 0}, true},
        {host::kWhenAltBelow, 6000, {6000, 250, false, 0}, false},
        {host::kWhenAltAbove, 6000, {6000.1, 250, false, 0}, true},
        {host::kWhenAltAbove, 6000, {5000, 250, false, 0}, false},
        {host::kWhenIasBelow, 215, {3000, 214.9, false, 0}, true},
        {host::kWhenIasBelow, 215, {3000, 215, false, 0}, false},
        {host::kWhenIasAbove, 215, {3000, 215.1, false, 0}, true},
        {host::kWhenIasAbove, 215, {3000, 200, false, 0}, false},
        {host::kWhenGsWithin, 1, {3000, 180, true, -1}, true},
        {host::kWhenGsWithin, 1, {3000, 180, true, 0.99}, true},
        {host::kWhenGsWithin, 1, {3000, 180, true, -1.01}, false},
        {host::kWhenGsWithin, 1, {3000, 180, true, 1.5}, false},
        {host::kWhenGsWithin, 1, {3000, 180, false, 0}, false},
        {host::kWhenAlways, 0, {0, 0, false, 0}, true},
    };
    for (const Case& c : cases) {
        // Value-initialised, so kind and arguments stay empty and the answer rests on the
        // condition and the aircraft alone.
        ScenarioCommand cmd{};
        cmd.when = c.when;
        cmd.when_value = c.value;
        EXPECT_EQ(host::condition_holds(cmd, c.now), c.holds)
            << c.when << " " << c.value << " at " << c.now.alt_ft << " ft " << c.now.ias_kt << " kt "
            << c.now.gs_dots << " dots";
    }
}

TEST(Scenario, DemoScenarioParses) {
    std::vector<ScenarioCommand> cmds;
    ParseError e;
    // Built from the source directory, so the test does not depend on the working directory.
    std::string path = std::string(JEXA_SOURCE_DIR) + "/data/scenarios/demo.txt";
    ASSERT_TRUE(host::load_scenario(path.c_str(), &cmds, &e)) << e.line << ": " << e.message;
    // A file holding nothing but comments would also parse, so success alone is not enough.
    EXPECT_FALSE(cmds.empty());
}

}  // namespace

TEST(Scenario, CduKeyNames) {
    // The samples pin the ends of each run of keys: A at 18 puts Z at 18 + 25 = 43, 0 at 48 puts 9
    // at 57, and the twelve LSK keys fill 60 to 71.
    struct Case {
        const char* word;
        int32_t offset;
    } cases[] = {{"BRT_DOWN", 0}, {"INIT_REF", 3}, {"EXEC", 17}, {"A", 18}, {"Z", 43}, {"SP", 44}, {"CLR", 47},
                 {"0", 48}, {"9", 57}, {"DOT", 58}, {"PLUS_MINUS", 59}, {"LSK1L", 60}, {"LSK6R", 71}};
    for (const Case& c : cases) {
        // Starts at -1 because 0 is a real offset, that of BRT_DOWN; a lookup that wrote nothing
        // would otherwise pass.
        int32_t offset = -1;
        EXPECT_TRUE(host::cdu_key_offset_of(c.word, &offset)) << c.word;
        EXPECT_EQ(offset, c.offset) << c.word;
    }
    int32_t offset = 0;
    // Names must match whole and in upper case: BRT is just the start of a name, LSK rows begin at
    // 1, and a side is L or R.
    for (const char* bad : {"", "-", "/", "BRT", "LSK0L", "LSK1X", "exec"})
        EXPECT_FALSE(host::cdu_key_offset_of(bad, &offset)) << bad;
}

// The dump is named by its frame in the output folder: the command takes no path, and no argument at all.
TEST(Scenario, SdkDumpTakesNoArgument) {
    // These names resolve unqualified because the using declarations sit in the unnamed namespace
    // above, which is visible throughout this source.
    std::vector<ScenarioCommand> cmds;
    ParseError e;
    ASSERT_TRUE(host::parse_scenario("at 3 sdk-dump\n", &cmds, &e)) << e.message;
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].kind, host::kCmdSdkDump);
    EXPECT_TRUE(cmds[0].args.empty());
    EXPECT_FALSE(host::parse_scenario("at 3 sdk-dump \"/tmp/elsewhere.bin\"\n", &cmds, &e));
}
