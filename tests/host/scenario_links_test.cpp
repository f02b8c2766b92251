/*
 * Hands scenario text straight to the parser and checks the commands it returns or, for text it
 * refuses, the line number it reports.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/scenario.h"

namespace {

TEST(ScenarioLinks, OutsideProgramAndEventCommands) {
    const std::string text =
        "at 20 send 1209 1 0 0\n"
        "at 30 failure 7 1 -1 1\n"
        "at 40 view 2\n"
        "at 50 sound 0\n"
        "at 0 calc \"(A:ADF IDENT:2, String)\" \"ABC\"\n"
        "at 0 named \"VC_Gear_Pitch_VAL\" 0.5\n";
    std::vector<host::ScenarioCommand> cmds;
    host::ParseError e;
    ASSERT_TRUE(host::parse_scenario(text, &cmds, &e)) << e.line << ": " << e.message;
    ASSERT_EQ(cmds.size(), 6u);
    // Commands come back ordered by frame: the two "at 0" lines end the text yet lead the list,
    // calc still ahead of named.
    EXPECT_EQ(cmds[0].kind, host::kCmdCalc);
    EXPECT_EQ(cmds[0].args[1].text, "ABC");
    EXPECT_EQ(cmds[1].kind, host::kCmdNamed);
    EXPECT_EQ(cmds[1].args[1].number, 0.5);
    EXPECT_EQ(cmds[2].kind, host::kCmdSend);
    ASSERT_EQ(cmds[2].args.size(), 4u);
    EXPECT_EQ(cmds[2].args[0].number, 1209.0);
    EXPECT_EQ(cmds[3].kind, host::kCmdFailure);
    EXPECT_EQ(cmds[3].args[2].number, -1.0);
    EXPECT_EQ(cmds[4].kind, host::kCmdView);
    EXPECT_EQ(cmds[5].kind, host::kCmdSound);
}

TEST(ScenarioLinks, BadArgumentsAreRefused) {
    // One fault each: a send short of a number, a quoted string for a number, a fractional failure
    // argument, a sound of 2, an unquoted calc expression.
    for (const char* line : {"at 1 send 1209 1 0\n", "at 1 send \"x\" 1 0 0\n", "at 1 failure 7 1 2.5 1\n",
                             "at 1 sound 2\n", "at 1 calc ABC \"x\"\n"}) {
        std::vector<host::ScenarioCommand> cmds;
        host::ParseError e;
        EXPECT_FALSE(host::parse_scenario(line, &cmds, &e)) << line;
        // Lines count from 1.
        EXPECT_EQ(e.line, 1) << line;
    }
}

}  // namespace
