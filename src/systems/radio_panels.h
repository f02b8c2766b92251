// The NAV, ADF and transponder control panels' windows, the transponders' and the TCAS computer's states,
// and the TCAS self-test.
#pragma once
#include <cstdint>

// Glyph cells: 0..9 digits, 10 blank; the panels' own test patterns above.
constexpr uint8_t kPanelBlank = 10;

// One NAV panel window. Type cell: 0 GLS, 1 ILS, 2 VOR, 3 entry in progress, 4 lamp test, 5 blank; digit
// cells also 11 for a digit not yet typed, 12 and 13 test segment patterns.
struct NavPanelDisplay {
    uint8_t type;
    uint8_t digits[5];
    uint8_t point;
    uint8_t test_cell;
    uint8_t test_flag;
};
extern NavPanelDisplay g_nav_panel_display[2][2];   // [side][0 active, 1 standby]

// One ADF window: digit cells also 8, 11 and 12 in the test.
struct AdfPanelDisplay {
    uint8_t digits[5];
    uint8_t ant;
    uint8_t adf;
    uint8_t test_segments[3];
    uint8_t shown;
};
extern AdfPanelDisplay g_adf_panel_display[2];

// The transponder code window; state 0 ATC 1 shown, 1 ATC 2 shown, 2 lamp test, 3 blank.
struct XpdrDisplay {
    uint8_t digits[4];
    uint8_t state;
};
extern XpdrDisplay g_xpdr_display;

extern uint8_t g_xpdr_failed[2];
extern uint8_t g_tcas_failed;
enum class TcasMode : uint8_t { kStandby = 0, kTaOnly = 1, kTaRa = 2 };
extern TcasMode g_tcas_mode;
extern uint8_t g_xpdr_fail_lamp;     // 0 dark, 1 dim, 2 bright
extern uint8_t g_xpdr_fail_shown;    // the selected transponder shows FAIL

void nav_panel_display_step();
void adf_panel_display_step();
void transponder_tcas_step();
