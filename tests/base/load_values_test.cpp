/*
 * Registers globals of many kinds, changes them and checks that a restore brings back the values
 * they had at load. The globals are shared by both tests, so each test has to leave them restored.
 */
#include "base/load_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <string>
#include <vector>

#include "frame/shutdown.h"

namespace {

struct Pair {
    // The defaults are not zero, so a restore that merely cleared the memory would be noticed.
    int a = 3;
    double b = 4.5;
};

int g_lv_scalar = 7;
double g_lv_zero_table[3000];   // several pages, all zero at load
int g_lv_table[4] = {1, 2, 3, 4};
Pair g_lv_pairs[2];
std::string g_lv_text = "KSEA";
std::string g_lv_texts[2] = {"16L", "34R"};
std::vector<int> g_lv_list = {5, 6};
std::map<std::string, int> g_lv_map = {{"one", 1}};
std::atomic<int> g_lv_atomic{9};
const std::string g_lv_constant = "never written";

}  // namespace

// The listed names are also the names reported as changed, so the strings looked up below must
// match them.
LOAD_VALUES(g_lv_scalar, g_lv_zero_table, g_lv_table, g_lv_pairs, g_lv_text, g_lv_texts, g_lv_list, g_lv_map,
            g_lv_atomic, g_lv_constant)

TEST(LoadValues, EveryKindOfRecordGoesBackToItsLoadValue) {
    g_lv_scalar = -1;
    g_lv_zero_table[0] = 1.0;
    g_lv_zero_table[2999] = 2.0;
    g_lv_table[3] = 40;
    g_lv_pairs[1] = Pair{8, 9.0};
    g_lv_text = "a text long enough to leave the small-string buffer behind";
    g_lv_texts[1].clear();
    g_lv_list.assign(100, 1);
    g_lv_map.clear();
    g_lv_map["two"] = 2;
    g_lv_atomic = 0;
    std::vector<std::string> changed = load_values::changed_records();
    // Only the plain-data records are required in the list; the strings, containers and atomic are
    // checked by value after the restore.
    for (const char* name : {"g_lv_scalar", "g_lv_zero_table", "g_lv_table", "g_lv_pairs"})
        EXPECT_NE(std::find(changed.begin(), changed.end(), name), changed.end()) << name;

    load_values_restore();

    EXPECT_EQ(g_lv_scalar, 7);
    for (double v : g_lv_zero_table) ASSERT_EQ(v, 0.0);
    EXPECT_EQ(g_lv_table[3], 4);
    EXPECT_EQ(g_lv_pairs[1].a, 3);
    EXPECT_EQ(g_lv_pairs[1].b, 4.5);
    EXPECT_EQ(g_lv_text, "KSEA");
    EXPECT_EQ(g_lv_texts[1], "34R");
    EXPECT_EQ(g_lv_list, (std::vector<int>{5, 6}));
    EXPECT_EQ(g_lv_map, (std::map<std::string, int>{{"one", 1}}));
    EXPECT_EQ(g_lv_atomic.load(), 9);
    EXPECT_EQ(g_lv_constant, "never written");
    EXPECT_TRUE(load_values::changed_records().empty());
}

TEST(LoadValues, TheModuleResetLeavesNoRecordChanged) {
    g_lv_scalar = 99;
    // The general reset has to include the restore, without a separate call to it.
    module_reset();
    EXPECT_EQ(g_lv_scalar, 7);
    EXPECT_EQ(load_values::changed_records(), std::vector<std::string>{});
}
