/*
 * Draws the pushback page (38) and the four ground support sub-pages (39) and checks what they
 * offer, mark and show, and what a click does. Two blocks feed the drawing: g_manager_image gives
 * the live state that rules such as the battery reset depend on, while the unit's copy holds what
 * has been asked for on the page. A null g_manager_view stands for a missing block. A click that
 * alters the copy raises u.ground_changed, and SET, button 747, carries the copy to the block
 * behind g_manager_view. fresh() clears both blocks and brings the aircraft to rest.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "animation/exterior/exterior_records.h"
#include "efb/efb_buttons.h"
#include "efb/efb_main_homes.h"
#include "efb_sim_menu_draw.h"
#include "links/manager_fields.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "state/options.h"
#include "systems/apu.h"
#include "systems/doors.h"

namespace {

namespace gfx = plat::gfx;

constexpr int32_t kPushback = 38, kGroundSupport = 39;
// The section starts with the distance as an eight-byte double, followed by int32 values for the
// turn at 8, the angle at 12 and the state at 16. The tests write the first three to the unit's
// copy and the state to the module's image, which is where the page takes each from.
constexpr size_t kDistance = kMgrPushback, kTurn = kMgrPushback + 8, kAngle = kMgrPushback + 12,
                 kState = kMgrPushback + 16;
// The ground-service section's bytes the tests set, by what they mean.
constexpr size_t kVehicle0 = 428708, kChockNose = 429256 + 1, kChockNose2 = 429272 + 1, kCover0 = 429288;
// Some of these offsets are used in both blocks with different meanings. kIdg1 at 1 in the copy
// marks its item, but in the image it withdraws it. kOxygen at 1 in the image offers the reset,
// which is marked while the copy's byte is 0, the reverse of the others. The cargo bytes at 1 in
// the image mean full, and the item goes away only when both are. The battery has a byte for each
// role: kBatteryPossible in the image offers, kBatteryAsked in the copy marks.
constexpr size_t kPinNose = 429333, kRadome = 429336, kIdg1 = 429337, kOxygen = 429339, kBatteryPossible = 429340,
                 kBatteryAsked = 429341, kCargo1 = 429344, kCargo2 = 429345, kInhibited = 429349;
constexpr size_t kAirStairOption = kMgrOptions + offsetof(Options, AirStair);

// PUSHBACK and GROUND SUPPORT drawn on the recorded surface: the module's image and the unit's copy of the block
// set field by field, the aircraft standing on the ground with everything stopped.
class EfbPushbackPages : public EfbSimMenuDraw {
protected:
    // fresh() comes last so that its values, and not those left by the base set-up, are what a
    // test starts from.
    void SetUp() override {
        efb_unit_reset(&u);
        EfbSimMenuDraw::SetUp();
        fresh();
    }
    // The tow pin, the APU state, the door and the tokens are globals that outlive the fixture, so
    // they are put back at rest here before a later test can read them.
    void TearDown() override {
        fresh();
        efb_unit_reset(&u);
        EfbSimMenuDraw::TearDown();
    }
    // Each case of a table starts here: a clear image and copy, the aircraft standing with everything stopped.
    void fresh() {
        // Cases for a missing block set this to null, so it has to be pointed at the view again.
        g_manager_view = view.data();
        std::memset(g_manager_image, 0, sizeof g_manager_image);
        std::memset(u.manager_copy, 0, sizeof u.manager_copy);
        stand(1, 0);
        running(0, 0);
        g_tow_pin_inserted = 0;
        g_apu_state = ApuState::kOff;
        g_doors[kAirstairDoor].position = 0;
        u.ground_sub_page = 1;
    }
    static void stand(double on_ground, double knots) {
        g_tok_on_ground.value.n = on_ground;
        g_tok_ground_speed.value.n = knots;
    }
    static void running(double engine1, double engine2) {
        token_record(kTokEngine1Running)->value.n = engine1;
        token_record(kTokEngine2Running)->value.n = engine2;
    }
    // T decides how many bytes are written, hence the int32_t casts in the calls and the plain
    // 100.0 for the distance.
    template <class T>
    static void put(uint8_t* block, size_t at, T v) {
        std::memcpy(block + at, &v, sizeof v);
    }
    uint8_t* copy() { return u.manager_copy_ptr; }
    // A case's set-up: these bytes of the copy and of the live image set to 1.
    std::function<void()> flags(std::vector<size_t> in_copy, std::vector<size_t> in_image) {
        // The lists are captured by value because the closure runs later, when the arguments are
        // gone. Setting the bytes at once would not do either, since draw_sub_page() clears both
        // blocks before it calls the set-up.
        return [this, in_copy, in_image] {
            for (size_t at : in_copy) copy()[at] = 1;
            for (size_t at : in_image) g_manager_image[at] = 1;
        };
    }
    // A GROUND SUPPORT sub-page drawn from a fresh start and the case's set-up.
    void draw_sub_page(int32_t sub_page, const std::function<void()>& set) {
        // fresh() has to run first: it goes back to sub-page 1 and clears the blocks, which would
        // wipe out the case's own settings if it ran later.
        fresh();
        u.ground_sub_page = sub_page;
        set();
        draw(kGroundSupport);
    }
    // The text anchored at (x, y), or null.
    const gfx::DrawRecord* text_at_point(float x, float y) const {
        // Exact comparison works because the coordinates asked for, such as 195.5, have an exact
        // float value.
        for (const gfx::DrawRecord& r : records)
            if (r.op == "text" && r.points[0].x == x && r.points[0].y == y) return &r;
        return nullptr;
    }
    // A missing text and one drawn empty both give "", so an expected "" does not prove that the
    // box was drawn.
    std::string shown(float x, float y) const {
        const gfx::DrawRecord* r = text_at_point(x, y);
        return r ? r->text : "";
    }
    // Whether the item drawn from (x, y) shows its mark: a check box's tick or a diamond's inner fill.
    bool marked(float x, float y) const {
        // The shapes are told apart by vertex count and first vertex: a tick has seven points and
        // starts at (x + 6.7, y + 14.8), a diamond has four and starts at (x + 6, y + 15). The
        // tick gets a tolerance because 6.7 and 14.8 have no exact float value. The colour is not
        // looked at, so a cyan mark counts too.
        for (const gfx::DrawRecord& r : records) {
            if (r.op != "fill_polygon" || r.points.empty()) continue;
            const gfx::PointF p = r.points[0];
            const bool tick = r.points.size() == 7 && std::fabs(p.x - (x + 6.7f)) < 0.01f &&
                              std::fabs(p.y - (y + 14.8f)) < 0.01f;
            const bool diamond = r.points.size() == 4 && p.x == x + 6 && p.y == y + 15;
            if (tick || diamond) return true;
        }
        return false;
    }
};

// The state in the image decides whether the page can be worked. States 2 and 3 offer the boxes,
// the turns and START; state 4 or a missing block disables the boxes and START and takes the turn
// items away. Turn 0 is straight ahead and disables the angle box alone.
TEST_F(EfbPushbackPages, ThePushbackStateAndTheTurnOfferTheBoxesTurnsAndStart) {
    struct Case {
        bool image;
        int32_t state, turn;
        uint8_t distance_box, turns, angle_box, start;
    } cases[] = {
        {true, 3, 1, kStateUsable, kStateUsable, kStateUsable, kStateUsable},
        {true, 2, 2, kStateUsable, kStateUsable, kStateUsable, kStateUsable},
        {true, 3, 0, kStateUsable, kStateUsable, kStateDisabled, kStateUsable},   // straight: no angle
        {true, 4, 1, kStateDisabled, kStateAbsent, kStateDisabled, kStateDisabled},
        {false, 3, 1, kStateDisabled, kStateAbsent, kStateDisabled, kStateDisabled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.image) + " " + std::to_string(c.state) + " " + std::to_string(c.turn));
        g_manager_view = c.image ? view.data() : nullptr;
        put(g_manager_image, kState, c.state);
        put(copy(), kDistance, 100.0);
        put(copy(), kTurn, c.turn);
        put(copy(), kAngle, int32_t(20));
        draw(kPushback);
        EXPECT_EQ(u.button_state[680], c.distance_box);
        for (int32_t id = 681; id <= 683; ++id) EXPECT_EQ(u.button_state[id], c.turns) << id;
        EXPECT_EQ(u.button_state[684], c.angle_box);
        EXPECT_EQ(u.button_state[685], c.start);
        // A value still shows in an unavailable box, in cyan.
        const uint32_t distance_colour = c.distance_box == kStateUsable ? colour(kEfbWhite) : colour(kEfbCyan);
        const uint32_t angle_colour = c.angle_box == kStateUsable ? colour(kEfbWhite) : colour(kEfbCyan);
        ASSERT_NE(text_at_point(195.5f, 159), nullptr);
        EXPECT_EQ(text_at_point(195.5f, 159)->text, "100");
        EXPECT_EQ(text_at_point(195.5f, 159)->argb, distance_colour);
        ASSERT_NE(text_at_point(195.5f, 280), nullptr);
        EXPECT_EQ(text_at_point(195.5f, 280)->text, "20");
        EXPECT_EQ(text_at_point(195.5f, 280)->argb, angle_colour);
        ASSERT_NE(text_at_point(238.5f, 279), nullptr);
        EXPECT_EQ(text_at_point(238.5f, 279)->argb, angle_colour);
        // The marks follow the turn even where the turn items are not offered: with state 4 and
        // turn 1 the item at x 157 is still marked.
        EXPECT_EQ(marked(12, 221), c.turn == 0);
        EXPECT_EQ(marked(157, 221), c.turn == 1);
    }
}

// The distance is stored in metres, so 30.48 shows as 100 ft or as 30 m. Negative and non-finite
// values leave the box empty, and that must hold after the conversion too: 1e308 is finite, but
// 1e308 / 0.3048 is beyond the largest double.
TEST_F(EfbPushbackPages, TheBoxesShowTypedDigitsOrTheStoredValueInTheUnitShown) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Case {
        double metres;
        uint8_t feet;
        int32_t angle;
        const char* typed;   // distance digits, typed while field is 59 when typing
        bool typing;
        const char* distance;
        const char* word;
        const char* angle_text;
    } cases[] = {
        {30.48, 1, 45, "", false, "100", "ft", "45"},
        {30.48, 0, 0, "", false, "30", "m", "0"},
        {-1, 1, -1, "", false, "", "ft", ""},      // not set
        {nan, 1, -5, "", false, "", "ft", ""},     // not a number: no "nan"
        {inf, 0, 90, "", false, "", "m", "90"},
        {1e308, 1, 10, "", false, "", "ft", "10"},   // finite, but not in feet
        {50, 1, 10, "12", false, "12", "ft", "10"},  // digits left over win over the stored value
        {50, 0, 10, "12", true, "12|", "m", "10"},
        {50, 0, 10, "", true, "|", "m", "10"},
    };
    g_tok_tick18.value.n = 0;   // the cursor's visible half
    // State 3 and a turn other than straight keep both boxes usable for the whole table.
    put(g_manager_image, kState, int32_t(3));
    put(copy(), kTurn, int32_t(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.metres) + " " + std::to_string(c.feet) + " " + c.typed);
        put(copy(), kDistance, c.metres);
        put(copy(), kAngle, c.angle);
        u.settings.distance_unit = c.feet;
        // Written even when empty, since digits left from the previous case would win over the
        // stored value.
        std::snprintf(u.entry_text[59], sizeof u.entry_text[59], "%s", c.typed);
        u.entry_field = c.typing ? 59 : 0;
        draw(kPushback);
        EXPECT_EQ(shown(195.5f, 159), c.distance);
        EXPECT_EQ(shown(238.5f, 158), c.word);
        EXPECT_EQ(shown(195.5f, 280), c.angle_text);
    }
}

// The distance box still takes the pointer at x 238.5 but not at 239.5, and the angle box takes it
// at 210 but not at 235. State 3 and turn 2 are needed first, because a disabled angle box gives 0
// wherever the pointer is.
TEST_F(EfbPushbackPages, ABoxUnderThePointerIsTheHotButtonAndTheKeyboardHidesStart) {
    u.page_id = kPushback;
    put(g_manager_image, kState, int32_t(3));
    put(copy(), kTurn, int32_t(2));
    struct Case {
        double x, y;
        int32_t hot;
    } cases[] = {{200, 150, 680}, {238.5, 167, 680}, {239.5, 160, 0}, {210, 280, 684}, {235, 280, 0}};
    for (const Case& c : cases) {
        draw_at(c.x, c.y);
        EXPECT_EQ(u.hot_button_draw, c.hot) << c.x << " " << c.y;
    }
    put(copy(), kTurn, int32_t(0));
    draw_at(210, 280);
    EXPECT_EQ(u.hot_button_draw, 0);   // a disabled angle box is no button
    u.keyboard_flag = 1;
    draw_at(-50, -50);
    EXPECT_EQ(u.button_state[685], kStateAbsent);
    EXPECT_EQ(u.keyboard_top, 380);
    EXPECT_FALSE(has_text("START NOW"));
}

// The left item is marked while the pin is in and the right one while it is out. This comes from
// g_tow_pin_inserted, as the unit's copy stays cleared throughout, and both items remain usable
// either way.
TEST_F(EfbPushbackPages, TheTowingPinItemsFollowThePin) {
    for (uint8_t pin : {0, 1}) {
        g_tow_pin_inserted = pin;
        draw(kPushback);
        EXPECT_EQ(marked(12, 75), pin == 1);
        EXPECT_EQ(marked(235.5f, 75), pin == 0);
        EXPECT_EQ(u.button_state[743], kStateUsable);
        EXPECT_EQ(u.button_state[744], kStateUsable);
    }
}

// Chocks need the aircraft on the ground and stopped, where 0.1 knots already counts as rolling,
// but neither the block nor the service. Service items need the block and no inhibit. A cover is
// withheld by its own engine or the APU alone: engine 1 running removes 737 and leaves 738.
TEST_F(EfbPushbackPages, GroundSupportItemsAreOfferedByTheirOwnRules) {
    struct Case {
        const char* what;
        int32_t sub_page;
        std::function<void()> set;
        int32_t id;
        uint8_t state;
    } cases[] = {
        {"standing", 1, [] {}, 726, kStateUsable},
        {"rolling", 1, [] { stand(1, 0.1); }, 727, kStateAbsent},
        {"airborne", 1, [] { stand(0, 0); }, 728, kStateAbsent},
        {"chocks whatever the service", 1, [] { g_manager_image[kInhibited] = 1; }, 726, kStateUsable},
        {"chocks without a block", 1, [this] { g_manager_view = nullptr; }, 726, kStateUsable},
        {"service", 1, [] {}, 688, kStateUsable},
        {"service inhibited", 1, [] { g_manager_image[kInhibited] = 1; }, 689, kStateAbsent},
        {"no block", 1, [this] { g_manager_view = nullptr; }, 698, kStateAbsent},
        {"own stair out", 2,
         [this] {
             // Button 702 is withheld only when the option is on and the door is away from 0:
             // position 40 with the option takes it away, position 100 without the option does
             // not. Button 704 stays usable in the same state.
             copy()[kAirStairOption] = 1;
             g_doors[kAirstairDoor].position = 40;
         },
         702, kStateAbsent},
        {"own stair out, other pair", 2,
         [this] {
             copy()[kAirStairOption] = 1;
             g_doors[kAirstairDoor].position = 40;
         },
         704, kStateUsable},
        {"own stair stowed", 2, [this] { copy()[kAirStairOption] = 1; }, 703, kStateUsable},
        {"no own stair", 2, [] { g_doors[kAirstairDoor].position = 100; }, 702, kStateUsable},
        {"IDG connected", 3, [] {}, 690, kStateUsable},
        {"IDG reconnect asked", 3, [] { g_manager_image[kIdg1] = 1; }, 690, kStateAbsent},
        {"battery reset impossible", 3, [] {}, 715, kStateAbsent},
        {"battery reset possible", 3, [] { g_manager_image[kBatteryPossible] = 1; }, 715, kStateUsable},
        {"oxygen fine", 3, [] {}, 714, kStateAbsent},
        {"oxygen to reset", 3, [] { g_manager_image[kOxygen] = 1; }, 714, kStateUsable},
        {"cargo bottles full", 3, [] { g_manager_image[kCargo1] = g_manager_image[kCargo2] = 1; }, 720, kStateAbsent},
        {"one cargo bottle empty", 3, [] { g_manager_image[kCargo1] = 1; }, 720, kStateUsable},
        {"pins", 3, [] {}, 742, kStateUsable},
        {"engine 1 running", 4, [] { running(1, 0); }, 737, kStateAbsent},
        {"engine 1 running, engine 2 cover", 4, [] { running(1, 0); }, 738, kStateUsable},
        {"engine 2 running", 4, [] { running(0, 1); }, 738, kStateAbsent},
        {"APU running", 4, [] { g_apu_state = ApuState::kRunning; }, 739, kStateAbsent},
        {"APU off", 4, [] {}, 739, kStateUsable},
        {"cones", 4, [] {}, 725, kStateUsable},
        {"radome inhibited", 4, [] { g_manager_image[kInhibited] = 1; }, 746, kStateAbsent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        draw_sub_page(c.sub_page, c.set);
        EXPECT_EQ(u.button_state[c.id], c.state);
        EXPECT_EQ(shown(437, 30), "PG: " + std::to_string(c.sub_page) + "/4");
    }
}

// A mark needs both the request in the copy and an item on offer, so kIdg1 in the copy marks its
// item until the image withdraws it. Both nose chock bytes must be 1 for their mark. A vehicle is
// an int32 and not a flag: 2, called, marks the left item; 3, going, marks the right one; 1, in
// place, leaves the right one unmarked.
TEST_F(EfbPushbackPages, ADisabledItemNeverShowsItsMark) {
    struct Case {
        const char* what;
        int32_t sub_page;
        std::function<void()> set;
        float x, y;
        bool mark;
    } cases[] = {
        {"IDG asked and offered", 3, flags({kIdg1}, {}), 12, 148, true},
        {"IDG asked, not offered", 3, flags({kIdg1}, {kIdg1}), 12, 148, false},
        {"IDG not asked, not offered", 3, flags({}, {kIdg1}), 12, 148, false},
        {"battery asked and offered", 3, flags({kBatteryAsked}, {kBatteryPossible}), 235.5f, 332, true},
        {"battery asked, not offered", 3, flags({kBatteryAsked}, {}), 235.5f, 332, false},
        {"oxygen reset asked", 3, flags({}, {kOxygen}), 12, 332, true},
        {"oxygen not asked", 3, flags({kOxygen}, {kOxygen}), 12, 332, false},
        {"oxygen not offered", 3, flags({}, {}), 12, 332, false},
        {"oxygen not offered, flag set", 3, flags({kOxygen}, {}), 12, 332, false},
        {"cargo both asked", 3, flags({kCargo1, kCargo2}, {}), 235.5f, 259, true},
        {"cargo one asked", 3, flags({kCargo1}, {}), 235.5f, 259, false},
        {"cargo asked, full", 3, flags({kCargo1, kCargo2}, {kCargo1, kCargo2}), 235.5f, 259, false},
        {"pin fitted", 3, flags({kPinNose}, {}), 12, 443, true},
        {"pin fitted, inhibited", 3, flags({kPinNose}, {kInhibited}), 12, 443, false},
        {"cover fitted", 4, [this] { put(copy(), kCover0, int32_t(1)); }, 12, 224, true},
        {"cover fitted, no block", 4,
         [this] {
             // The cover is still fitted in the copy; removing the block withdraws the item and
             // its mark with it.
             put(copy(), kCover0, int32_t(1));
             g_manager_view = nullptr;
         },
         12, 224, false},
        {"radome open", 4, flags({kRadome}, {}), 235.5f, 411, true},
        {"radome open, close item", 4, flags({kRadome}, {}), 12, 411, false},
        {"nose chocks in", 1, flags({kChockNose, kChockNose2}, {}), 12, 75, true},
        {"one nose chock in", 1, flags({kChockNose}, {}), 12, 75, false},
        {"vehicle called", 1, [this] { put(copy(), kVehicle0, int32_t(2)); }, 12, 148, true},
        {"vehicle in place", 1, [this] { put(copy(), kVehicle0, int32_t(1)); }, 235.5f, 148, false},
        {"vehicle going", 1, [this] { put(copy(), kVehicle0, int32_t(3)); }, 235.5f, 148, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        draw_sub_page(c.sub_page, c.set);
        EXPECT_EQ(marked(c.x, c.y), c.mark);
    }
}

// SET is disabled until something has been edited, BACK is usable from the start, and the keyboard
// takes both away whatever was edited.
TEST_F(EfbPushbackPages, SetIsOfferedOnceEditedAndBothGoUnderTheKeyboard) {
    struct Case {
        uint8_t changed, keyboard;
        int32_t sub_page;
        uint8_t set, back;
    } cases[] = {
        {0, 0, 1, kStateDisabled, kStateUsable},
        {1, 0, 4, kStateUsable, kStateUsable},
        {1, 1, 2, kStateAbsent, kStateAbsent},
        {1, 0, 5, kStateUsable, kStateUsable},   // no such sub-page: nothing drawn, SET and BACK still there
    };
    for (const Case& c : cases) {
        u.ground_changed = c.changed;
        u.keyboard_flag = c.keyboard;
        u.ground_sub_page = c.sub_page;
        draw(kGroundSupport);
        EXPECT_EQ(u.button_state[747], c.set) << int(c.changed) << int(c.keyboard);
        EXPECT_EQ(u.button_state[748], c.back);
        if (c.sub_page == 5) {
            EXPECT_FALSE(has_text("Connect"));
        }
    }
}

// Connect writes to the unit's copy and raises ground_changed, which makes SET usable. After SET
// the button reads DONE and stays usable while ground_done_count runs, and setting the count to 0
// brings the old label back without waiting.
TEST_F(EfbPushbackPages, SetStaysOfferedAndReadsDoneWhileItsNoticeRuns) {
    u.page_id = kGroundSupport;
    efb_click_sim_menu(&u, 688, nullptr);   // Electric: Connect
    draw_at(-50, -50);
    EXPECT_EQ(u.button_state[747], kStateUsable);
    EXPECT_FALSE(has_text("DONE"));
    efb_click_sim_menu(&u, 747, nullptr);
    // Read from the view and not from the unit's copy, which already held 2 after the first click,
    // so this shows that SET carried the value over.
    int32_t state;
    std::memcpy(&state, view.data() + kVehicle0, sizeof state);
    EXPECT_EQ(state, 2) << "the cart asked for";
    draw_at(-50, -50);
    EXPECT_EQ(u.button_state[747], kStateUsable);
    EXPECT_TRUE(has_text("DONE"));
    u.ground_done_count = 0;   // the notice has run out
    draw_at(-50, -50);
    EXPECT_TRUE(has_text("SET"));
    EXPECT_FALSE(has_text("DONE"));
}

// The states are 0 away, 1 in place, 2 called and 3 going. Connect (688) turns 0 and 3 into 2 and
// leaves 1 and 2 alone; Disconnect (689) turns 1 and 2 into 3 and leaves 0 and 3 alone. A click
// that leaves the state as it was does not count as an edit.
TEST_F(EfbPushbackPages, ConnectCallsAVehicleAndDisconnectSendsItAway) {
    struct Case {
        int32_t from, button, to;
    } cases[] = {
        {0, 688, 2}, {3, 688, 2}, {1, 688, 1}, {2, 688, 2},
        {1, 689, 3}, {2, 689, 3}, {0, 689, 0}, {3, 689, 3},
    };
    for (const Case& c : cases) {
        put(copy(), kVehicle0, c.from);
        // Cleared for each case, because the 1 left by an earlier change would fail the cases that
        // expect no edit.
        u.ground_changed = 0;
        efb_click_sim_menu(&u, c.button, nullptr);
        int32_t state;
        std::memcpy(&state, copy() + kVehicle0, sizeof state);
        EXPECT_EQ(state, c.to) << c.from << " " << c.button;
        EXPECT_EQ(u.ground_changed, c.from != c.to ? 1 : 0) << c.from << " " << c.button;
    }
}

}  // namespace
