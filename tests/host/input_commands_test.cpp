/*
 * Feeds scenario text straight to the parser, with no simulator run: one test checks the numbers
 * that key, modifier and mouse words become, the other that a bad word fails the parse.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/scenario.h"
#include "platform/gauge.h"

namespace {

TEST(ScenarioInput, KeysModifiersAndMouseEventsAsWords) {
    const std::string text =
        "at 1 key BACK ctrl+shift\n"
        "at 1 keyhold a none 4\n"
        "at 2 mouse \"CDU1\" 190 420 wheel_up\n"
        "at 2 click CDU2_THR 123 277\n"
        "at 3 key 116 alt\n"
        "at 3 window 10220 1\n"
        "at 4 snapshot ND_CAPT\n";
    std::vector<host::ScenarioCommand> cmds;
    host::ParseError e;
    ASSERT_TRUE(host::parse_scenario(text, &cmds, &e)) << e.line << ": " << e.message;
    ASSERT_EQ(cmds.size(), 7u);
    EXPECT_EQ(cmds[0].kind, host::kCmdKey);
    EXPECT_EQ(cmds[0].args[0].number, 0x08);
    // Modifiers combine as bits: ctrl and shift together give 3, and alt alone gives 4 below.
    EXPECT_EQ(cmds[0].args[1].number, 3);
    // A letter key is accepted in lower case and stored as its upper-case code.
    EXPECT_EQ(cmds[1].args[0].number, 'A');
    EXPECT_EQ(cmds[1].args[2].number, 4);
    EXPECT_EQ(cmds[2].args[0].text, "CDU1");
    EXPECT_EQ(cmds[2].args[3].number, plat::kMouseWheelUp);
    EXPECT_EQ(cmds[3].kind, host::kCmdClick);
    EXPECT_EQ(cmds[4].args[0].number, 116);
    EXPECT_EQ(cmds[4].args[1].number, 4);
    EXPECT_EQ(cmds[6].kind, host::kCmdSnapshot);
}

TEST(ScenarioInput, BadWordsNamedByLineNumber) {
    const char* bad[] = {"at 1 key NOSUCHKEY none\n", "at 1 key A ctrl+meta\n", "at 1 key A ctrl+\n",
                         "at 1 mouse CDU1 1 2 wiggle\n", "at 1 key 300 none\n"};
    for (const char* line : bad) {
        std::vector<host::ScenarioCommand> cmds;
        host::ParseError e;
        EXPECT_FALSE(host::parse_scenario(std::string("# first\n") + line, &cmds, &e)) << line;
        EXPECT_EQ(e.line, 2) << line;
    }
}

}  // namespace
