/*
 * Draws the buttons that name the simulated failures and writes each drawn name into the failure
 * manager's record. One slot number ties it together: it picks the name in the table and the entry
 * in the manager's image, where the armed flag and countdown are read. efb_draw_failure_names
 * handles one button per call and checks the unit, button and slot before the helpers index with
 * them. Drawing therefore has a side effect outside the screen: the name is published whenever its
 * button is drawn and the manager's view is present.
 */
#include "efb/apps/simmenu/efb_failure_names.h"

#include <cstring>

#include "efb/apps/common/efb_word_wrap.h"
#include "efb/apps/simmenu/efb_sim_menu_tools.h"
#include "efb/efb_buttons.h"
#include "efb/efb_units.h"
#include "links/shared_block_records.h"

namespace gfx = plat::gfx;

namespace {

// The position is the slot number, so inserting or moving a name shifts the ones after it onto
// other failures' entries. The array's size rejects too many names at compile time, but too few
// would leave null pointers for the code below to read.
constexpr const char* kNames[kEfbFailureSlots] = {
    // AIR SYSTEMS
    "Supply Equipment Cooling Fail", "Exhaust Equipment Cooling Fail", "Pressurization Auto Fail Channel 1",
    "No.1 Pack Trip", "No.2 Pack Trip", "Control Cabin Zone Duct Overheat (Failed Sensor)",
    "Forward Passenger Zone Duct Overheat (Failed Sensor)", "Aft Passenger Zone Duct Overheat (Failed Sensor)",
    "No.1 Bleed Trip", "No.2 Bleed Trip", "Left Wing Body Overheat", "Right Wing Body Overheat",
    "Isolation Valve Stuck - Closed Position", "Isolation Valve Stuck - Open Position",
    // ANTI-ICE, RAIN
    "Window (Left Side) Overheat Fail", "Window (Right Side) Overheat Fail", "Window (Left Forward) Overheat Fail",
    "Window (Right Forward) Overheat Fail", "Engine 1 Cowl SOV Stuck Closed", "Engine 2 Cowl SOV Stuck Closed",
    "Left Wing Anti-ice SOV Stuck - Closed", "Right Wing Anti-ice SOV Stuck - Closed",
    "Captain's Pitot Heat Controller Fail",
    // AUTOFLIGHT
    "Autopilot FCC No.1 Fail", "Autopilot FCC No.2 Fail", "Autothrottle Fail",
    // COMMUNICATIONS
    "VHF 1 Transceiver Fail", "VHF 2 Transceiver Fail", "VHF 3 Transceiver Fail", "HF 1 Transceiver Fail",
    "HF 2 Transceiver Fail", "Radio Tuning Panel 1 Fail", "Radio Tuning Panel 2 Fail", "Radio Tuning Panel 3 Fail",
    // ELECTRICAL POWER
    "No.1 Generator Fail", "No.2 Generator Fail", "APU Generator Fail", "No.1 Bus Tie Breaker Fail",
    "No.2 Bus Tie Breaker Fail", "TR 1 Fail", "TR 2 Fail", "TR 3 Fail", "Drive 1 Fail", "Drive 2 Fail",
    "Static Inverter Fail",
    // ENGINES, APU
    "APU Fault", "No.1 Engine Low Oil Pressure", "No.2 Engine Low Oil Pressure", "No.1 Engine Reverser Unlocked",
    "No.2 Engine Reverser Unlocked", "No.1 Engine Oil Filter Clogged", "No.2 Engine Oil Filter Clogged",
    "No.1 Engine Flame Out", "No.2 Engine Flame Out", "No.1 Engine High Vibration", "No.2 Engine High Vibration",
    "No.1 Engine Start Valve Stuck - Open", "No.2 Engine Start Valve Stuck - Open", "No.1 Engine EEC Alt",
    "No.2 Engine EEC Alt",
    // FIRE PROTECTION
    "No.1 Engine Fire", "No.2 Engine Fire", "APU Fire", "Cargo FWD Fire", "Cargo AFT Fire",
    // FLIGHT CONTROLS
    "Auto Speedbrake Module Fail", "Yaw Damper Comp. Fail",
    // FLIGHT INSTRUMENTS, DISPLAYS
    "No.1 DPC Fail", "No.2 DPC Fail", "Captain's Outboard Display Fail", "First Officer's Outboard Display Fail",
    "Captain's Inboard Display Fail", "First Officer's Inboard Display Fail", "Captain's EFIS Control Panel",
    "First Officers's EFIS Control PanelT", "ISFD Fail", "HUD Fail",
    // FLIGHT MANAGEMENT, NAVIGATION
    "No.1 IRS Fail", "No.2 IRS Fail", "No.1 VOR Fail", "No.2 VOR Fail", "Left FMC Fail", "Right FMC Fail",
    "ILS 1 Receiver Fail", "ILS 2 Receiver Fail", "GPS 1 Fail", "GPS 2 Fail", "ADF 1 Fail", "ADF 2 Fail",
    // FUEL
    "Engine 1 Fuel Valve Stuck - Open Position", "Engine 2 Fuel Valve Stuck - Open Position",
    "Cross Feed Valve Stuck - Open Position", "Fuel Pump Fail CTR-L", "Fuel Pump Fail CTR-R",
    "Fuel Pump Fail FWD-1", "Fuel Pump Fail FWD-2", "Fuel Pump Fail AFT-1", "Fuel Pump Fail AFT-2",
    // HYDRAULIC POWER
    "Hydraulic Pump Fail Engine 1", "Hydraulic Pump Fail Engine 2", "Hydraulic Pump Fail Electric 1",
    "Hydraulic Pump Fail Electric 2", "EMDP 1 Overheat", "EMDP 2 Overheat", "System A Hydraulic Low Quantity",
    "System B Hydraulic Low Quantity", "Standby Hydraulic Low Quantity", "Standby Hydraulic Pump Fail",
    // LANDING GEAR
    "Auto-Brake Unit Fail", "PSEU Fault",
    // WARNING SYSTEMS
    "TCAS Fail", "GPWS Fail",
};

constexpr int32_t kWrapWidth = 18;
// Rows are 70 apart and boxes 57 high, which leaves 13 between them; row 2 starts at y = 183.
constexpr float kLeftX = 2, kRightX = 275, kTop = 43, kRowStep = 70, kWidth = 170, kHeight = 57;
// The right column's text is aligned to x = 440, 5 inside its box's right edge at 445. kLineStep
// is half the distance between two lines of text.
constexpr float kLeftText = 5, kRightText = 440, kMiddle = 29, kLineStep = 9;
constexpr int32_t kLinesDrawn = 3;

// A slot shows as lit when it is armed or its countdown is still running. With no image, nothing
// is lit. The slot is not checked here, so the caller must have done it.
bool lit(const uint8_t* image, int32_t slot) {
    if (!image) return false;
    const uint8_t* e = image + kEfbFailureEntries + kEfbFailureStride * size_t(slot);
    int32_t countdown;
    // Copied out byte by byte, since the entry's offset need not be aligned for an int32_t.
    std::memcpy(&countdown, e + kEfbFailureCountdown, sizeof countdown);
    return e[kEfbFailureArmed] != 0 || countdown > 0;
}

void publish_name(int32_t slot) {
    if (!g_manager_view) return;
    char field[kEfbFailureNameSize] = {};
    // The field starts zeroed and the copy stops one short of its size, so a long name is cut but
    // still terminated, and the bytes after a short one are zero.
    std::strncpy(field, kNames[slot], kEfbFailureNameSize - 1);
    const size_t at = kEfbFailureEntries + kEfbFailureStride * size_t(slot);
    // The local image and the view get the same bytes, so the two agree on the name.
    std::memcpy(g_manager_image + at, field, sizeof field);
    std::memcpy(g_manager_view + at, field, sizeof field);
}

}  // namespace

// An unknown slot gives an empty string, never null.
const char* efb_failure_name(int32_t slot) { return slot >= 0 && slot < kEfbFailureSlots ? kNames[slot] : ""; }

void efb_draw_failure_names(gfx::Graphics g, int32_t unit, int32_t id, int32_t slot, int32_t row,
                            int32_t right_column) {
    if (unit < 0 || unit >= kEfbUnitCount || id < 0 || id >= kEfbButtonCount) return;
    EfbUnit& u = g_efb_units[unit];
    // A button in any other state is neither drawn nor tested for the pointer.
    if (u.button_state[id] != kStateUsable) return;
    const EfbSimMenuTools tools(g, u);
    const EfbDrawTools& t = tools.t;
    const float x0 = right_column ? kRightX : kLeftX;
    const float y0 = kTop + kRowStep * float(row);
    // A slot outside the table still gets its grey box and hover outline, but no text, and nothing
    // is published for it.
    const bool named = slot >= 0 && slot < kEfbFailureSlots;
    const bool flashing = u.pressed_button == id && u.press_count[id] > 0;
    // named has to be tested before lit, which would otherwise read outside the entries.
    const bool dark = flashing || (named && lit(efb_manager_image(), slot));
    gfx::fill_rectangle(g, dark ? t.dark_green : t.grey, x0, y0, kWidth, kHeight);
    if (named) {
        publish_name(slot);
        char lines[kEfbWrapLines][kEfbWrapSlot];
        const int32_t n = efb_word_wrap(kNames[slot], lines, kWrapWidth);
        const int32_t shown = n < kLinesDrawn ? n : kLinesDrawn;
        const float cy = y0 + kMiddle;
        // Centres the block of lines on cy. In row 0, cy is 72: one line sits at 72, two at 63 and
        // 81, three at 54, 72 and 90. Lines past the third are dropped.
        const float first = shown == 1 ? cy : shown == 2 ? cy - kLineStep : cy - 2 * kLineStep;
        const float x = right_column ? kRightText : kLeftText;
        for (int32_t i = 0; i < shown; ++i)
            efb_text(t, lines[i], t.font18, x, first + 2 * kLineStep * float(i), right_column ? kEfbRight : kEfbLeft,
                     t.white);
    }
    // The edges count as inside. The outline comes last, or the fill would cover it.
    if (u.pointer_x >= x0 && u.pointer_x <= x0 + kWidth && u.pointer_y >= y0 && u.pointer_y <= y0 + kHeight) {
        u.hot_button_draw = id;
        gfx::draw_rectangle(g, t.white_pen, x0, y0, kWidth, kHeight);
    }
}
