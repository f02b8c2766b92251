/*
 * Draws single option rows and sliders onto a recorded surface and checks what was painted, which
 * state each button got and which button became hot. A test puts raw bytes into the unit's copy of
 * the block with store(), draws with item() or widget(), then reads the records, u.button_state
 * and u.hot_button_draw. The records are replaced by each draw, while stored bytes and button
 * states stay in u between draws, so a later case can inherit them unless it resets them.
 */
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "efb_sim_menu_draw.h"
#include "efb/apps/common/efb_word_wrap.h"
#include "efb/apps/simmenu/efb_option_widgets.h"
#include "efb/efb_buttons.h"
#include "links/manager_fields.h"

namespace {

namespace gfx = plat::gfx;

// The widgets drawn straight onto the recorded surface, the unit's copy of the block as their source.
class EfbOptionWidgets : public EfbSimMenuDraw {
protected:
    void SetUp() override {
        EfbSimMenuDraw::SetUp();
        std::memset(u.button_state, 0, sizeof u.button_state);
        u.hot_button_draw = 0;
    }
    template <class Draw>
    void widget(Draw draw) {
        gfx::Graphics g = gfx::graphics_from_dc(dc);
        draw(g);
        gfx::graphics_delete(g);
        records = gfx::dc_take_records(dc);
    }
    void item(int32_t id, const char* label, float x, float y, int32_t current, int32_t value, uint8_t checkbox,
              uint8_t enabled) {
        widget([&](gfx::Graphics g) {
            efb_draw_option_value_editor(g, 0, id, label, x, y, current, value, checkbox, enabled);
        });
    }
    // T decides how many bytes are written, so callers cast to the field's own width: a double
    // stored in a one-byte field would spill over its neighbours.
    template <class T>
    void store(size_t at, T v) {
        std::memcpy(u.manager_copy + at, &v, sizeof v);
    }
};

// Each option keeps its number in one unit and converts it for display. Option 574 holds feet, so
// 1000 becomes 304.8 and shows as 305 m; 657 holds kilograms, 1000 showing as 2205 lbs; 525 holds
// inches, 10 showing as 25 cm; 626 holds metres, 100 showing as 328 ft.
TEST_F(EfbOptionWidgets, ValueBoxesShowTheStoredNumberInTheChosenUnits) {
    struct Case {
        int32_t id;
        uint8_t distance_unit, weight_unit;
        size_t at;
        double stored;
        int kind;   // 0 byte, 1 int32, 2 f64
        const char* number;
        const char* word;
        float word_y;   // off the row's centre line
    } cases[] = {
        {574, 0, 0, 427508, 1000, 1, "305", "m", 0},       {574, 1, 0, 427508, 1000, 1, "1000", "ft", 1},
        {657, 0, 1, 427660, 1000, 1, "2205", "lbs", 1},    {657, 0, 0, 427660, 1000, 1, "1000", "kgs", 0},
        {525, 0, 0, 427463, 10, 0, "25", "cm", 1},         {527, 1, 0, 427464, 10, 0, "10", "inch", 1},
        {626, 1, 0, 427560, 100, 2, "328", "ft", 1},       {626, 0, 0, 427560, 100, 2, "100", "m", 1},
        {628, 0, 0, 427572, 30, 1, "30", "sec", 1},        {659, 0, 0, 427654, 40, 0, "40", "nm before T/D", 0},
        {663, 0, 0, 427640, 120, 1, "120", "sec", 1},      {674, 0, 0, 427665, 55, 0, "55", "%", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.number);
        u.settings.distance_unit = c.distance_unit;
        u.settings.weight_unit = c.weight_unit;
        if (c.kind == 0) store(c.at, uint8_t(c.stored));
        if (c.kind == 1) store(c.at, int32_t(c.stored));
        if (c.kind == 2) store(c.at, c.stored);
        item(c.id, "Item", 12, 100, 1, 1, 1, 1);
        EXPECT_TRUE(has_text(c.number));
        const gfx::DrawRecord* w = text(c.word);
        ASSERT_NE(w, nullptr);
        EXPECT_FLOAT_EQ(w->points[0].y, 115 + c.word_y);
    }
}

// Negative and non-finite numbers count as no value. The label has no digits, so a digit among the
// drawn texts could only come from the stored value.
TEST_F(EfbOptionWidgets, StoredValuesWithoutANumberShowAnEmptyBox) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    for (double v : {nan, inf, -1.0}) {
        store(size_t(427584), v);
        item(633, "Approaching Rwy In Flt Callout", 12, 100, 1, 1, 1, 1);
        EXPECT_TRUE(has_text(""));
        for (const gfx::DrawRecord& r : records)
            if (r.op == "text") {
                EXPECT_EQ(r.text.find_first_of("0123456789"), std::string::npos) << r.text;
            }
    }
    store(size_t(427660), int32_t(-5));
    item(657, "Pause", 12, 100, 1, 1, 1, 1);
    EXPECT_FALSE(has_text("-5"));
    // The typed text wins over the stored value, with its cursor while the box is typed into.
    store(size_t(427660), int32_t(700));
    // Slot 56 is the typing buffer of 657's box, and entry_field names the slot being typed into.
    // The cursor's blink phase is not set here, so the text may come with or without its bar.
    std::strcpy(u.entry_text[56], "42");
    u.entry_field = 56;
    item(657, "Pause", 12, 100, 1, 1, 1, 1);
    EXPECT_TRUE(has_text("42") || has_text("42|"));
    EXPECT_FALSE(has_text("700"));
}

// A label split over two lines is drawn at size 14 instead of 16, 11 apart, with its last line
// where a single line would stand: for a row at y 100 the lines are at 104 and 115.
TEST_F(EfbOptionWidgets, LongLabelsWrapWiderAndSmaller) {
    const char* label = "Display Expanded Localizer only when AP/FD at LOC Mode";
    char lines[kEfbWrapLines][kEfbWrapSlot];
    item(560, label, 12, 100, 0, 1, 0, 1);
    const int32_t n = efb_word_wrap(label, lines, 26);
    ASSERT_EQ(n, 2);
    for (int32_t i = 0; i < 2; ++i) {
        const gfx::DrawRecord* r = text(lines[i]);
        ASSERT_NE(r, nullptr) << lines[i];
        EXPECT_EQ(r->font_size, 14);
        EXPECT_FLOAT_EQ(r->points[0].y, 115 - 11 + 11 * float(i));
        EXPECT_FLOAT_EQ(r->points[0].x, 42);
    }
    item(560, "Short", 12, 100, 0, 1, 0, 1);
    ASSERT_NE(text("Short"), nullptr);
    EXPECT_EQ(text("Short")->font_size, 16);
    EXPECT_FLOAT_EQ(text("Short")->points[0].y, 115);
}

// Selection decides whether there is a mark, enabling decides its colour: current 1 gives green
// when enabled and cyan when not, 0 and 3 give none. A row that is not enabled cannot become hot,
// although the pointer lies on it.
TEST_F(EfbOptionWidgets, MarksAndStatesFollowSelectionAndEnabling) {
    const uint32_t green = colour(kEfbGreen), cyan = colour(kEfbCyan);
    struct Case {
        int32_t current;
        uint8_t checkbox, enabled;
        uint32_t mark;   // 0 none
        uint8_t state;
    } cases[] = {{1, 1, 1, green, kStateUsable}, {1, 0, 1, green, kStateUsable}, {0, 1, 1, 0, kStateUsable},
                 {1, 1, 0, cyan, kStateAbsent},  {1, 0, 0, cyan, kStateAbsent},  {3, 0, 1, 0, kStateUsable}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << int(c.checkbox) << int(c.enabled));
        // The previous case's state and hot button would otherwise still be in u and could satisfy
        // the checks below.
        u.button_state[514] = 0;
        u.pointer_x = 100;
        u.pointer_y = 120;
        u.hot_button_draw = 0;
        item(514, "GND PWR Connected", 12, 113, c.current, 1, c.checkbox, c.enabled);
        uint32_t mark = 0;
        for (const gfx::DrawRecord& r : records)
            if (r.op == "fill_polygon" && (r.argb == green || r.argb == cyan)) mark = r.argb;
        EXPECT_EQ(mark, c.mark);
        EXPECT_EQ(u.button_state[514], c.state);
        EXPECT_EQ(u.hot_button_draw, c.enabled ? 514 : 0);
    }
}

TEST_F(EfbOptionWidgets, BoxOfAnUntickedItemLeavesTheRowHot) {
    // 626's box 627 at x 12 + 350 = 362, 40 wide.
    u.pointer_x = 390;
    // The pointer lies on both the row and its box. Unticked, the box is disabled and the row
    // takes the hover; ticked, the box wins.
    u.pointer_y = 110;
    item(626, "Insufficient Rwy Length on GND Callout", 12, 100, 0, 1, 1, 1);
    EXPECT_EQ(u.button_state[627], kStateDisabled);
    EXPECT_EQ(u.hot_button_draw, 626);
    item(626, "Insufficient Rwy Length on GND Callout", 12, 100, 1, 1, 1, 1);
    EXPECT_EQ(u.button_state[627], kStateUsable);
    EXPECT_EQ(u.hot_button_draw, 627);
}

// The thumb travels 215 from a left end that is 113.5, or 163.5 with a label. The value 850 is
// halfway from 200 to 1500, so it stands at 113.5 + 107.5 = 221. An empty range (5 to 5) and a NaN
// both leave it at the left end.
TEST_F(EfbOptionWidgets, SliderThumbAndHoverFollowTheRange) {
    struct Case {
        const char* label;
        double value, min, max;
        float thumb_x;
    } cases[] = {
        {"", 850, 200, 1500, 223.5f - 110 + 107.5f}, {"Cockpit", 50, 0, 100, 273.5f - 110 + 107.5f},
        {"", 5, 5, 5, 113.5f}, {"", std::numeric_limits<double>::quiet_NaN(), 0, 100, 113.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        u.pointer_x = 220;
        u.pointer_y = 80;
        u.slider_left = 0;
        widget([&](gfx::Graphics g) { efb_draw_option_slider(g, 0, 519, c.label, "Max", "Min", 12, 75, c.value, c.min, c.max); });
        // The thumb is the rectangle whose top is the slider's own y of 75; -1 stays if none was
        // drawn.
        float thumb = -1;
        for (const gfx::DrawRecord& r : records)
            if (r.op == "fill_rectangle" && r.points[0].y == 75) thumb = r.points[0].x;
        EXPECT_FLOAT_EQ(thumb, c.thumb_x);
        EXPECT_EQ(u.button_state[519], kStateUsable);
        EXPECT_EQ(u.hot_button_draw, 519);
        EXPECT_FLOAT_EQ(u.slider_left, c.label[0] ? 163.5f : 113.5f);
        EXPECT_TRUE(has_text(std::string(c.label) + ":"));
    }
}

}  // namespace
