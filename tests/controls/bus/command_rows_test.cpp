/*
 * Checks tables of command rows, where a row ties one id, a range of ids or a stride of ids to a
 * handler and names the sources of its arguments. run() sends one id through kRows and returns
 * what the stub handlers logged, so a test compares whole call lists and an empty list means that
 * no handler was called. The rules on row order are checked by static_assert, so a table that
 * breaks them stops the build.
 */
#include <climits>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "controls/bus/command_rows.h"

namespace {

using namespace cmd;

// What a handler was called with, one entry per call.
struct Call {
    // The number of the stub that logged the call, from 0 for no_args to 5 for toggle. Fields a
    // stub does not fill stay zero, so the defaulted comparison works for all of them.
    int which;
    int32_t a, b, c;
    double d;
    bool operator==(const Call&) const = default;
};
std::vector<Call> g_calls;

void no_args() { g_calls.push_back({0, 0, 0, 0, 0.0}); }
void play_int(uint8_t play, int32_t v) { g_calls.push_back({1, play, v, 0, 0.0}); }
void arg_index(int32_t arg, int32_t index, int32_t extra) { g_calls.push_back({2, arg, index, extra, 0.0}); }
void on_position(bool on, int32_t position, int32_t v2) { g_calls.push_back({3, on, position, v2, 0.0}); }
// Packs both doubles into one field: 0.25 and 3.0 give 253.
void raw(double play, double value2) { g_calls.push_back({4, 0, 0, 0, play * 1000.0 + value2}); }
// Logs the call and leaves g_switch alone, so a test sets the state itself and counts the calls.
void toggle(uint8_t play) { g_calls.push_back({5, play, 0, 0, 0.0}); }

uint8_t g_switch;

// Arg passes the number at the end of the row, and Index adds the id's place in the block to it:
// id 14 in the row from 12 with 7 gives 7 and 9. Id 31 may stand inside the span 30 to 36 because
// the stride takes only 30, 33 and 36.
constexpr CommandRow kRows[] = {
    {10, pass<no_args>},
    {11, pass<play_int, Play, Int>},
    {12, 14, pass<arg_index, Arg, Index, Const<-1>>, 7},
    {21, pass<on_position, On, Position, Int2>},
    {22, pass<raw, PlayField, Value2>},
    {23, set_by_toggle<g_switch, toggle, Play>},
    {24, set_on_by_toggle<g_switch, toggle, Play>},
    every(3, 30, 36, pass<arg_index, Const<5>, Index, Int>, 1),
    {31, pass<no_args>},
};
static_assert(rows_in_order(kRows));

// Overlapping rows, rows out of order and strides that miss the block's end are refused.
constexpr CommandRow kOverlap[] = {{1, 5, pass<no_args>}, {5, pass<no_args>}};
constexpr CommandRow kUnordered[] = {{6, pass<no_args>}, {5, pass<no_args>}};
// The first row takes 1, 3, 5, 7, 9 and the second 3, 7, so two ids would have two handlers.
constexpr CommandRow kInterleavedClash[] = {every(2, 1, 9, pass<no_args>), every(4, 3, 7, pass<no_args>)};
// Odd ids and even ids: the spans overlap but no id is shared, which is allowed.
constexpr CommandRow kInterleaved[] = {every(2, 1, 9, pass<no_args>), every(2, 2, 10, pass<no_args>)};
// Steps of three from 1 reach 1, 4 and 7 but never the stated end, 8.
constexpr CommandRow kRagged[] = {every(3, 1, 8, pass<no_args>)};
static_assert(!rows_in_order(kOverlap));
static_assert(!rows_in_order(kUnordered));
static_assert(!rows_in_order(kInterleavedClash));
static_assert(rows_in_order(kInterleaved));
static_assert(!rows_in_order(kRagged));

std::vector<Call> run(int32_t id, double play, double value, double value2) {
    // The log is shared by all stubs, so it is emptied first and the result holds this id's calls
    // alone.
    g_calls.clear();
    run_command_rows(kRows, id, play, value, value2);
    return g_calls;
}

}  // namespace

TEST(CommandRows, EachFormReachesTheHandler) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Position is the integer value plus one: 1.0 gives 2, and 2147483647.0 wraps round to
    // INT32_MIN. On is true for a value other than zero, and Int2 cuts -7.9 to -7.
    struct Case {
        int32_t id;
        double play, value, value2;
        std::vector<Call> calls;
    } cases[] = {
        {10, 1.0, 5.0, 0.0, {{0, 0, 0, 0, 0.0}}},
        {11, nan, 2.9, 0.0, {{1, 1, 2, 0, 0.0}}},
        {11, 0.0, 1e300, 0.0, {{1, 0, INT32_MIN, 0, 0.0}}},
        {12, 1.0, 0.0, 0.0, {{2, 7, 7, -1, 0.0}}},
        {14, 1.0, 0.0, 0.0, {{2, 7, 9, -1, 0.0}}},
        {30, 1.0, 3.0, 0.0, {{2, 5, 1, 3, 0.0}}},   // every third id from 30, counting from 1
        {36, 1.0, 4.0, 0.0, {{2, 5, 3, 4, 0.0}}},
        {31, 1.0, 4.0, 0.0, {{0, 0, 0, 0, 0.0}}},
        {21, 1.0, 1.0, -7.9, {{3, 1, 2, -7, 0.0}}},
        {21, 1.0, 0.0, 0.0, {{3, 0, 1, 0, 0.0}}},
        {21, 1.0, 2147483647.0, 0.0, {{3, 1, INT32_MIN, 0, 0.0}}},
        {22, 0.25, 0.0, 3.0, {{4, 0, 0, 0, 253.0}}},
        {35, 1.0, 0.0, 0.0, {}},   // inside the every-third block's span but not one of its ids
        {9, 1.0, 0.0, 0.0, {}},
        {25, 1.0, 0.0, 0.0, {}},
        {37, 1.0, 0.0, 0.0, {}},
        {-1, 1.0, 0.0, 0.0, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.id, c.play, c.value, c.value2), c.calls) << c.id;
}

TEST(CommandRows, SwitchesSetThroughTheirToggle) {
    // Row 23 accepts exactly 0 or 1, so 2.0 and -1.0 do nothing. Row 24 takes a value other than
    // zero as on, NaN included. Both call the toggle only when the wanted state differs from the
    // present one, so 5.0 on a switch already at 1 makes no call.
    struct Case {
        int32_t id;
        uint8_t state;
        double value;
        bool flips;
    } cases[] = {
        {23, 0, 1.0, true},  {23, 1, 1.0, false}, {23, 1, 0.0, true}, {23, 0, 2.0, false},
        {23, 0, -1.0, false}, {24, 0, 2.0, true}, {24, 1, 5.0, false}, {24, 1, 0.0, true},
        {24, 0, std::numeric_limits<double>::quiet_NaN(), true},
    };
    for (const Case& c : cases) {
        g_switch = c.state;
        const std::vector<Call> calls = run(c.id, 1.0, c.value, 0.0);
        EXPECT_EQ(calls.size(), c.flips ? 1u : 0u) << c.id << " " << int(c.state) << " " << c.value;
    }
}
