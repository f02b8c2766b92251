// APPLICATION PREFERENCES: the working copy of the unit's preferences in framed groups (the nearest-airport
// criteria with the runway-length box, the unit choices), SAVE and CANCEL, or the keyboard while the runway
// length is typed. The page only draws and offers buttons; the clicks change the working copy.
#include <cstddef>
#include <cstdio>
#include <iterator>

#include "efb/apps/simmenu/efb_sim_menu_tools.h"
#include "efb/efb_buttons.h"
#include "efb/efb_page_homes.h"
#include "efb/efb_units.h"

namespace gfx = plat::gfx;

namespace {

// These ids index button_state. From kFirstChoice on, each row of kGroups takes two ids, so the
// eight rows use 318 to 333.
enum : int32_t {
    kKeyboardToggle = 77, kSave = 313, kCancel = 314, kRunwayBox = 315, kNeedIls = 316, kNeedJetFuel = 317,
    kFirstChoice = 318,
};
constexpr int32_t kFieldRunwayLength = 43, kRunwayTextMax = 8;
constexpr int32_t kKeyboardTop = 330;
constexpr double kFeetPerMetre = 3.2808399;
constexpr float kTitleX = 223.5f, kTitleY = 10;
// The sizes depend on each other: a row of 199.5 with an inset of 7 on both sides gives the width
// 213.5, and the second row ends at 48 + 30 = 78, 8 short of the frame's bottom edge.
constexpr float kGroupH = 86, kWideGroupW = 437, kGroupW = 213.5f, kTitleDx = 5;
constexpr float kRowW = 199.5f, kRowH = 30, kRowDx = 7, kFirstRowDy = 10, kSecondRowDy = 48, kLabelDx = 28;
// 235.5 is the right-hand column's 228.5 plus the row inset of 7, so the check rows line up with
// the choice rows below them.
constexpr float kRightRowX = 235.5f, kCheckRowY = 40, kCheckRowStep = 38;

enum Shown : uint8_t { kAlways, kUnitsSeparate, kUnitsSeparateNoKeyboard };

// One pair of choices in its group; the pairs' buttons follow each other from kFirstChoice, two a pair.
struct ChoiceGroup {
    const char* title;
    float x, y;
    Shown shown;
    const char* first;    // selected while the working byte is 1
    const char* second;   // selected while it is 0
    // A pointer to member lets one drawing loop read a different byte of settings_edit for each
    // row.
    uint8_t EfbSettings::*value;
};

// A row's position sets its button ids, so inserting or reordering rows moves the ids of the pairs
// after it.
constexpr ChoiceGroup kGroups[] = {
    {"GENERAL SETTINGS", 5, 131, kAlways, "Sync with A/C Gauge", "Set Seperate", &EfbSettings::sync_units},
    {"WEIGHT UNITS", 228.5f, 131, kUnitsSeparate, "Pounds", "Kilograms", &EfbSettings::weight_unit},
    {"TEMPERATURE UNITS", 5, 232, kUnitsSeparateNoKeyboard, "Fahrenheit", "Celsius", &EfbSettings::temp_unit},
    {"WIND SPEED UNITS", 228.5f, 232, kUnitsSeparateNoKeyboard, "Knots", "Meters per Second",
     &EfbSettings::wind_speed_unit},
    {"DISTANCE UNITS", 5, 333, kUnitsSeparateNoKeyboard, "Feet", "Meters", &EfbSettings::distance_unit},
    {"HEIGHT UNITS", 228.5f, 333, kUnitsSeparateNoKeyboard, "Feet", "Meters", &EfbSettings::height_unit},
    {"OBSTACLE DISTANCE REFERENCE", 5, 434, kUnitsSeparateNoKeyboard, "Runway Start", "Liftoff End",
     &EfbSettings::obstacle_distance_ref},
    {"OBSTACLE HEIGHT REFERENCE", 228.5f, 434, kUnitsSeparateNoKeyboard, "Runway Start", "Liftoff End",
     &EfbSettings::obstacle_height_ref},
};

// Judges by the working copy, so turning the sync choice off brings up the unit groups before
// anything is saved. With sync off and the keyboard up, GENERAL SETTINGS and WEIGHT UNITS stay and
// the other six go, among them the four whose frames would lie under the keyboard at y 330.
bool shown(Shown s, const EfbUnit& u) {
    if (s == kAlways) return true;
    if (u.settings_edit.sync_units != 0) return false;
    return s == kUnitsSeparate || !u.keyboard_flag;
}

// The frame, its title cutting the frame line.
void group_frame(const EfbSimMenuTools& k, const char* title, float x, float y, float w) {
    const EfbDrawTools& t = k.t;
    gfx::draw_rectangle(t.g, t.cyan_pen, x, y, w, kGroupH);
    const gfx::SizeF s = gfx::measure_string(t.g, title, k.small);
    // Must follow the frame and precede the text: the fill is centred on the frame's top line and
    // wipes the stretch that the title then occupies.
    gfx::fill_rectangle(t.g, t.background, x + kTitleDx, y - s.height / 2, s.width, s.height);
    efb_text(t, title, k.small, x + kTitleDx, y, kEfbLeft, t.white);
}

void choice_row(const EfbSimMenuTools& k, const char* label, float x, float y, bool selected) {
    const EfbDrawTools& t = k.t;
    const float cy = y + kRowH / 2;
    gfx::fill_rectangle(t.g, t.grey, x, y, kRowW, kRowH);
    efb_text(t, label, k.small, x + kLabelDx, cy, kEfbLeft, t.white);
    // The diamond reaches 11 from its centre at x + 15. The green one of a selected row reaches 9,
    // which leaves a rim of 2 in the background colour.
    const gfx::PointF outer[] = {{x + 4, cy}, {x + 15, cy - 11}, {x + 26, cy}, {x + 15, cy + 11}};
    gfx::fill_polygon(t.g, t.background, outer, int32_t(std::size(outer)));
    if (!selected) return;
    const gfx::PointF inner[] = {{x + 6, cy}, {x + 15, cy - 9}, {x + 24, cy}, {x + 15, cy + 9}};
    gfx::fill_polygon(t.g, t.green, inner, int32_t(std::size(inner)));
}

void check_row(const EfbSimMenuTools& k, const char* label, float y, bool checked) {
    const EfbDrawTools& t = k.t;
    const float box_x = kRightRowX + 2, box_y = y + 4;
    gfx::fill_rectangle(t.g, t.grey, kRightRowX, y, kRowW, kRowH);
    efb_text(t, label, k.small, kRightRowX + kLabelDx, y + kRowH / 2, kEfbLeft, t.white);
    gfx::fill_rectangle(t.g, t.background, box_x, box_y, 22, 22);
    if (!checked) return;
    // The points are offsets from the box's corner; the tip at 23.6 runs slightly past the 22-wide
    // box.
    static constexpr gfx::PointF kTick[] = {{4.7f, 10.8f},  {7.4f, 10.8f},  {10.1f, 16.2f}, {22.7f, 1.8f},
                                            {23.6f, 2.7f},  {10.1f, 21.6f}, {3.8f, 12.6f}};
    gfx::PointF p[std::size(kTick)];
    for (size_t i = 0; i < std::size(kTick); ++i) p[i] = {box_x + kTick[i].x, box_y + kTick[i].y};
    gfx::fill_polygon(t.g, t.green, p, int32_t(std::size(p)));
}

// The typed digits while the field is typed or holds text, else the working length in the working unit.
void runway_text(const EfbUnit& u, char* out, size_t size) {
    // The working length is in metres whatever unit is shown: 1000 with distance_unit nonzero
    // prints as 3281.
    const EfbSettings& s = u.settings_edit;
    const char* typed = u.entry_text[kFieldRunwayLength];
    // Tested before the typed text, so a field emptied while typing shows at most the cursor
    // instead of falling back to the working length.
    if (u.entry_field == kFieldRunwayLength)
        std::snprintf(out, size, "%.*s%s", int(kRunwayTextMax), typed, efb_entry_cursor_shown() ? "|" : "");
    else if (typed[0] != '\0')
        std::snprintf(out, size, "%.*s", int(kRunwayTextMax), typed);
    else
        std::snprintf(out, size, "%.0f",
                      s.distance_unit != 0 ? s.nearest_runway_length * kFeetPerMetre : s.nearest_runway_length);
}

void nearest_criteria(const EfbSimMenuTools& k, EfbUnit& u) {
    const EfbDrawTools& t = k.t;
    const EfbSettings& s = u.settings_edit;
    constexpr float kBoxX = 12, kBoxY = 78, kBoxW = 110;
    group_frame(k, "NEAREST AIRPORTS CRITERIA", 5, 30, kWideGroupW);
    efb_text(t, "Minimum Runway Length", k.small, 10, 55, kEfbLeft, t.white);
    gfx::draw_rectangle(t.g, k.grey_pen, kBoxX, kBoxY, kBoxW, kRowH);
    char text[48];
    runway_text(u, text, sizeof text);
    efb_text(t, text, k.small, kBoxX + 3, kBoxY + kRowH / 2, kEfbLeft, t.white);
    efb_text(t, s.distance_unit != 0 ? "Feet" : "Meter", k.small, 130, kBoxY + kRowH / 2, kEfbLeft, t.white);
    check_row(k, "Precision Approach", kCheckRowY, s.need_ils != 0);
    check_row(k, "Jet Fuel", kCheckRowY + kCheckRowStep, s.need_jet_fuel != 0);
    // This runs whether or not the keyboard is up, so these three stay usable while the runway
    // length is typed.
    for (int32_t id : {kRunwayBox, kNeedIls, kNeedJetFuel}) u.button_state[id] = kStateUsable;
}

}  // namespace

// Each part marks its buttons usable as it is drawn, so this pass does not offer the buttons of a
// hidden group.
void efb_draw_preferences(gfx::Graphics g, int32_t unit) {
    if (unit < 0 || unit >= kEfbUnitCount) return;
    EfbUnit& u = g_efb_units[unit];
    const EfbSimMenuTools k(g, u);
    efb_text(k.t, "APPLICATION PREFERENCES", k.small, kTitleX, kTitleY, kEfbCentre, k.t.white);
    nearest_criteria(k, u);
    for (size_t i = 0; i < std::size(kGroups); ++i) {
        const ChoiceGroup& c = kGroups[i];
        if (!shown(c.shown, u)) continue;
        // Compared with exactly 1 and 0 below, so another value in the byte leaves both diamonds
        // unselected.
        const uint8_t value = u.settings_edit.*c.value;
        group_frame(k, c.title, c.x, c.y, kGroupW);
        choice_row(k, c.first, c.x + kRowDx, c.y + kFirstRowDy, value == 1);
        choice_row(k, c.second, c.x + kRowDx, c.y + kSecondRowDy, value == 0);
        // WEIGHT UNITS is row 1, so Pounds gets 318 + 2 = 320 and Kilograms 321.
        const int32_t first = kFirstChoice + 2 * int32_t(i);
        u.button_state[first] = u.button_state[first + 1] = kStateUsable;
    }
    // The keyboard takes the lower part of the page, so drawing ends here and this pass does not
    // offer SAVE or CANCEL.
    if (u.keyboard_flag) {
        u.keyboard_top = kKeyboardTop;
        efb_draw_keyboard(g, unit, kKeyboardTop);
        u.button_state[kKeyboardToggle] = kStateUsable;
        return;
    }
    u.button_state[kSave] = u.button_state[kCancel] = kStateUsable;
}
