/*
 * Checks the message lists kept for two CDUs, each with three classes, where class 0 is alerting
 * and class 2 advisory. Adding appends to one list and raises that CDU's shown flag, and an
 * alerting text lights its lamp too. Removing works across both CDUs, either by text or, with an
 * empty text, by taking the newest message. Each test needs empty lists and cleared flags at its
 * start.
 */
#include "fmc/core/scratchpad_messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Returns the messages oldest first. It trusts the stored count, so a damaged count must have been
// put right by an add or remove before this is called.
std::vector<std::string> list(int cdu, int message_class) {
    std::vector<std::string> out;
    for (int i = 0; i < g_cdu_message_counts[cdu][message_class]; ++i)
        out.emplace_back(g_cdu_messages[cdu][message_class][i]);
    return out;
}

using Texts = std::vector<std::string>;

}  // namespace

TEST(ScratchpadMessages, DuplicateIsKeptOnceAndStillSetsTheShownFlag) {
    scratchpad_message_add(0, 1, "INVALID ENTRY");
    g_cdu_msg_shown[0] = 0;
    scratchpad_message_add(0, 1, "NOT IN DATA BASE");
    scratchpad_message_add(0, 1, "INVALID ENTRY");   // not moved to the newest place
    EXPECT_EQ(list(0, 1), (Texts{"INVALID ENTRY", "NOT IN DATA BASE"}));
    // Cleared by hand, so that only the duplicate add that follows can set it again.
    g_cdu_msg_shown[0] = 0;
    scratchpad_message_add(0, 1, "INVALID ENTRY");
    EXPECT_EQ(g_cdu_msg_shown[0], 1);
    EXPECT_EQ(g_cdu_msg_shown[1], 0);
    EXPECT_EQ(g_cdu_msg_lamp[0], 0);   // only an alerting message lights the lamp
    scratchpad_message_add(1, 0, "DISCONTINUITY");
    EXPECT_EQ(g_cdu_msg_lamp[1], 2);
    EXPECT_EQ(g_cdu_msg_lamp[0], 0);
}

TEST(ScratchpadMessages, AFullClassDropsTheNewTextButSetsTheFlag) {
    // Fills the 32 places with ADVISORY 0 to ADVISORY 31, so the last text shows whether the extra
    // one replaced anything.
    for (int i = 0; i < 32; ++i) scratchpad_message_add(1, 2, ("ADVISORY " + std::to_string(i)).c_str());
    g_cdu_msg_shown[1] = 0;
    scratchpad_message_add(1, 2, "ONE TOO MANY");
    EXPECT_EQ(g_cdu_message_counts[1][2], 32);
    EXPECT_EQ(list(1, 2).back(), "ADVISORY 31");
    EXPECT_EQ(g_cdu_msg_shown[1], 1);
    scratchpad_message_add(1, 1, "INVALID ENTRY");   // the other classes still take texts
    EXPECT_EQ(g_cdu_message_counts[1][1], 1);
}

TEST(ScratchpadMessages, RemovalByTextWorksOnBothCdus) {
    for (const char* t : {"A", "B", "C"}) {
        scratchpad_message_add(0, 0, t);
        scratchpad_message_add(1, 0, t);
    }
    scratchpad_message_add(0, 0, "ONLY ON CDU 1");
    // The CDU argument does not limit the search: B goes from both lists. Later entries move down,
    // so C takes index 1 and index 2 is emptied.
    scratchpad_message_remove(1, 0, "B");
    EXPECT_EQ(list(0, 0), (Texts{"A", "C", "ONLY ON CDU 1"}));
    EXPECT_EQ(list(1, 0), (Texts{"A", "C"}));
    EXPECT_EQ(g_cdu_messages[1][0][2][0], '\0');   // the freed entry is cleared
    scratchpad_message_remove(1, 0, "ONLY ON CDU 1");   // raised for CDU 1, removed through CDU 2
    EXPECT_EQ(list(0, 0), (Texts{"A", "C"}));
    scratchpad_message_remove(0, 0, "NOT THERE");
    scratchpad_message_remove(0, 1, "A");   // another class
    EXPECT_EQ(list(0, 0), (Texts{"A", "C"}));
    EXPECT_EQ(g_cdu_msg_shown[0], 1);   // removing alerting messages leaves the flag
}

TEST(ScratchpadMessages, LastAdvisoryRemovedByTextClearsTheShownFlag) {
    scratchpad_message_add(0, 2, "OFFSET DELETED");
    scratchpad_message_add(0, 1, "DONE");
    // Emptying class 1 leaves the flag set; emptying the advisory class by text clears it.
    scratchpad_message_remove(0, 1, "DONE");
    EXPECT_EQ(g_cdu_msg_shown[0], 1);
    scratchpad_message_remove(0, 2, "OFFSET DELETED");
    EXPECT_EQ(g_cdu_msg_shown[0], 0);
}

TEST(ScratchpadMessages, EmptyTextRemovesTheNewestOfEachCdusLowestClass) {
    scratchpad_message_add(0, 2, "DRAG REQUIRED");
    scratchpad_message_add(0, 1, "INVALID ENTRY");
    scratchpad_message_add(0, 1, "DONE");
    scratchpad_message_add(1, 2, "UNABLE CRZ ALT");
    // An empty text ignores the class given. Each CDU gives up the newest message of its lowest
    // class that has one: DONE from class 1 on the first, UNABLE CRZ ALT from class 2 on the
    // second.
    scratchpad_message_remove(0, 2, "");
    EXPECT_EQ(list(0, 1), (Texts{"INVALID ENTRY"}));
    EXPECT_EQ(list(0, 2), (Texts{"DRAG REQUIRED"}));
    EXPECT_EQ(list(1, 2), Texts{});
    EXPECT_EQ(g_cdu_msg_shown[1], 1);   // the empty-text removal leaves the flag alone
    // Called for the second CDU, whose lists are already empty, yet the first CDU loses INVALID
    // ENTRY and then DRAG REQUIRED.
    scratchpad_message_remove(1, 0, "");
    scratchpad_message_remove(1, 0, "");
    EXPECT_EQ(list(0, 1), Texts{});
    EXPECT_EQ(list(0, 2), Texts{});
    scratchpad_message_remove(1, 0, "");   // nothing left: nothing happens
}

TEST(ScratchpadMessages, TextsAreCutAt24Characters) {
    // Thirty characters, of which A to X are stored. Added and removed texts are cut the same way
    // before they are compared, so the full text still finds its shortened entry.
    const char* long_text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
    scratchpad_message_add(0, 1, long_text);
    EXPECT_EQ(list(0, 1), (Texts{"ABCDEFGHIJKLMNOPQRSTUVWX"}));
    scratchpad_message_add(0, 1, "ABCDEFGHIJKLMNOPQRSTUVWX");   // the same message
    EXPECT_EQ(g_cdu_message_counts[0][1], 1);
    scratchpad_message_remove(0, 1, long_text);
    EXPECT_EQ(g_cdu_message_counts[0][1], 0);
}

TEST(ScratchpadMessages, OutOfRangeArgumentsChangeNothing) {
    scratchpad_message_add(0, 2, "KEPT");
    char messages[sizeof g_cdu_messages];
    int32_t counts[sizeof g_cdu_message_counts / sizeof(int32_t)];
    // Whole arrays are compared byte by byte, so a write to any list or count shows, not just one
    // to the list a call names.
    std::memcpy(messages, g_cdu_messages, sizeof messages);
    std::memcpy(counts, g_cdu_message_counts, sizeof counts);
    g_cdu_msg_shown[0] = 0;
    // KEPT appears with a wrong CDU and with a wrong class, so a match made without the range
    // check would delete it. The empty text is refused as well when its class is out of range,
    // although its class is otherwise ignored.
    struct Call {
        int32_t cdu, message_class;
        const char* text;
    } calls[] = {{2, 0, "X"}, {-1, 0, "X"}, {0, -1, "X"}, {0, 3, "X"}, {0, 0, nullptr}, {2, 2, "KEPT"},
                 {0, -1, ""}, {0, 7, "KEPT"}};
    for (const Call& c : calls) {
        scratchpad_message_add(c.cdu, c.message_class, c.text);
        scratchpad_message_remove(c.cdu, c.message_class, c.text);
    }
    EXPECT_EQ(std::memcmp(messages, g_cdu_messages, sizeof messages), 0);
    EXPECT_EQ(std::memcmp(counts, g_cdu_message_counts, sizeof counts), 0);
    EXPECT_EQ(g_cdu_msg_shown[0], 0);
    EXPECT_EQ(g_cdu_msg_lamp[0], 0);
}

TEST(ScratchpadMessages, ADamagedCountNeverIndexesPastTheList) {
    // A count above 32 is taken as a full list and ends at 32, so the new text is dropped. A
    // negative count is taken as empty, so the next text lands at index 0.
    g_cdu_message_counts[0][1] = 1000;
    scratchpad_message_add(0, 1, "INVALID ENTRY");
    EXPECT_EQ(g_cdu_message_counts[0][1], 32);
    g_cdu_message_counts[1][0] = -5;
    scratchpad_message_remove(1, 0, "");
    scratchpad_message_add(1, 0, "DISCONTINUITY");
    EXPECT_EQ(list(1, 0), (Texts{"DISCONTINUITY"}));
}
