// PUSHBACK and GROUND SUPPORT: what each item shows comes from the unit's copy of the manager block, whether it
// is offered from the module's image of the live block and the aircraft's own state.
#include "efb/apps/simmenu/efb_pushback_pages.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <span>

#include "animation/exterior/exterior_records.h"
#include "efb/apps/simmenu/efb_option_widgets.h"
#include "efb/apps/simmenu/efb_sim_menu_tools.h"
#include "efb/efb_buttons.h"
#include "efb/efb_page_homes.h"
#include "efb/efb_units.h"
#include "links/manager_fields.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/apu.h"
#include "systems/doors.h"

namespace gfx = plat::gfx;

namespace {

// The pushback fields: distance (f64, metres), turn and angle (int32, degrees), then the live state word.
constexpr size_t kPushDistance = kMgrPushback, kPushTurn = kMgrPushback + 8, kPushAngle = kMgrPushback + 12,
                 kPushState = kMgrPushback + 16;
constexpr int32_t kPushUnavailable = 4;
constexpr int32_t kTurnStraight = 0;

// The ground-service section: thirteen vehicle records, then the cones, chocks, covers, pins and flags.
constexpr size_t kVehicleState = kMgrGround + 4, kVehicleStride = 32;
// The thirteen vehicle records of 32 bytes fill offsets 0 to 415, and one byte per cone follows.
constexpr size_t kCones = kMgrGround + 416;
// Ten records of 16 bytes run from 424 to 583, right up to the covers; the in-place flag is the
// second byte of each.
constexpr size_t kChocks = kMgrGround + 424, kChockStride = 16, kChockInPlace = 1;
// Covers are 32-bit values, not single bytes: eleven of them take 584 to 627, up to the first pin.
constexpr size_t kCovers = kMgrGround + 584, kCoverStride = 4;
constexpr size_t kPinLeft = kMgrGround + 628, kPinNose = kMgrGround + 629, kPinRight = kMgrGround + 630;
constexpr size_t kRadome = kMgrGround + 632;
constexpr size_t kIdg1 = kMgrGround + 633, kIdg2 = kMgrGround + 634;
constexpr size_t kOxygen = kMgrGround + 635;
constexpr size_t kBatteryPossible = kMgrGround + 636, kBatteryAsked = kMgrGround + 637;
constexpr size_t kBrakePossible = kMgrGround + 638, kBrakeAsked = kMgrGround + 639;
constexpr size_t kCargoBottle1 = kMgrGround + 640, kCargoBottle2 = kMgrGround + 641;
constexpr size_t kApuBottle = kMgrGround + 642, kEngine1Bottle = kMgrGround + 643, kEngine2Bottle = kMgrGround + 644;
constexpr size_t kGroundInhibited = kMgrGround + 645;
constexpr int32_t kVehicleInPlace = 1, kVehicleCalled = 2;

constexpr int32_t kFieldDistance = 59, kFieldAngle = 60;
constexpr int32_t kDistanceBox = 680, kAngleBox = 684, kStartStop = 685, kGroundSet = 747, kGroundBack = 748;
constexpr int32_t kKeyboardTop = 380;
constexpr float kTitleX = 223.5f, kTitleY = 30, kCounterX = 437;
constexpr float kLineLeft = 5, kLineRight = 442;
constexpr float kLeft = 12, kRight = 235.5f, kMiddle3 = 157, kRight3 = 302;
constexpr uint8_t kDiamond = 0, kCheckBox = 1;
constexpr double kFeetPerMetre = 3.2808399;
// The ground speed is compared with this small limit instead of zero, so a slight creep still
// counts as standing.
constexpr double kStoppedBelowKnots = 0.1;

// Copies the bytes because the block is a plain byte array with no promise of int32 alignment. The
// pointer is not checked, so callers test the block for null first.
int32_t read_i32(const uint8_t* at) {
    int32_t v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

bool pointer_in(const EfbUnit& u, float x, float y, float w, float h) {
    return u.pointer_x >= x && u.pointer_x <= x + w && u.pointer_y >= y && u.pointer_y <= y + h;
}

void title(const EfbSimMenuTools& k, const char* text) {
    efb_text(k.t, text, k.t.font18, kTitleX, kTitleY, kEfbCentre, k.t.white);
}

void section(const EfbSimMenuTools& k, float y, const char* heading) {
    gfx::draw_line(k.t.g, k.t.cyan_pen, kLineLeft, y, kLineRight, y);
    efb_text(k.t, heading, k.small, kTitleX, y + 15, kEfbCentre, k.t.white);
}

// The item is marked when current equals value, so callers that disable an item can also choose
// value to keep the mark off.
void item(const EfbSimMenuTools& k, const EfbUnit& u, int32_t id, const char* label, float x, float y,
          int32_t current, int32_t value, uint8_t mark, bool enabled) {
    efb_draw_option_value_editor(k.t.g, u.unit_index, id, label, x, y, current, value, mark, enabled ? 1 : 0);
}

// An entry box of the pushback: usable boxes are filled and become the button under the pointer.
struct EntryBox {
    int32_t id, field;
    float x, y, w;
    const char* word;   // drawn at one place beside either box
};

// The text comes from the first source that applies: the field being typed, then typed text still
// held, then the stored value the caller formatted. Testing the active field first keeps an
// emptied one from showing the stored value while it is typed.
void entry_box(const EfbSimMenuTools& k, EfbUnit& u, const EntryBox& b, bool usable, const char* stored) {
    const EfbDrawTools& t = k.t;
    constexpr float kBoxH = 19, kTextDx = 2, kTextDy = 11, kWordX = 238.5f, kWordDy = 10;
    if (usable) {
        gfx::fill_rectangle(t.g, t.background, b.x, b.y, b.w, kBoxH);
        gfx::draw_rectangle(t.g, k.mid_grey_pen, b.x, b.y, b.w, kBoxH);
        u.button_state[b.id] = kStateUsable;
        if (pointer_in(u, b.x, b.y, b.w, kBoxH)) {
            gfx::draw_rectangle(t.g, t.white_pen, b.x, b.y, b.w, kBoxH);
            u.hot_button_draw = b.id;
        }
    } else {
        gfx::draw_rectangle(t.g, t.cyan_pen, b.x, b.y, b.w, kBoxH);
        u.button_state[b.id] = kStateDisabled;
    }
    const char* typed = u.entry_text[b.field];
    // Holds the longest text: kEfbEntryTextSize - 1 characters, the cursor and the terminator.
    char shown[kEfbEntryTextSize + 2];
    if (u.entry_field == b.field)
        std::snprintf(shown, sizeof shown, "%.*s%s", int(kEfbEntryTextSize - 1), typed,
                      usable && efb_entry_cursor_shown() ? "|" : "");
    else if (typed[0] != '\0')
        std::snprintf(shown, sizeof shown, "%.*s", int(kEfbEntryTextSize - 1), typed);
    else
        std::snprintf(shown, sizeof shown, "%s", stored);
    const gfx::Brush text = usable ? t.white : t.cyan;
    efb_text(t, shown, k.small, b.x + kTextDx, b.y + kTextDy, kEfbLeft, text);
    efb_text(t, b.word, k.small, kWordX, b.y + kWordDy, kEfbLeft, text);
}

}  // namespace

// Two blocks are read: the live image decides whether the pushback fields are usable, and the
// unit's copy supplies the values shown. Either may be missing: no image disables the fields, and
// no copy leaves the stored texts empty and the turn at Straight.
void efb_draw_pushback(const EfbSimMenuTools& k, EfbUnit& u) {
    title(k, "PUSHBACK");
    const uint8_t* image = efb_manager_image();
    const bool a = image && read_i32(image + kPushState) != kPushUnavailable;
    const uint8_t* copy = u.manager_copy_ptr;
    // Read from settings, not settings_edit, so a unit change still being edited has no effect
    // here.
    const bool feet = u.settings.distance_unit == 1;

    section(k, 45, "Towing Lever Pin");
    // Both items watch the same flag, one marked at 1 and the other at 0. They stay enabled even
    // when the pushback itself is unavailable.
    item(k, u, 743, "Move Towing Lever and Install Towing Lever Pin", kLeft, 75, g_tow_pin_inserted, 1, kDiamond, true);
    item(k, u, 744, "Remove Towing Lever Pin and Release Towing Lever", kRight, 75, g_tow_pin_inserted, 0, kDiamond,
         true);

    section(k, 118, "Straight Line Distance");
    char distance[24] = "";
    if (copy) {
        double metres;
        std::memcpy(&metres, copy + kPushDistance, sizeof metres);
        // Not set (negative) or not a number from another program: an empty box, never "nan" or "inf".
        const double shown = feet ? metres * kFeetPerMetre : metres;
        // A NaN fails metres >= 0, and isfinite catches infinity, including one produced by the
        // conversion. In feet, 50 metres gives 164.04 and prints as 164.
        if (metres >= 0 && std::isfinite(shown)) std::snprintf(distance, sizeof distance, "%.0f", shown);
    }
    entry_box(k, u, {kDistanceBox, kFieldDistance, 193.5f, 148, 45, feet ? "ft" : "m"}, a, distance);

    section(k, 191, "Turn (Nose Gear)");
    const int32_t turn = copy ? read_i32(copy + kPushTurn) : kTurnStraight;
    item(k, u, 681, "Straight", kLeft, 221, turn, 0, kCheckBox, a);
    item(k, u, 682, "Left", kMiddle3, 221, turn, 1, kCheckBox, a);
    item(k, u, 683, "Right", kRight3, 221, turn, 2, kCheckBox, a);

    // The angle can be edited only for a turn: Straight disables the box, though a stored angle is
    // still shown in it.
    const bool b = copy && a && turn != kTurnStraight;
    char angle[16] = "";
    // A negative angle leaves the text empty, while 0 counts as a value and is shown.
    if (copy && read_i32(copy + kPushAngle) >= 0) std::snprintf(angle, sizeof angle, "%d", int(read_i32(copy + kPushAngle)));
    entry_box(k, u, {kAngleBox, kFieldAngle, 193.5f, 269, 40, "degrees"}, b, angle);

    // Returns before the state of kStartStop is set, so this pass does not offer that button while
    // the keyboard is up.
    if (u.keyboard_flag) {
        u.keyboard_top = kKeyboardTop;
        efb_draw_keyboard(k.t.g, u.unit_index, kKeyboardTop);
        return;
    }
    u.button_state[kStartStop] = a ? kStateUsable : kStateDisabled;
}

namespace {

// What the ground-support items read: the copy being edited, the live image and the G condition.
struct Ground {
    const uint8_t* copy;
    const uint8_t* live;
    bool serviceable;
    // A missing block reads as zero at every offset, so tests for 1 fail without a null check. A
    // test for 0 would pass, so those made on the live block also require serviceable, which is
    // false without an image.
    uint8_t c(size_t at) const { return copy ? copy[at] : 0; }
    uint8_t l(size_t at) const { return live ? live[at] : 0; }
};

// A Connect/Disconnect pair: marked Connect while the vehicle is in place or called.
struct Vehicle {
    float line;
    const char* heading;
    // Button id of Connect; Disconnect takes the next id.
    int32_t connect;
    int32_t index;
};
// The ids jump from 688 to 692 because 690 and 691 belong to the IDG requests.
constexpr Vehicle kVehicles1[] = {
    {118, "Electric", 688, 0}, {191, "Pneumatic", 692, 1}, {264, "Air Conditioning", 694, 2},
    {337, "Fueling", 696, 3}, {410, "Vacuum Lavatory Service", 698, 4},
};
constexpr Vehicle kVehicles2[] = {
    {45, "Potable Water", 700, 5},         {118, "Forward Airstair", 702, 7},  {191, "Aft Airstair", 704, 8},
    {264, "Forward Galley Truck", 706, 9}, {337, "Aft Galley Truck", 708, 10},
    {410, "Forward Bulk Cargo Train&Loader", 710, 11},
};
constexpr Vehicle kVehicles3[] = {{45, "Aft Bulk Cargo Train&Loader", 712, 12}};
constexpr int32_t kForwardAirstairTruck = 7;

void vehicles(const EfbSimMenuTools& k, const EfbUnit& u, const Ground& g, std::span<const Vehicle> rows) {
    const bool own_stair = g.copy && g.copy[kMgrOptions + offsetof(Options, AirStair)] != 0;
    // The built-in airstair out leaves no room for the truck's.
    const bool stair_clear = !own_stair || g_doors[kAirstairDoor].position <= 0;
    for (const Vehicle& v : rows) {
        section(k, v.line, v.heading);
        // The forward airstair, index 7, has its state at 4 + 32 * 7 = 228 bytes into the ground
        // section.
        const size_t at = kVehicleState + kVehicleStride * size_t(v.index);
        const int32_t state = g.copy ? read_i32(g.copy + at) : 0;
        // A called vehicle counts as connected, so the mark moves to Connect before the vehicle is
        // in place.
        const int32_t connected = state == kVehicleInPlace || state == kVehicleCalled ? 1 : 0;
        const bool enabled = g.serviceable && (v.index != kForwardAirstairTruck || stair_clear);
        item(k, u, v.connect, "Connect", kLeft, v.line + 30, connected, 1, kDiamond, enabled);
        item(k, u, v.connect + 1, "Disconnect", kRight, v.line + 30, connected, 0, kDiamond, enabled);
    }
}

// True only if all count records starting at first are in place, so a gear with one of its four
// missing shows unmarked. Without a copy the answer is false.
bool chocks_in_place(const Ground& g, size_t first, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (g.c(kChocks + kChockStride * (first + i) + kChockInPlace) != 1) return false;
    return true;
}

void sub_page1(const EfbSimMenuTools& k, const EfbUnit& u, const Ground& g) {
    section(k, 45, "Chock");
    // Chocks go under a standing aircraft whatever the ground service allows otherwise.
    const bool standing = g_tok_on_ground.value.n != 0 && g_tok_ground_speed.value.n < kStoppedBelowKnots;
    // The ten records are shared out by gear: 0 to 3 left, 4 to 7 right, 8 and 9 nose.
    item(k, u, 726, "Nose Gear", kLeft, 75, chocks_in_place(g, 8, 2), 1, kCheckBox, standing);
    item(k, u, 727, "Left Gear", kMiddle3, 75, chocks_in_place(g, 0, 4), 1, kCheckBox, standing);
    item(k, u, 728, "Right Gear", kRight3, 75, chocks_in_place(g, 4, 4), 1, kCheckBox, standing);
    vehicles(k, u, g, kVehicles1);
}

// A reset or refill offered only while the live flag allows it; a disabled one never shows its mark.
struct Request {
    int32_t id;
    float x, y;
    const char* label;
    // The same offset may stand in both columns, since one is read from the copy and the other
    // from the live image.
    size_t marked, offered;   // the copy's request flag, the live flag
    // The live value that allows the request: 0 for an IDG or a bottle, 1 for the battery and the
    // brakes.
    uint8_t offered_when;
};
constexpr Request kRequests[] = {
    {690, kLeft, 148, "Reconnect Engine 1 IDG", kIdg1, kIdg1, 0},
    {691, kRight, 148, "Reconnect Engine 2 IDG", kIdg2, kIdg2, 0},
    {717, kLeft, 221, "Engine 1 Extinguisher Bottle Refill", kEngine1Bottle, kEngine1Bottle, 0},
    {718, kRight, 221, "Engine 2 Extinguisher Bottle Refill", kEngine2Bottle, kEngine2Bottle, 0},
    {719, kLeft, 259, "APU Extinguisher Bottle Refill", kApuBottle, kApuBottle, 0},
    {715, kRight, 332, "Battery Reset", kBatteryAsked, kBatteryPossible, 1},
    {716, kLeft, 370, "Brake Temperature Reset", kBrakeAsked, kBrakePossible, 1},
};

// The value the item is marked at: the one that marks it while enabled, else the one it is not at.
int32_t mark_value(bool enabled, int32_t marking, int32_t current) { return enabled ? marking : !current; }

void sub_page3(const EfbSimMenuTools& k, const EfbUnit& u, const Ground& g) {
    vehicles(k, u, g, kVehicles3);
    section(k, 118, "Integrated Drive Generators (IDG)");
    section(k, 191, "Extinguisher Bottles");
    section(k, 302, "Other Systems");
    for (const Request& r : kRequests) {
        const bool enabled = g.serviceable && g.l(r.offered) == r.offered_when;
        const int32_t current = g.c(r.marked);
        // With a live IDG flag of 1 the request is disabled; a copy flag of 1 then gets the mark
        // value !1 = 0, which differs, so no mark appears. With live 0 and copy 1 it is offered,
        // the mark value is 1 and the box is marked.
        item(k, u, r.id, r.label, r.x, r.y, current, mark_value(enabled, 1, current), kCheckBox, enabled);
    }
    // One button covers both bottles: either one at 0 in the live image offers the refill, but the
    // mark needs both at 1 in the copy.
    const bool cargo_enabled = g.serviceable && (g.l(kCargoBottle1) == 0 || g.l(kCargoBottle2) == 0);
    const int32_t cargo = g.c(kCargoBottle1) == 1 && g.c(kCargoBottle2) == 1 ? 1 : 0;
    item(k, u, 720, "Cargo Extinguisher Bottle Refill", kRight, 259, cargo, mark_value(cargo_enabled, 1, cargo),
         kCheckBox, cargo_enabled);
    // Oxygen is marked once its reset is asked, which clears the copy's flag.
    const bool oxygen_enabled = g.serviceable && g.l(kOxygen) == 1;
    // The sense is opposite to the other requests: while offered, a copy value of 1 is unmarked
    // and 0 is marked.
    const int32_t oxygen = g.c(kOxygen);
    item(k, u, 714, "Oxygen Reset", kLeft, 332, oxygen, mark_value(oxygen_enabled, 0, oxygen), kCheckBox,
         oxygen_enabled);
    section(k, 413, "Pin");
    struct Pin {
        int32_t id;
        float x, y;
        const char* label;
        size_t at;
    };
    static constexpr Pin kPins[] = {
        {740, kLeft, 443, "Nose Landing Gear Downlock Pin", kPinNose},
        {741, 229.5f, 443, "Left Landing Gear Downlock Pin", kPinLeft},
        {742, kLeft, 481, "Right Landing Gear Downlock Pin", kPinRight},
    };
    // serviceable is folded into the value as well, so without service a pin shows unmarked even
    // when the copy has it at 1.
    for (const Pin& p : kPins)
        item(k, u, p.id, p.label, p.x, p.y, g.serviceable && g.c(p.at) == 1, 1, kCheckBox, g.serviceable);
}

void sub_page4(const EfbSimMenuTools& k, const EfbUnit& u, const Ground& g) {
    section(k, 45, "Reflective Safety Cones");
    struct Place {
        float x, y;
        const char* label;
    };
    // The order is the link: place i uses flag byte kCones + i and button 721 + i, so Tail, the
    // fifth, is 725.
    static constexpr Place kConePlaces[] = {
        {kLeft, 75, "Engine 1"}, {kRight, 75, "Engine 2"}, {kLeft, 113, "Left Wing"}, {kRight, 113, "Right Wing"},
        {kLeft, 151, "Tail"},
    };
    for (size_t i = 0; i < std::size(kConePlaces); ++i)
        item(k, u, 721 + int32_t(i), kConePlaces[i].label, kConePlaces[i].x, kConePlaces[i].y, g.c(kCones + i), 1,
             kCheckBox, g.serviceable);

    section(k, 194, "Cover");
    // The position gives both the cover's value and its button, 729 + i up to 739 for APU. The
    // pins start at 740, so another row would collide with them.
    static constexpr Place kCoverPlaces[] = {
        {kLeft, 224, "Captain Pitot"}, {kMiddle3, 224, "Left AOA"},      {kRight3, 224, "TAT Probe"},
        {kLeft, 262, "FO Pitot"},      {kMiddle3, 262, "Alternate Pitot"}, {kRight3, 262, "Right AOA"},
        {kLeft, 300, "Left Elevator Pitot"}, {kMiddle3, 300, "Right Elevator Pitot"}, {kRight3, 300, "Engine 1"},
        {kLeft, 338, "Engine 2"},      {kMiddle3, 338, "APU"},
    };
    // Positions in kCoverPlaces; they must move with their rows, or the running checks would apply
    // to the wrong covers.
    constexpr size_t kEngine1Cover = 8, kEngine2Cover = 9, kApuCover = 10;
    for (size_t i = 0; i < std::size(kCoverPlaces); ++i) {
        bool enabled = g.serviceable;
        // A cover never goes over a running engine or APU.
        if (i == kEngine1Cover) enabled = enabled && tok(kTokEngine1Running) == 0;
        if (i == kEngine2Cover) enabled = enabled && tok(kTokEngine2Running) == 0;
        if (i == kApuCover) enabled = enabled && g_apu_state == ApuState::kOff;
        const bool fitted = g.copy && read_i32(g.copy + kCovers + kCoverStride * i) == 1;
        // The mark does not depend on the running checks: a cover already fitted stays marked
        // while its button is disabled.
        item(k, u, 729 + int32_t(i), kCoverPlaces[i].label, kCoverPlaces[i].x, kCoverPlaces[i].y,
             g.serviceable && fitted, 1, kCheckBox, enabled);
    }

    section(k, 381, "Radome");
    // Without service the radome reads as closed, whatever the copy holds.
    const int32_t open = g.serviceable && g.c(kRadome) == 1 ? 1 : 0;
    item(k, u, 745, "Close", kLeft, 411, open, 0, kDiamond, g.serviceable);
    item(k, u, 746, "Open", kRight, 411, open, 1, kDiamond, g.serviceable);
}

}  // namespace

// The sub-page functions take the unit as const and draw items from it; the states of the page's
// own two buttons are set here, after the keyboard check.
void efb_draw_ground_support(const EfbSimMenuTools& k, EfbUnit& u) {
    title(k, "GROUND SUPPORT");
    char counter[24];
    std::snprintf(counter, sizeof counter, "PG: %d/4", int(u.ground_sub_page));
    efb_text(k.t, counter, k.small, kCounterX, kTitleY, kEfbRight, k.t.white);
    const uint8_t* image = efb_manager_image();
    // serviceable needs a live image whose inhibit byte is 0; without an image the test stops
    // before the read and gives false.
    const Ground g{u.manager_copy_ptr, image, image && image[kGroundInhibited] == 0};
    switch (u.ground_sub_page) {
    case 1: sub_page1(k, u, g); break;
    case 2:
        vehicles(k, u, g, kVehicles2);
        break;
    case 3: sub_page3(k, u, g); break;
    case 4: sub_page4(k, u, g); break;
    default: break;
    }
    if (u.keyboard_flag) {
        u.keyboard_top = kKeyboardTop;
        efb_draw_keyboard(k.t.g, u.unit_index, kKeyboardTop);
        return;
    }
    u.button_state[kGroundSet] = u.ground_changed == 1 ? kStateUsable : kStateDisabled;
    u.button_state[kGroundBack] = kStateUsable;
}
