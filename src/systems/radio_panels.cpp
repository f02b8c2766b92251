/*
 * Rebuilds the NAV, ADF and transponder windows from simulator tokens, stored standby texts and
 * half-typed entries. Each of the three steps runs the panel's own step before drawing, so the
 * window shows its result in the same update. Lamp test and lost power take precedence over normal
 * content. In the transponder step the power and failure records come first, because the TCAS
 * state, the fail lamp and the standby byte written over IPC are derived from them.
 */
#include "systems/radio_panels.h"
#include "base/load_values.h"

#include <cstdio>
#include <cstring>

#include "base/numeric.h"
#include "systems/power_gate.h"
#include "controls/panel_switches.h"
#include "controls/radios/adf_panel_records.h"
#include "controls/panel_steps.h"
#include "controls/radios/nav_panel_records.h"
#include "controls/radios/nav_panel_standby_records.h"
#include "systems/nav_frequencies.h"
#include "controls/radios/transponder_panel_records.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "platform/ipc.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sim/token_ids.h"
#include "sound/sound_play.h"
#include "systems/failures.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"
#include "systems/lights.h"
#include "systems/radio_panel_power.h"

uint8_t g_nav_panel_unpowered[2];
uint8_t g_xpdr_powered[2];
// Copied from g_xpdr_failed for the selected transponder on each transponder step.
uint8_t g_xpdr_inoperative;
uint8_t g_tcas_powered;

NavPanelDisplay g_nav_panel_display[2][2];
AdfPanelDisplay g_adf_panel_display[2];
XpdrDisplay g_xpdr_display;
uint8_t g_xpdr_failed[2];
uint8_t g_tcas_failed;
TcasMode g_tcas_mode;
uint8_t g_xpdr_fail_lamp;
uint8_t g_xpdr_fail_shown;

namespace {

constexpr uint32_t kXpdrStandbyOffset = 0x7B91;

// Position 0 of the switch is the test; position 1 gives the fail lamp its bright level further
// down.
bool lamp_test() { return Lights_Test_Status == 0; }

// A BCD nibble as a digit cell; a nibble above 9 (a bad token) shows blank.
uint8_t nibble_cell(uint32_t v, int shift) {
    // The shift binds tighter than the mask: 0x0950 with shift 8 gives 9.
    const uint32_t d = v >> shift & 15u;
    return d > 9 ? kPanelBlank : static_cast<uint8_t>(d);
}

// Saturating first avoids converting an out-of-range floating value to an integer, which C++
// leaves undefined.
uint32_t token_bcd(int32_t token) { return static_cast<uint32_t>(saturate_to_i32(tok(token))); }

uint8_t text_cell(char c) { return c >= '0' && c <= '9' ? static_cast<uint8_t>(c - '0') : kPanelBlank; }

// Returned by reference, so callers can correct the stored type as well as read it.
uint8_t& active_type(int side) { return side == 0 ? NAV_1_Actice_Freq_Type : NAV_2_Actice_Freq_Type; }
uint32_t active_bcd(int side) { return token_bcd(side == 0 ? kTokNav1Frequency : kTokNav2Frequency); }

// Only the text that matches the standby's type is filled. BCD leaves out the leading 1 and the
// point, so 0x1030 becomes "110.30".
void set_types_at_start(int side) {
    active_type(side) = bcd_is_ils(active_bcd(side)) ? kNavIls : kNavVor;
    const uint32_t standby = token_bcd(side == 0 ? kTokNav1Standby : kTokNav2Standby);
    const bool ils = bcd_is_ils(standby);
    NAV_Standby_Freq_Type[side] = ils ? kNavIls : kNavVor;
    char* text = ils ? NAV_Standby_Freq_ILS[side] : NAV_Standby_Freq_VOR[side];
    char buf[24];
    std::snprintf(buf, sizeof buf, "1%u%u.%u%u", standby >> 12 & 15, standby >> 8 & 15, standby >> 4 & 15, standby & 15);
    // A nibble above 9 prints as two characters and can make the text longer than six; the
    // precision cuts it back, and the bound of 8 leaves room for the terminator.
    std::snprintf(text, 8, "%.6s", buf);
}

// Zeroing alone would mean type GLS and five digits 0, so the type and cells then get their blank
// codes.
void blank(NavPanelDisplay& d) {
    d = NavPanelDisplay{};
    d.type = 5;
    for (uint8_t& c : d.digits) c = kPanelBlank;
}

// Five cells from the characters of a frequency text "1dd.dd" (1-3 and 5-6) or a channel "ddddd"; a character
// not yet typed shows a dash.
void text_digits(NavPanelDisplay& d, const char* text, bool frequency, bool entry) {
    // Character 3 is the decimal point, which has its own flag: "110.30" gives the cells 1, 1, 0,
    // 3, 0.
    static constexpr int kFreqPlaces[5] = {0, 1, 2, 4, 5};
    const size_t n = strnlen(text, 7);
    for (int i = 0; i < 5; ++i) {
        const size_t at = frequency ? static_cast<size_t>(kFreqPlaces[i]) : static_cast<size_t>(i);
        // Only an entry marks missing characters with a dash; a stored text that is too short
        // leaves its cells blank.
        d.digits[i] = at < n ? text_cell(text[at]) : (entry ? 11 : kPanelBlank);
    }
    d.point = frequency ? 1 : 0;
}

void gls_digits(NavPanelDisplay& d, int32_t channel) {
    char text[16];
    // Zero padding keeps the channel aligned to the five cells: 123 shows as 0, 0, 1, 2, 3.
    std::snprintf(text, sizeof text, "%05d", channel);
    text_digits(d, text, false, false);
}

void nav_window(int side) {
    NavPanelDisplay& active = g_nav_panel_display[side][0];
    NavPanelDisplay& standby = g_nav_panel_display[side][1];
    // Both windows are blanked first, so the early returns for lost power and for the dark part of
    // the lamp test leave nothing stale.
    blank(active);
    blank(standby);
    if (g_nav_panel_unpowered[side]) return;
    if (lamp_test()) {
        // The test flashes: out of every 50 timer counts, 0 to 29 are lit and 30 to 49 dark.
        if (g_lights_test_timer % 50 >= 30) return;
        for (NavPanelDisplay* d : {&active, &standby}) {
            static constexpr uint8_t kTest[5] = {8, 12, 13, 12, 13};
            d->type = 4;
            d->test_cell = 8;
            d->test_flag = 1;
            std::memcpy(d->digits, kTest, sizeof kTest);
            d->point = 1;
        }
        return;
    }
    active.type = active_type(side);
    if (active.type == kNavGls) {
        gls_digits(active, side == 0 ? NAV_1_Actice_ID_GLS : NAV_2_Actice_ID_GLS);
    } else {
        const uint32_t bcd = active_bcd(side);
        active.digits[0] = 1;
        // The token has no leading 1, so that cell is fixed above and the shifts 12, 8, 4 and 0
        // fill the rest.
        for (int i = 0; i < 4; ++i) active.digits[1 + i] = nibble_cell(bcd, 12 - 4 * i);
        active.point = 1;
    }
    const char* entry = g_nav_entry[side];
    const int32_t type = NAV_Standby_Freq_Type[side];
    // An entry in progress hides the stored standby and its type, whichever kind is being typed.
    standby.type = entry[0] ? 3 : static_cast<uint8_t>(type);
    if (entry[0]) {
        // A channel entry is typed as five digits, a frequency with its point after the third.
        text_digits(standby, entry, type != kNavGls, true);
    } else if (type == kNavGls) {
        text_digits(standby, NAV_Standby_ID_GLS[side], false, false);
    } else {
        text_digits(standby, type == kNavIls ? NAV_Standby_Freq_ILS[side] : NAV_Standby_Freq_VOR[side], true, false);
    }
}

void adf_window(int w) {
    AdfPanelDisplay& d = g_adf_panel_display[w];
    d = AdfPanelDisplay{};
    for (uint8_t& c : d.digits) c = kPanelBlank;
    // One powered receiver is enough for both windows; this blanks them only when both lack power.
    if (!g_adf_powered[0] && !g_adf_powered[1]) return;
    if (lamp_test()) {
        const int32_t t = g_lights_test_timer % 50;
        // The two windows flash slightly out of step, window 0 on counts 3 to 31 and window 1 on 0
        // to 29.
        const bool lit = w == 0 ? (t >= 3 && t <= 31) : t <= 29;
        if (!lit) return;
        static constexpr uint8_t kTest[5] = {8, 11, 12, 11, 8};
        std::memcpy(d.digits, kTest, sizeof kTest);
        d.test_segments[0] = d.test_segments[1] = d.test_segments[2] = 1;
        d.ant = d.adf = d.shown = 1;
        return;
    }
    const uint8_t mode = ADF_Mode_Switch_Status[w];
    // Mode 2 leaves the window blank, with shown still 0.
    if (mode == 2) return;
    if (w == 0) {
        // The frequency is split over two tokens, the extended one holding the first and last
        // digits: units 0x0350 with extended 0x0105 shows 1, 3, 5, 0, 5.
        const uint32_t units = token_bcd(kTokAdf1Frequency), extended = token_bcd(kTokAdf1ExtendedFrequency);
        d.digits[0] = nibble_cell(extended, 8);
        d.digits[1] = nibble_cell(units, 8);
        d.digits[2] = nibble_cell(units, 4);
        d.digits[3] = nibble_cell(units, 0);
        d.digits[4] = nibble_cell(extended, 0);
    } else {
        for (int i = 0; i < 5; ++i) d.digits[i] = nibble_cell(g_adf_freq_digits[1][i], 0);
    }
    d.ant = mode == 0;
    d.adf = mode == 1;
    d.shown = 1;
}

// Attitude mode counts as usable here; the TCAS self-test asks more of it.
bool irs_aligned(int irs) {
    return g_irs_state[irs] == IrsState::kNavigating || g_irs_state[irs] == IrsState::kAttitude;
}

void code_window(int selected) {
    XpdrDisplay& d = g_xpdr_display;
    if (lamp_test()) {
        if (!g_xpdr_powered[selected]) return;   // the cells keep what they showed
        for (uint8_t& c : d.digits) c = 8;
        d.state = 2;
        return;
    }
    if (!g_xpdr_powered[selected]) {
        for (uint8_t& c : d.digits) c = kPanelBlank;
        d.state = 3;
        return;
    }
    const size_t n = strnlen(g_xpdr_entry, sizeof g_xpdr_entry - 1);
    if (n == 0) {
        const uint32_t code = token_bcd(kTokTransponderCode);
        for (int i = 0; i < 4; ++i) d.digits[i] = nibble_cell(code, 12 - 4 * i);
    } else {
        // The first typed character replaces the whole code: an entry "12" shows 1, 2 and two
        // blanks, without the dashes of a NAV entry.
        for (size_t i = 0; i < 4; ++i) d.digits[i] = i < n ? text_cell(g_xpdr_entry[i]) : kPanelBlank;
    }
    d.state = static_cast<uint8_t>(selected);
}

}  // namespace

void nav_panel_display_step() {
    // Nothing is drawn before frame 5, when the types and standby texts are seeded from the
    // tokens, ahead of the first panel step. The seeding depends on this step being called in
    // exactly that frame.
    if (g_frame_count < 5) return;
    if (g_frame_count == 5)
        for (int side = 0; side < 2; ++side) set_types_at_start(side);
    nav_panel_step();
    const bool nav_failed = tok(kTokNavFailure) != 0.0;
    g_nav_panel_unpowered[0] = nav_failed || !elec_powered(kBrkNavPanel1, kBusAcStandby);
    g_nav_panel_unpowered[1] = nav_failed || !elec_powered(kBrkNavPanel2, kBusXfer2);
    for (int side = 0; side < 2; ++side) {
        // A half-typed entry is dropped with the panel's power, so it does not come back when
        // power returns.
        if (g_nav_panel_unpowered[side]) nav_entry_clear(side);
        uint8_t& type = active_type(side);
        const bool ils = bcd_is_ils(active_bcd(side));
        // The active frequency token can cross between the ILS and VOR ranges, and the type
        // follows it. A GLS type is left alone, since it does not come from this frequency.
        if (type == kNavIls && !ils) type = kNavVor;
        else if (type == kNavVor && ils) type = kNavIls;
        nav_window(side);
    }
}

void adf_panel_display_step() {
    adf_panel_step();
    for (int w = 0; w < 2; ++w) adf_window(w);
}

void transponder_tcas_step() {
    if (g_frame_count == 10) transponder_startup_mode();
    g_xpdr_powered[0] = elec_powered(kBrkXpdr1, kBusAcStandby);
    g_xpdr_powered[1] = elec_powered(kBrkXpdr2, kBusXfer2Section867);
    const bool sim_failed = tok(kTokTransponderFailure) != 0.0;
    // Each transponder depends on the IRS of its own number, so losing one reference fails one
    // side; the simulator's failure token fails both.
    for (int x = 0; x < 2; ++x) g_xpdr_failed[x] = sim_failed || !g_xpdr_powered[x] || !irs_aligned(x);
    // Reduced to 0 or 1 because it indexes arrays of two.
    const int selected = Transponder_Selector_Status ? 1 : 0;
    g_xpdr_inoperative = g_xpdr_failed[selected];

    g_tcas_powered = elec_powered(kBrkTcas, kBusXfer1);
    // One ready DEU is enough, but both radio altimeters must be valid. The transponder counted is
    // the selected one, so changing the selector can change this result.
    g_tcas_failed = !(g_tcas_powered && (g_deu_ready[0] || g_deu_ready[1]) && g_radio_altimeter_valid[0] &&
                      g_radio_altimeter_valid[1] && g_irs_power[0] == 3 && !g_xpdr_failed[selected] && !g_fail_tcas);

    xpdr_test_timers_step();
    transponder_panel_step();

    // The verdict is taken from the state at the moment the timer step returns true, not from the
    // state when the test began.
    if (tcas_test_timer_step()) {
        // Only the first IRS counts, and in attitude mode it also needs a timer above 0 and a
        // heading other than -1.0.
        const bool irs_ok =
            g_irs_state[0] == IrsState::kNavigating ||
            (g_irs_state[0] == IrsState::kAttitude && g_irs_att_timer[0] > 0 && g_irs_att_heading != -1.0);
        sound_play(g_ipc_open && !g_tcas_failed && irs_ok ? "TCAStestOK" : "TCAStestFail", 1);
    }

    // Every mode other than 2 and 3 puts the TCAS in standby, while further down only mode 0 puts
    // a working transponder in standby.
    g_tcas_mode = Transponder_Mode_Switch_Status == 2   ? TcasMode::kTaOnly
                  : Transponder_Mode_Switch_Status == 3 ? TcasMode::kTaRa
                                                        : TcasMode::kStandby;

    g_xpdr_fail_lamp = 0;
    g_xpdr_fail_shown = 0;
    if (g_xpdr_powered[0] || g_xpdr_powered[1]) {
        // A test timer above 558 shows FAIL even on a working transponder.
        g_xpdr_fail_shown = g_xpdr_test_timer[selected] > 558 || g_xpdr_failed[selected];
        // The lamp test changes the lamp alone; g_xpdr_fail_shown keeps its computed value.
        if (lamp_test()) g_xpdr_fail_lamp = 2;
        else if (g_xpdr_fail_shown) g_xpdr_fail_lamp = Lights_Test_Status == 1 ? 2 : 1;
    }

    if (g_ipc_open) {
        const uint8_t standby = g_xpdr_failed[selected] || Transponder_Mode_Switch_Status == 0;
        plat::ipc::write(kXpdrStandbyOffset, 1, &standby);
        plat::ipc::process();
    }
    code_window(selected);
}

LOAD_VALUES(g_adf_panel_display, g_nav_panel_display, g_nav_panel_unpowered, g_tcas_failed, g_tcas_mode, g_tcas_powered,
            g_xpdr_display, g_xpdr_fail_lamp, g_xpdr_fail_shown, g_xpdr_failed, g_xpdr_inoperative, g_xpdr_powered)
