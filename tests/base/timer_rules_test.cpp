// The four moments at which the module's timers act, and the push-button and position rules built on them.
#include <gtest/gtest.h>

#include "base/control_primitives.h"

namespace {

// Runs a timer rule from `start` for `updates` updates and records, per update, whether it acted and the
// timer's value afterwards.
template <typename Rule>
std::string trace(int32_t start, int updates, Rule rule) {
    // The result has one field per update: a star when the rule acted or a dot when it did not,
    // the timer's value, and a space. The space follows the last field too, so the expected
    // strings end in one.
    std::string out;
    int32_t t = start;
    for (int i = 0; i < updates; ++i) {
        // The rule changes t through its reference. The value written next is therefore the one
        // after the update, and the next pass starts from it.
        bool acted = rule(t);
        out += (acted ? "*" : ".") + std::to_string(t) + " ";
    }
    return out;
}

// From a start of 1 or more, countdown acts on the update that reaches 0 and run_out on the one
// that reaches -1. was_out acts one update after that, because it asks whether the timer was
// already at -1 before the update. run_out and was_out go on acting while the timer is idle,
// whereas countdown and then_idle act once and stay quiet.
TEST(TimerRules, EachActsAtItsOwnUpdate) {
    struct Case {
        const char* rule;
        int32_t start;
        std::string expected;
    } cases[] = {
        {"countdown", 2, ".1 *0 .-1 .-1 "},
        {"countdown", 0, ".-1 .-1 .-1 .-1 "},  // a countdown at 0 goes idle without acting
        {"countdown", -1, ".-1 .-1 .-1 .-1 "},
        {"run_out", 1, ".0 *-1 *-1 *-1 "},
        {"run_out", -1, "*-1 *-1 *-1 *-1 "},  // idle counts as run out
        {"was_out", 1, ".0 .-1 *-1 *-1 "},
        {"was_out", -1, "*-1 *-1 *-1 *-1 "},
        {"then_idle", 2, ".1 .0 *-1 .-1 "},
        {"then_idle", 0, "*-1 .-1 .-1 .-1 "},
    };
    for (const Case& c : cases) {
        std::string got;
        // A std::string makes the comparisons below compare text, not pointers. A name that
        // matches no branch would leave got empty and fail, as no expected string is empty.
        const std::string rule = c.rule;
        if (rule == "countdown") got = trace(c.start, 4, [](int32_t& t) { return countdown_step(t); });
        if (rule == "run_out") got = trace(c.start, 4, [](int32_t& t) { return timer_run_out(t); });
        if (rule == "was_out") got = trace(c.start, 4, [](int32_t& t) { return timer_was_out(t); });
        if (rule == "then_idle") got = trace(c.start, 4, [](int32_t& t) { return countdown_then_idle(t); });
        EXPECT_EQ(got, c.expected) << c.rule << " from " << c.start;
    }
}

// With false as second argument the timer stays at 1. The two counting calls take it to 0 and then
// -1, both without acting, and the last call finds it already at -1, so it acts although it is
// held.
TEST(TimerRules, AHeldTimerDoesNotCount) {
    int32_t t = 1;
    EXPECT_FALSE(timer_was_out(t, false));
    EXPECT_FALSE(timer_was_out(t, false));
    EXPECT_EQ(t, 1);
    EXPECT_FALSE(timer_was_out(t, true));
    EXPECT_FALSE(timer_was_out(t, true));
    EXPECT_TRUE(timer_was_out(t, false));   // once out, holding changes nothing
}

// A plain press adds 1 and a lit one adds 3, which leaves the light state readable below the mark:
// 2 becomes 5 when pressed and 2 again when let go. A value that already contains the mark, such
// as 4 in the lit rows, is not raised a second time.
TEST(PushButtonRules, PressMarksOnceAndLetGoTakesTheMarkOff) {
    struct Case {
        uint8_t mark;
        uint8_t before;
        bool fresh;
        uint8_t after_press;
        bool let_go;
        uint8_t after_let_go;
    } cases[] = {
        {kPressMark, 0, true, 1, true, 0},
        {kPressMark, 1, false, 1, true, 0},
        {kLitPressMark, 0, true, 3, true, 0},   // light off
        {kLitPressMark, 2, true, 5, true, 2},   // the light survives the press
        {kLitPressMark, 4, false, 4, true, 1},  // already held
    };
    for (const Case& c : cases) {
        PushButton b;
        b.pressed = c.before;
        EXPECT_EQ(button_press(b, 1, c.mark, 7), c.fresh) << int(c.mark) << "/" << int(c.before);
        EXPECT_EQ(b.pressed, c.after_press);
        // Checked for the rows that are not fresh as well: a repeated press adds no mark but still
        // sets the timer and the play flag.
        EXPECT_EQ(b.timer, 7);
        EXPECT_EQ(b.play, 1);
        EXPECT_EQ(button_let_go(b, c.mark), c.let_go);
        EXPECT_EQ(b.pressed, c.after_let_go);
    }
    // Letting go of a button that is up has to leave 0 alone; taking 3 off a uint8_t 0 would wrap
    // to 253.
    PushButton up;
    EXPECT_FALSE(button_let_go(up, kLitPressMark));
    EXPECT_EQ(up.pressed, 0);
}

TEST(PushButtonRules, ATimerOnlyButtonKeepsTheFirstPressPlayFlag) {
    PushButton b;
    EXPECT_TRUE(button_hold(b, 1));
    EXPECT_TRUE(button_held(b));
    b.timer = 5;
    EXPECT_FALSE(button_hold(b, 0, 9));   // a press while held clicks not and keeps the first play flag
    EXPECT_EQ(b.play, 1);
    EXPECT_EQ(b.timer, 9);
    // Letting go cuts the time still to run, here from 9 to 2, instead of ending it at once.
    momentary_release(b.timer);
    EXPECT_EQ(b.timer, 2);
    b.timer = 0;
    momentary_release(b.timer);   // a timer that has ended is not restarted
    EXPECT_EQ(b.timer, 0);
}

// Both kinds start with a timer of 2. The plain button is released on the third update, as 2 goes
// to 1, 0 and -1, and the lit one an update later. The play flag given at the press decides
// whether the release clicks.
TEST(PushButtonRules, ReleaseStepsClickOnlyAfterAClickedPress) {
    struct Case {
        bool lit;
        uint8_t play;
        int updates_to_release;
        bool click;
    } cases[] = {{false, 1, 3, true}, {false, 0, 3, false}, {true, 1, 4, true}, {true, 0, 4, false}};
    for (const Case& c : cases) {
        PushButton b;
        button_press(b, c.play, c.lit ? kLitPressMark : kPressMark, 2);
        int n = 0;
        bool click = false;
        // The limit of 10 ends the loop if the button never comes up. click is overwritten on each
        // pass, so afterwards it holds the result of the step that cleared the mark.
        while (b.pressed != 0 && n < 10) {
            ++n;
            click = c.lit ? lit_button_release_step(b) : button_release_step(b);
        }
        EXPECT_EQ(n, c.updates_to_release) << c.lit << " play " << int(c.play);
        EXPECT_EQ(click, c.click);
    }
}

TEST(PositionRules, StepsAndSetsStayWithinTheirRange) {
    struct Case {
        uint8_t from;
        int dir;
        bool moved;
        // The range is 0 to 2. A step at either end reports no move, and a position already
        // outside, such as 5, is left there and not pulled back in.
        uint8_t to;
    } steps[] = {{0, -1, false, 0}, {0, 1, true, 1}, {2, 1, false, 2}, {2, -1, true, 1}, {5, 1, false, 5}};
    for (const Case& c : steps) {
        uint8_t p = c.from;
        EXPECT_EQ(step_within(p, c.dir, 2), c.moved) << int(c.from) << " " << c.dir;
        EXPECT_EQ(p, c.to);
    }
    struct SetCase {
        int32_t value;
        bool moved;
        uint8_t to;
    } sets[] = {{0, true, 0}, {1, false, 1}, {2, true, 2}, {3, false, 1}, {-1, false, 1}, {256, false, 1}};
    for (const SetCase& c : sets) {
        uint8_t p = 1;
        EXPECT_EQ(set_within(p, c.value, 2), c.moved) << c.value;
        EXPECT_EQ(p, c.to);
    }
    // With 5 positions, one step down from 0 gives 4 and one step up from 4 gives 0.
    uint8_t i = 0;
    EXPECT_EQ(wrap_step(i, -1, 5), 4);
    EXPECT_EQ(wrap_step(i, 1, 5), 0);
}

TEST(SpringAndCover, GoHomeOnlyFromElsewhere) {
    uint8_t sw = 2;
    EXPECT_TRUE(spring_back(sw, 1));
    EXPECT_EQ(sw, 1);
    EXPECT_FALSE(spring_back(sw, 1));
    uint8_t shown = 2;
    EXPECT_FALSE(cover_drop(shown, false));
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(cover_drop(shown, true));
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(cover_drop(shown, true));   // a closed cover has no close click
}

TEST(KnobAcceleration, CapsThenRunsDownToIdle) {
    // The idle value -1 is the base for the first click, so adding 4 gives 3, and adding 10 then
    // gives 13. A click does not apply the limit; the first step brings 13 down to 10, and later
    // steps take off one each until the timer rests at -1.
    int32_t c = -1;
    EXPECT_EQ(knob_accel_click(c, 4), 3);
    EXPECT_EQ(knob_accel_click(c, 10), 13);
    const int32_t expected[] = {10, 9, 8};
    for (int32_t e : expected) {
        knob_accel_step(c, 10);
        EXPECT_EQ(c, e);
    }
    c = 0;
    knob_accel_step(c, 10);
    EXPECT_EQ(c, -1);
    knob_accel_step(c, 10);
    EXPECT_EQ(c, -1);
}

}  // namespace
