// The SYSTEM and simulator menu pages' rows of the button pass: the menu buttons of the two columns, SET/DONE,
// BACK and CANCEL, the pushback button, the keyboard toggle and the hit boxes whose content the pages draw.
#include "efb/apps/simmenu/efb_sim_menu_buttons.h"

#include <cstring>

#include "efb/apps/simmenu/efb_sim_menu_tools.h"
#include "efb/efb_buttons.h"
#include "efb/efb_units.h"
#include "links/manager_fields.h"

namespace {

using Row = EfbButtonRow;

// Both columns use one button size. Labels are left-aligned from x 5 on the left and right-aligned
// to end at x 440 on the right, just inside a button that spans 275 to 445.
constexpr float kLeftX = 2, kRightX = 275, kMenuW = 170, kMenuH = 57, kRightHover = 440;
constexpr float kLeftText = 5, kRightText = 440;
constexpr float kBoxW = 199.5f, kBoxH = 30;
constexpr uint8_t kPlain = 0;

// The pushback state word: a pushback runs up to kPushRunningLast, can start at kPushReady.
constexpr size_t kPushState = kMgrPushback + 16;
constexpr int32_t kPushRunningLast = 2, kPushReady = 3;

// Picks the text for one of the row's three slots: slot 0 is the single centred line, slots 1 and
// 2 are the two lines of the notice, and null leaves a slot without text. The notice still counts
// as running at 0, so only a negative count brings back the plain label.
const char* random_label(const EfbUnit& u, int i) {
    const bool notice = u.random_done_count >= 0;
    if (i == 0) return notice ? nullptr : "RANDOM FAILURE";
    if (!notice) return nullptr;
    return i == 1 ? "RANDOM FAILURE" : "HAVE BEEN SET";
}
// Works as random_label does, on the clear counter and for the row of button 343.
const char* clear_label(const EfbUnit& u, int i) {
    const bool notice = u.clear_done_count >= 0;
    if (i == 0) return notice ? nullptr : "CLEAR ALL FAILURES";
    if (!notice) return nullptr;
    return i == 1 ? "ALL FAILURES" : "HAVE BEEN DELETED";
}

// SET reads DONE while its notice runs, and SET whenever it is disabled.
template <int32_t Id, int32_t EfbUnit::*Timer>
const char* set_label(const EfbUnit& u, int) {
    // The id and timer are template arguments because a row holds a plain function pointer taking
    // the unit and slot, with no room for more. A timer of 0 already reads SET here, unlike the
    // two notices above.
    return u.button_state[Id] == kStateUsable && u.*Timer >= 1 ? "DONE" : "SET";
}
// Named arrays are needed because a string literal cannot be a template argument.
constexpr const char kRouteWhat[] = "FlightPlan", kPanelWhat[] = "Panel Status";
template <int32_t EfbUnit::*Timer, const char* What>
const char* loaded_label(const EfbUnit& u, int) {
    return u.*Timer >= 1 ? "Successfully" : What;
}
const char* keyboard_label(const EfbUnit& u, int) { return u.keyboard_flag ? "HIDE" : "SHOW"; }

// The button state is tested before the block, so a disabled button reads UNAVAILABLE whatever the
// state word holds. After that 2 or less gives STOP NOW, 3 gives START NOW, and 4 or more gives
// UNAVAILABLE again.
const char* pushback_label(const EfbUnit& u, int) {
    constexpr int32_t kPushbackButton = 685;
    const uint8_t* image = efb_manager_image();
    if (u.button_state[kPushbackButton] != kStateUsable || !image) return "UNAVAILABLE";
    int32_t state;
    // The image is raw bytes, so the word is copied out rather than read through a cast pointer,
    // which would bring alignment and aliasing trouble.
    std::memcpy(&state, image + kPushState, sizeof state);
    if (state <= kPushRunningLast) return "STOP NOW";
    return state == kPushReady ? "START NOW" : "UNAVAILABLE";
}
// Condition carried by the pushback row alone; it holds while the unit's keyboard is not up.
bool keyboard_hidden(const EfbUnit& u) { return !u.keyboard_flag; }

// Rows are 70 apart and buttons 57 high, which leaves a gap of 13. Row 7, the last one used,
// starts at 533 and ends at 590.
constexpr float row_y(int32_t r) { return 43 + 70 * float(r); }
constexpr float text_y(int32_t r) { return row_y(r) + 29; }

// Builds a left column button with one to three lines, spread about the middle of its height. In
// row 5, y is 393 and three lines sit at 404, 422 and 440.
constexpr Row left(int32_t id, int32_t r, const char* a, const char* b = nullptr, const char* c = nullptr,
                   uint8_t looks = kPlain) {
    const float y = row_y(r);
    // The third line is tested first because a three-line label has a second line too, and the
    // test on b would drop the last one.
    if (c) return {id, kLeftX, y, kMenuW, kMenuH, 0, 0,
                   {{a, kLeftText, y + 11, kEfbLeft}, {b, kLeftText, y + 29, kEfbLeft}, {c, kLeftText, y + 47, kEfbLeft}},
                   looks, nullptr, nullptr};
    if (b) return {id, kLeftX, y, kMenuW, kMenuH, 0, 0,
                   {{a, kLeftText, y + 20, kEfbLeft}, {b, kLeftText, y + 39, kEfbLeft}}, looks, nullptr, nullptr};
    return {id, kLeftX, y, kMenuW, kMenuH, 0, 0, {{a, kLeftText, text_y(r), kEfbLeft}}, looks, nullptr, nullptr};
}
// Mirrors left for the right column, with one or two lines and also the hover value that left
// leaves at 0.
constexpr Row right(int32_t id, int32_t r, const char* a, const char* b = nullptr) {
    const float y = row_y(r);
    if (b) return {id, kRightX, y, kMenuW, kMenuH, kRightHover, 0,
                   {{a, kRightText, y + 20, kEfbRight}, {b, kRightText, y + 39, kEfbRight}}, kPlain, nullptr, nullptr};
    return {id, kRightX, y, kMenuW, kMenuH, kRightHover, 0, {{a, kRightText, text_y(r), kEfbRight}}, kPlain, nullptr,
            nullptr};
}
// Has no text of its own; the default size suits the paired boxes, whose right column runs from
// 235.5 to 435.
constexpr Row box(int32_t id, float x, float y, float w = kBoxW, float h = kBoxH) {
    return {id, x, y, w, h, 0, 0, {}, kLookHitBox, nullptr, nullptr};
}
// Sits at the bottom of the left column. Its text is null, so the words come from the label
// function each time.
constexpr Row set_button(int32_t id, const char* (*label)(const EfbUnit&, int)) {
    return {id, kLeftX, row_y(7), kMenuW, kMenuH, 0, 0, {{nullptr, kLeftText, text_y(7), kEfbLeft}}, kPlain, nullptr,
            label};
}
// Bottom of the right column, level with the SET button of the same page.
constexpr Row back_button(int32_t id, const char* label) { return right(id, 7, label); }
// The first line is fixed and the second is left null for the label function, which ignores the
// slot because only this one is open.
constexpr Row load_button(int32_t id, float y, const char* (*label)(const EfbUnit&, int)) {
    return {id, 325, y, 110, 43, 0, 0, {{"Load", 432, y + 13, kEfbRight}, {nullptr, 432, y + 32, kEfbRight}},
            kLookFont17, nullptr, label};
}

// Rows of different pages share places: 334, 341, 344 and 501 all lie at the top left. The
// button_state entries set by the page being drawn tell them apart, so an id here must match the
// one that page enables. Where set_label is used, the id is written twice and both must agree, or
// the label follows another button's state.
constexpr Row kRows[] = {
    // SYSTEM and APPLICATION PREFERENCES.
    left(309, 6, "ACKNOWLEDGE NEW", "FAULTS"),
    left(311, 7, "SIM MENU", nullptr, nullptr, kLookGreenLabel),
    right(310, 6, "APPLICATION", "PREFERENCES"),
    right(312, 7, "RESTART"),
    left(313, 7, "SAVE"),
    right(314, 7, "CANCEL"),
    box(315, 12, 78, 110), box(316, 235.5f, 40), box(317, 235.5f, 78), box(318, 12, 141), box(319, 12, 179),
    box(320, 235.5f, 141), box(321, 235.5f, 179), box(322, 12, 242), box(323, 12, 280), box(324, 235.5f, 242),
    box(325, 235.5f, 280), box(326, 12, 343), box(327, 12, 381), box(328, 235.5f, 343), box(329, 235.5f, 381),
    box(330, 12, 444), box(331, 12, 482), box(332, 235.5f, 444), box(333, 235.5f, 482),
    // SIM MENU, FAILURE MENU and the failure categories.
    left(334, 0, "FAILURES"),
    left(335, 1, "SAVE AND LOAD"),
    left(336, 2, "PANEL STYLE"),
    left(337, 3, "PUSHBACK"),
    left(338, 4, "GROUND SUPPORT"),
    left(339, 5, "REFUEL"),
    left(340, 6, "DOORS"),
    left(341, 0, "ADD/CLEAR FAILURE"),
    {342, kLeftX, row_y(1), kMenuW, kMenuH, 0, 0,
     {{nullptr, kLeftText, 142, kEfbLeft}, {nullptr, kLeftText, 133, kEfbLeft}, {nullptr, kLeftText, 152, kEfbLeft}},
     kPlain, nullptr, random_label},
    {343, kLeftX, row_y(2), kMenuW, kMenuH, 0, 0,
     {{nullptr, kLeftText, 212, kEfbLeft}, {nullptr, kLeftText, 203, kEfbLeft}, {nullptr, kLeftText, 222, kEfbLeft}},
     kPlain, nullptr, clear_label},
    left(344, 0, "AIR SYSTEMS"),
    left(345, 1, "ANTI-ICE, RAIN"),
    left(346, 2, "AUTOFLIGHT"),
    left(347, 3, "COMMUNICATIONS"),
    left(348, 4, "ELECTRICAL POWER"),
    left(349, 5, "ENGINES, APU"),
    left(350, 6, "FIRE PROTECTION"),
    left(351, 7, "FLIGHT CONTROLS"),
    {352, kRightX, row_y(0), kMenuW, kMenuH, kRightHover, 0,
     {{"FLIGHT INSTRUMENTS,", 445, 63, kEfbRight}, {"DISPLAYS", kRightText, 82, kEfbRight}}, kPlain, nullptr, nullptr},
    right(353, 1, "FLIGHT MANAGEMENT,", "NAVIGATION"),
    right(354, 2, "FUEL"),
    right(355, 3, "HYDRAULIC POWER"),
    right(356, 4, "LANDING GEAR"),
    right(357, 5, "WARNING SYSTEMS"),
    // SET FAILURE.
    box(470, 58.5f, 220, 135, 60),
    box(471, 253.5f, 220, 135, 60),
    {474, 2, 330, 77, 43, 0, 0, {{nullptr, kLeftText, 343, kEfbLeft}, {"KYBD", kLeftText, 362, kEfbLeft}}, kPlain,
     nullptr, keyboard_label},
    set_button(472, set_label<472, &EfbUnit::set_done_count>),
    back_button(473, "BACK"),
    // SAVE AND LOAD.
    box(475, 100, 40, 140), box(476, 273.5f, 40, 150), box(477, 100, 78, 140), box(478, 273.5f, 78, 150),
    box(482, 290, 195, 31), box(483, 290, 335, 31),
    load_button(489, 260, loaded_label<&EfbUnit::plan_load_count, kRouteWhat>),
    box(493, 290, 410, 31), box(494, 290, 550, 31),
    load_button(500, 470, loaded_label<&EfbUnit::panel_load_count, kPanelWhat>),
    // PANEL STYLE's groups.
    left(501, 0, "GENERAL"),
    left(502, 1, "AUTOPILOT"),
    left(503, 2, "PRIMARY FLIGHT", "DISPLAY (PFD)"),
    left(504, 3, "NAVIGATION DISPLAY", "(ND)"),
    left(505, 4, "MULTI-FUNCTION", "DISPLAY (MFD)"),
    left(506, 5, "GROUND PROXIMITY", "WARNING SYSTEM", "(GPWS)"),
    left(507, 6, "RUNWAY AWARENESS", "AND ADVISORY", "SYSTEM (RAAS)"),
    left(508, 7, "CONTROL DISPLAY", "UNIT (CDU)"),
    right(509, 0, "OTHER SYSTEM"),
    right(510, 1, "MISCELLANEOUS"),
    // The group pages, PUSHBACK, GROUND SUPPORT and REFUEL.
    set_button(686, set_label<686, &EfbUnit::options_send_count>),
    back_button(687, "BACK"),
    {685, 163.5f, 421, 120, 40, 0, 0, {{nullptr, 223.5f, 441, kEfbCentre}}, kPlain, nullptr, pushback_label,
     keyboard_hidden},
    set_button(747, set_label<747, &EfbUnit::ground_done_count>),
    back_button(748, "BACK"),
    set_button(754, set_label<754, &EfbUnit::refuel_done_count>),
    back_button(755, "CANCEL"),
};

}  // namespace

// The header's extern declaration must come before this, since a const at namespace scope would
// otherwise be local to the file.
const EfbButtonTable kEfbSimMenuButtons{kRows};
