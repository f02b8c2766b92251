/*
 * Turns the solved electrical network into meter digits and a 26-character display. On each update
 * the AC and DC readings for the selected positions are split into digits first; then the page
 * step moves its state, stores the present faults and writes either those digits or a maintenance
 * page. The page runs only while elec_maint_test_position holds, and the button code and the
 * countdowns here move the same state. The fault list is owned here: store_faults allocates its
 * nodes and discard_faults frees them.
 */
#include "systems/elec_metering_step.h"
#include "base/load_values.h"
#include "base/frame_rate.h"
#include "systems/elec_metering.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "animation/animation.h"
#include "systems/elec_maint_test.h"
#include "controls/electrical/electrical_panel.h"
#include "sim/sim_mirror.h"
#include "platform/win.h"
#include "systems/electrical.h"
#include "systems/failures.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "systems/power_gate.h"
#include "systems/apu.h"

char (&g_elec_maint_text)[27] = g_elec_display;

namespace {

constexpr int kLine = 13;
constexpr int kAcBlank = -1;
// -1 would not do here as it does for AC: battery amps go negative on discharge, to -401 at an APU
// start.
constexpr int kDcBlank = -1000;

bool engine_running(int i) { return tok(i == 0 ? kTokEngine1Running : kTokEngine2Running) != 0.0; }

// --- AC meter ---------------------------------------------------------------------------------------------

struct AcReading {
    int f, v, a;
};

// A failed generator reads 150 to 174, drawn anew on each call, so the digits wander from update
// to update.
int failed_frequency(bool failed) { return failed ? 150 + plat::crt_rand() % 25 : 400; }

// Load current from the simulator's electrical load: 74 + 0.6 x, rounded half up, x within 0..10.
int load_amps(double load) {
    double x = std::clamp(load, 0.0, 10.0);
    // A load of 4 gives 76.4 + 0.5, floored to 76; a load of 5 gives 77.5, floored to 77; the
    // result stays within 74 to 80.
    return static_cast<int>(std::floor(74.0 + 6.0 * x / 10.0 + 0.5));
}

// An unavailable source blanks only the frequency, while volts and amps read 0; a generator that
// runs but is off the bus shows its volts and 0 amps.
AcReading generator_reading(bool available, bool failed, bool online, double load) {
    if (!available) return {kAcBlank, 0, 0};
    return {failed_frequency(failed), 115, online ? load_amps(load) : 0};
}

AcReading ac_reading(int selector) {
    const AcReading bus_source = {400, 115, kAcBlank};
    const AcReading none = {0, 0, 0};
    switch (selector) {
    case 0: return elec_powered(kBrkAcStandbyMeter, kBusAcStandbyB) ? bus_source : none;
    case 1: return g_circuit_breakers[kBrkEpcGroundPower] && g_exterior_items[0].in_place ? bus_source : none;
    case 2:
        return generator_reading(g_circuit_breakers[kBrkGen1Meter] && g_drive_connected[0] && engine_running(0), g_fail_gen_1,
                                 g_gen_online[0], tok(kTokElecLoad1));
    case 3:
        return generator_reading(g_circuit_breakers[kBrkApuGenMeter] && g_apu_state == ApuState::kRunning, g_fail_apu_gen, g_apu_gen_online,
                                 tok(kTokElecLoad2) + tok(kTokElecLoad1));
    case 4:
        return generator_reading(g_circuit_breakers[kBrkGen2Meter] && g_drive_connected[1] && engine_running(1), g_fail_gen_2,
                                 g_gen_online[1], tok(kTokElecLoad2));
    case 5:
        return g_dc_control_power && elec_powered(kBrkInverterMeter, kBusHotBattery) && g_inverter_enable &&
                       !g_inverter_fault
                   ? bus_source
                   : none;
    default: return none;
    }
}

// Drops leading zeros but keeps a zero tens digit after a hundred: 105 gives 1, 0, 5, while 74
// gives blank, 7, 4 and 0 gives blank, blank, 0.
void ac_digits(int value, int32_t* d) {
    if (value == kAcBlank) {
        d[0] = d[1] = d[2] = kDigitBlank;
        return;
    }
    int rest = value % 100;
    d[0] = value >= 100 ? value / 100 : kDigitBlank;
    d[1] = rest > 9 ? rest / 10 : 0;
    d[2] = value % 10;
    if (d[0] == kDigitBlank && d[1] == 0) d[1] = kDigitBlank;
}

void ac_meter() {
    // At TEST the digits keep their last values, and put_meters leaves them off the display.
    if (AC_Meters_Selector_Status == kAcMetersTest) return;
    AcReading r = ac_reading(AC_Meters_Selector_Status);
    int s = AC_Meters_Selector_Status;
    // These positions report a dead supply as 0 Hz and 0 V, so the frequency is blanked here;
    // generator_reading has already done it for the others.
    if ((s == 0 || s == 1 || s == 5) && r.v < 12) r.f = kAcBlank;
    ac_digits(r.f, g_ac_freq_digit);
    ac_digits(r.a, g_ac_amps_digit);
    ac_digits(r.v, g_ac_volts_digit);
}

// --- DC meter ---------------------------------------------------------------------------------------------

struct DcReading {
    int v, a;
};

int rounded(double v) { return static_cast<int>(std::lround(std::clamp(v, -1e6, 1e6))); }

// Takes the mean of the two loads and drops the fraction: loads 8 and 4 with base 20 and slope 5
// give 20 + 5 * 6 / 20 = 21.5, shown as 21.
int tr_amps(int base, int slope) {
    double load = (tok(kTokElecLoad2) + tok(kTokElecLoad1)) / 2.0;
    return static_cast<int>(std::clamp(base + slope * load / 20.0, -1e6, 1e6));
}

DcReading dc_reading(int selector) {
    bool tr1 = g_tr_output[0], tr2 = g_tr_output[1], tr3 = g_tr_output[2], tie = g_dc_bus_tie;
    switch (selector) {
    case 0: return {elec_powered(kBrkDcStandbyMeter, kBusDcStandbySection882) ? 24 : 0, kDcBlank};
    case 1: return {elec_powered(kBrkBatteryMeter, kBusBatterySection885) ? rounded(g_bat_volts[0]) : 0, kDcBlank};
    case 2:
        if (!elec_powered(kBrkHotBatteryMeter, kBusSwitchedHotBattery)) return {0, 0};
        return {rounded(g_bat_volts[0]), rounded(g_bat_amps_filtered[0])};
    case 3: return {rounded(g_bat_volts[1]), rounded(g_bat_amps_filtered[1])};
    case 4:
        if (!elec_powered(kBrkTr1Meter, kBusDc1Section763)) return {0, 0};
        if (tr1) return {28, tr_amps(20, 5)};
        return {tie && (!tr2 || !tr3) ? 27 : 0, 0};
    case 5:
        if (!elec_powered(kBrkTr2Meter, kBusDc2Section797)) return {0, 0};
        if (tr2) return {28, tr_amps(20, 5)};
        return {(tie && !tr1) || !tr3 ? 27 : 0, 0};
    case 6: return tr3 ? DcReading{28, tr_amps(10, 3)} : DcReading{0, 0};
    default: return {0, 0};
    }
}

// Writes the minus sign just left of the first digit: -401 gives minus, 4, 0, 1, while -12 gives
// blank, minus, 1, 2 and 7 gives three blanks and 7.
void dc_meter() {
    if (DC_Meters_Selector_Status == kDcMetersTest) return;
    DcReading r = dc_reading(DC_Meters_Selector_Status);
    g_dc_volts_digit[0] = r.v >= 10 ? r.v / 10 : kDigitBlank;
    g_dc_volts_digit[1] = r.v % 10;
    int32_t* d = g_dc_amps_digit;
    if (r.a == kDcBlank) {
        d[0] = d[1] = d[2] = d[3] = kDigitBlank;
        return;
    }
    int m = std::abs(r.a);
    int32_t sign = r.a < 0 ? kDigitMinus : kDigitBlank;
    d[3] = m % 10;
    if (m >= 100) {
        d[0] = sign;
        d[1] = m / 100;
        d[2] = (m / 10) % 10;
    } else if (m >= 10) {
        d[0] = kDigitBlank;
        d[1] = sign;
        d[2] = m / 10;
    } else {
        d[0] = d[1] = kDigitBlank;
        d[2] = sign;
    }
}

// --- Maintenance page -------------------------------------------------------------------------------------

bool display_power() {
    return elec_powered(kBrkBatteryMeter, kBusBatterySection885) || elec_powered(kBrkTr1Meter, kBusDc1Section763) ||
           (elec_powered(kBrkHotBatteryMeter, kBusSwitchedHotBattery) && g_battery_switch == 2);
}

bool test_position() { return elec_maint_test_position(); }

void discard_faults() {
    while (g_elec_fault_head) {
        ElecFault* next = g_elec_fault_head->next;
        delete g_elec_fault_head;
        g_elec_fault_head = next;
    }
    // The cursor points into the list, so it must not outlive the nodes.
    g_elec_fault_cursor = nullptr;
}

bool fault_stored(int32_t code) {
    for (ElecFault* f = g_elec_fault_head; f; f = f->next)
        if (f->code == code) return true;
    return false;
}

// Puts each present fault at the head unless its code is already listed, so a fault that comes and
// goes appears once. Code 4, for instance, is looked up as holds[2], the inverter.
void store_faults() {
    const bool holds[4] = {g_charger_fault[0] != 0, g_charger_fault[1] != 0, g_inverter_fault != 0, g_spcu_fault != 0};
    for (int32_t code = 2; code <= 5; ++code) {
        if (!holds[code - 2] || fault_stored(code)) continue;
        ElecFault* f = new ElecFault{code, g_elec_fault_head, nullptr};
        if (g_elec_fault_head) g_elec_fault_head->previous = f;
        g_elec_fault_head = f;
    }
}

// The display test's steps follow each other in the enumeration.
ElecMaintState next_state(ElecMaintState s) { return static_cast<ElecMaintState>(static_cast<int32_t>(s) + 1); }

void go(ElecMaintState state, int32_t countdown) {
    g_elec_maint_state = state;
    g_elec_maint_countdown = countdown;
}

// Runs once per update while the display has power and the test position holds. A press window
// that runs out, five updates after a single press, starts the display test; each later test step
// stays up for 47 updates, as the countdown goes from 45 to -1 before the next move.
void advance_page() {
    if (g_elec_maint_press_timer >= 0 && --g_elec_maint_press_timer < 0) go(ElecMaintState::kDisplayTest1, 45);
    int32_t& count = g_elec_maint_countdown;
    switch (g_elec_maint_state) {
    case ElecMaintState::kDisplayTest1:
    case ElecMaintState::kDisplayTest2:
    case ElecMaintState::kDisplayTest3:
    case ElecMaintState::kDisplayTest4:
    case ElecMaintState::kDisplayTest5:
    case ElecMaintState::kDisplayTest6:
        if (count < 0)
            go(next_state(g_elec_maint_state), 45);
        else
            --count;
        break;
    case ElecMaintState::kNoFaults:
        if (count < 0)
            go(ElecMaintState::kBlank, count);
        else
            --count;
        break;
    case ElecMaintState::kClearing:
        // Each update uses up one of the 12 that a button press restores; when they are gone the
        // page goes blank with the faults kept.
        if (g_elec_maint_hold < 0 || --g_elec_maint_hold < 0) {
            go(ElecMaintState::kBlank, -1);
        } else if (--count < 0) {
            go(ElecMaintState::kCleared, kFramesPerSecond);
        }
        break;
    case ElecMaintState::kCleared:
        if (count < 0) {
            go(ElecMaintState::kBlank, count);
            // The list is freed only when the notice ends, so a power loss during it keeps the
            // faults.
            discard_faults();
        } else {
            --count;
        }
        break;
    default: break;
    }
}

// Indexed by fault code, with row 0 also serving as the no-fault text, so a new code needs a row
// here and a wider clamp in put_page.
const char* const kFaultLines[7][2] = {
    {"NO FAULTS", "STORED"}, {"INTERFACE", "FAILURE"}, {"BAT CHGR", "INOP"}, {"AUX BAT", "CHGR INOP"},
    {"STAT INV", "INOP"},    {"SPCU", "INOP"},         {"VOLT", "FILTER 1"},
};

// Copies no terminator and fills no blanks, relying on both lines having been blanked before; text
// beyond 13 characters is cut.
void put_lines(const char* first, const char* second) {
    std::memcpy(g_elec_display, first, std::min<size_t>(std::strlen(first), kLine));
    std::memcpy(g_elec_display + kLine, second, std::min<size_t>(std::strlen(second), kLine));
}

char digit_char(int32_t d) { return d >= 0 && d <= 9 ? static_cast<char>('0' + d) : ' '; }

void put_meters() {
    char* line1 = g_elec_display;
    char* line2 = g_elec_display + kLine;
    if (DC_Meters_Selector_Status != kDcMetersTest) {
        // Only these three slots can hold the minus, which digit_char would turn into a space.
        for (int i = 0; i < 3; ++i) line1[i] = g_dc_amps_digit[i] == kDigitMinus ? '-' : digit_char(g_dc_amps_digit[i]);
        line1[3] = digit_char(g_dc_amps_digit[3]);
        line2[2] = digit_char(g_dc_volts_digit[0]);
        line2[3] = digit_char(g_dc_volts_digit[1]);
    }
    if (AC_Meters_Selector_Status != kAcMetersTest) {
        for (int i = 0; i < 3; ++i) {
            line1[9 + i] = digit_char(g_ac_freq_digit[i]);
            line2[5 + i] = digit_char(g_ac_amps_digit[i]);
            line2[9 + i] = digit_char(g_ac_volts_digit[i]);
        }
    }
}

void put_page() {
    const ElecMaintState s = g_elec_maint_state;
    switch (s) {
    case ElecMaintState::kMeters: put_meters(); break;
    case ElecMaintState::kDisplayTest1:
    case ElecMaintState::kDisplayTest2:
    case ElecMaintState::kDisplayTest3:
    case ElecMaintState::kDisplayTest4:
    case ElecMaintState::kDisplayTest5:
    case ElecMaintState::kDisplayTest6: {
        int step = static_cast<int32_t>(s) - static_cast<int32_t>(ElecMaintState::kDisplayTest1);
        // Three blocks of four asterisks per line: kDisplayTest5 is step 4, the second block of
        // the second line, so it fills characters 17 to 20.
        std::memset(g_elec_display + (step / 3) * kLine + (step % 3) * 4, '*', 4);
        break;
    }
    case ElecMaintState::kNoFaults: put_lines(kFaultLines[0][0], kFaultLines[0][1]); break;
    case ElecMaintState::kBrowsing:
        if (g_elec_fault_cursor) {
            int32_t code = std::clamp(g_elec_fault_cursor->code, 0, 6);
            put_lines(kFaultLines[code][0], kFaultLines[code][1]);
        }
        break;
    case ElecMaintState::kClearPrompt: put_lines("HOLD BUTTON", "CLEAR FAULTS"); break;
    case ElecMaintState::kClearing:
        if (g_elec_maint_countdown < 55)
            put_lines("HOLD UNTIL", "FAULTS CLEAR");
        else
            put_lines("HOLD BUTTON", "CLEAR FAULTS");
        break;
    case ElecMaintState::kCleared: put_lines("FAULTS", "CLEARED"); break;
    default: break;
    }
}

}  // namespace

void elec_metering_update() {
    ac_meter();
    dc_meter();
}

// Loss of power resets the page but keeps the stored faults; leaving the test position also frees
// them.
void elec_maint_page_text() {
    bool power = display_power();
    if (!power) {
        g_elec_maint_state = ElecMaintState::kMeters;
        g_elec_maint_press_timer = g_elec_maint_hold = g_elec_maint_countdown = -1;
    } else if (!test_position()) {
        g_elec_maint_press_timer = g_elec_maint_countdown = -1;
        g_elec_maint_state = ElecMaintState::kMeters;
        discard_faults();
    } else {
        advance_page();
    }
    // Comes after the discard, so outside the test position the list is rebuilt on each update
    // from the faults present now, and only within it do past faults pile up.
    if (power) store_faults();
    // Clears the last update's text but not byte 26, which stays the terminator.
    std::memset(g_elec_display, ' ', 2 * kLine);
    if (!power) return;
    if (Lights_Test_Status == 0) {
        std::memset(g_elec_display, '*', 2 * kLine);
        return;
    }
    put_page();
}

void elec_metering_reset() {
    std::memset(g_elec_maint_text, ' ', 26);
    g_elec_maint_text[26] = 0;
}

LOAD_VALUES_RELEASE(discard_faults)
LOAD_VALUES(g_elec_maint_text)
