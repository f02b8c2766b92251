// Section "Flight_Management": the NAV, ADF and transponder tuning, the transfer, IRS and transponder panel
// switches, the POS INIT reference airport and gate, and the FMC's initialisation and performance entries.
#include "controls/state_sections/state_sections.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "base/load_values.h"
#include "cdu/keys/pages/airport_supp.h"
#include "controls/fmc_source_switch_records.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/panel_switches.h"
#include "controls/radios/adf_panel_records.h"
#include "controls/radios/nav_panel_records.h"
#include "controls/radios/nav_panel_standby_records.h"
#include "controls/radios/transponder_panel_records.h"
#include "controls/systems_panels/irs_panel.h"
#include "fmc/core/crew_entry_records.h"
#include "fmc/core/crew_value_entries.h"
#include "fmc/core/fmc_entry_restore.h"
#include "navdb/nav_tables.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"

namespace {

// ---- BCD texts

// The BCD of the text's characters at `at`, or -1 where one of them is no digit: a text that does not say a
// frequency tunes nothing.
int64_t bcd_of(const char* text, std::initializer_list<int> at) {
    // The result is wider than the BCD so that -1 cannot be mistaken for digits. The caller must
    // check the text's length first, as the positions are read without a bound.
    int64_t bcd = 0;
    for (int i : at) {
        // The cast matters: isdigit is undefined for a negative char other than EOF, which a byte
        // above 127 can be.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
        // Each digit moves the earlier ones up by four bits: "113.45" read at 1, 2, 4 and 5 grows
        // from 0x1 through 0x13 and 0x134 to 0x1345.
        bcd = bcd << 4 | (text[i] - '0');
    }
    return bcd;
}
// Nibble 0 is the lowest, so digit 3 of 0x1345 is 1 and digit 0 is 5.
int digit(uint32_t bcd, int nibble) { return static_cast<int>(bcd >> (4 * nibble) & 0xF); }

// The arrays here are indexed by side, 0 for the first receiver and 1 for the second.
uint32_t* const kNavActive[2] = {&NAV1_ActiveFreq, &NAV2_ActiveFreq};
constexpr uint32_t kNavSet[2] = {key_event::kNav1Set, key_event::kNav2Set};
constexpr uint32_t kNavStandbySet[2] = {key_event::kNav1StandbySet, key_event::kNav2StandbySet};
constexpr uint32_t kAdfSet[2] = {key_event::kAdf1Set, key_event::kAdf2Set};

// "113.45" from 0x1345.
double nav_active(int32_t side) {
    const uint32_t f = *kNavActive[side];
    // The leading hundred is not part of the BCD and is added back: 100 + 1 * 10 + 3 + 45 / 100.0
    // gives 113.45.
    return 100.0 + digit(f, 3) * 10 + digit(f, 2) + (digit(f, 1) * 10 + digit(f, 0)) / 100.0;
}
void restore_nav_active(int32_t side, const char* text) {
    // Six characters are needed before positions up to 5 may be read; the leading 1 and the point
    // are left out of the BCD.
    if (std::strlen(text) != 6) return;
    const int64_t bcd = bcd_of(text, {1, 2, 4, 5});
    // The frequency is sent as a key event and the active record is not written here.
    if (bcd >= 0) trigger_key_event(kNavSet[side], static_cast<uint32_t>(bcd));
}

double transponder_code(int32_t) {
    // The nibbles are read as decimal digits, so 0x0021 becomes the number 21. The key's Zero4
    // form has to bring back the leading zeros, since the restore takes only four characters.
    return digit(Transponder_Code, 3) * 1000 + digit(Transponder_Code, 2) * 100 + digit(Transponder_Code, 1) * 10 +
           digit(Transponder_Code, 0);
}
void restore_transponder_code(int32_t, const char* text) {
    if (std::strlen(text) != 4) return;
    const int64_t bcd = bcd_of(text, {0, 1, 2, 3});
    if (bcd >= 0) trigger_key_event(key_event::kTransponderSet, static_cast<uint32_t>(bcd));
}

// "0350.5": thousands, hundreds, tens and units of kHz, the point, the tenths.
double adf_frequency(int32_t side) {
    // One byte holds one digit, the fifth being the tenths: 0, 3, 5, 0, 5 is 350.5.
    const uint8_t* d = g_adf_freq_digits[side];
    return d[0] * 1000.0 + d[1] * 100.0 + d[2] * 10.0 + d[3] + d[4] / 10.0;
}
void restore_adf_frequency(int32_t side, const char* text) {
    // The point is checked as well as the length, because the digits on either side of it are
    // joined without it.
    if (std::strlen(text) != 6 || text[4] != '.') return;
    const int64_t bcd = bcd_of(text, {0, 1, 2, 3, 5});
    // Five digits fill 20 bits, and the shift by 12 puts the thousands in the top nibble of the
    // 32: "0350.5" gives 0x03505 and is sent as 0x03505000.
    if (bcd >= 0) trigger_key_event(kAdfSet[side], static_cast<uint32_t>(bcd << 12));
}

double gls_active(int32_t side) { return side ? NAV_2_Actice_ID_GLS : NAV_1_Actice_ID_GLS; }
void restore_gls_active(int32_t side, const char* text) {
    // Here bcd_of serves only as a check that all five characters are digits, and its number is
    // dropped. strtol then reads them in base 10, where five digits cannot overflow.
    if (std::strlen(text) != 5 || bcd_of(text, {0, 1, 2, 3, 4}) < 0) return;
    (side ? NAV_2_Actice_ID_GLS : NAV_1_Actice_ID_GLS) = static_cast<int32_t>(std::strtol(text, nullptr, 10));
}

// The standby kinds come last of the NAV keys; NAV 2's read tunes both standby frequencies its kind names.
double standby_kind(int32_t side) { return NAV_Standby_Freq_Type[side]; }
// NAV 1's call only stores its kind. NAV 2's call stores its own and then tunes both sides, by
// which time the four standby texts and both kinds have been read.
void restore_standby_kind(int32_t side, double v) {
    // A number outside 0 to 2 keeps the kind there was, and the tuning below then goes by that
    // one.
    if (v >= 0.0 && v <= 2.0) NAV_Standby_Freq_Type[side] = static_cast<int32_t>(v);
    if (side == 0) return;
    for (int s = 0; s < 2; ++s) {
        // A kind that is neither ILS nor VOR has no frequency text here, so that side gets no
        // event.
        const char* text = NAV_Standby_Freq_Type[s] == kNavIls   ? NAV_Standby_Freq_ILS[s]
                           : NAV_Standby_Freq_Type[s] == kNavVor ? NAV_Standby_Freq_VOR[s]
                                                                 : nullptr;
        // The text may be the record's earlier one if the file's was refused, so its length is
        // checked again before positions up to 5 are read.
        if (!text || std::strlen(text) != 6) continue;
        const int64_t bcd = bcd_of(text, {1, 2, 4, 5});
        if (bcd >= 0) trigger_key_event(kNavStandbySet[s], static_cast<uint32_t>(bcd));
    }
}

// Saving goes through a number and its form, but restoring gets the raw text, so the callback can
// insist on the exact length and digits.
constexpr StateKey text_computed(const char* key, StateForm form, double (*get)(int32_t),
                                 void (*apply_text)(int32_t, const char*), int32_t index) {
    return {key, form, StateRecord::Computed, nullptr, 0.0, StateTest::None, 0.0, 0.0, 0.0, get, nullptr, index, 0,
            apply_text};
}
// A text of exactly `length` characters, else the record keeps its own.
constexpr StateKey text_key(const char* key, char* record, int32_t length, int32_t capacity) {
    // The Length test takes its two numbers from the range fields: the exact length stands in the
    // low one and the buffer's capacity in the high one. The capacity must leave room for the
    // closing zero, as 8 does for 6 characters.
    return {key, StateForm::Int, StateRecord::Text, record, 0.0, StateTest::Length, double(length), double(capacity),
            0.0, nullptr, nullptr, 0, 0};
}
constexpr StateKey kept_u8(const char* key, uint8_t* record, int32_t initial, int32_t high) {
    // Unlike state_u8, this takes no fallback value from its caller; the range runs from 0 to
    // high.
    return {key, StateForm::Int, StateRecord::U8, record, double(initial), StateTest::Keep, 0.0, double(high), 0.0,
            nullptr, nullptr, 0, 0};
}

// ---- IRS, reference airport and gate

double irs_mode(int32_t irs) { return IRS_Mode_Switch_Status[irs]; }
void restore_irs_mode(int32_t irs, double v) { ctl_irs_mode_set(0, irs, static_cast<int32_t>(v)); }

// The first airport of the table with the ident; the gate it had goes with the old airport.
void restore_ref_airport(int32_t, const char* text) {
    if (std::strlen(text) != 4) return;
    // The second bound keeps the search inside the table even if the count is larger. An ident
    // that is not found restores nothing.
    for (int32_t i = 0; i < g_airport_count && i < kAirportCapacity; ++i)
        if (std::strcmp(g_airports[i].ident, text) == 0) {
            // Only the ident comes from the file; the position is taken from the navigation table
            // as it is loaded now.
            fmc_enter_ref_airport(text, g_airports[i].position);
            return;
        }
}
void restore_gate(int32_t, const char* text) {
    const size_t n = std::strlen(text);
    // The gate is looked up at the reference airport, so that airport's key must be read first.
    // Without an airport, or with a text that is empty or longer than four characters, the gate
    // stays as it is.
    if (!g_ref_airport[0] || n == 0 || n > 4) return;
    LatLon position;
    // The position is used only when the lookup reports the gate as found, as it has no value of
    // its own before that.
    if (supp_gate(g_ref_airport, text, &position) == kSuppGateFound) fmc_enter_gate(text, position);
}
// This and the next getter return the live record itself, not a copy.
const char* ref_airport(int32_t) { return g_ref_airport; }
const char* gate(int32_t) { return g_gate; }
constexpr StateKey place_key(const char* key, const char* (*get_text)(int32_t), void (*apply_text)(int32_t, const char*)) {
    return {key, StateForm::Int, StateRecord::Computed, nullptr, 0.0, StateTest::None, 0.0, 0.0, 0.0, nullptr, nullptr,
            0, 0, apply_text, get_text};
}

// ---- FMC entries

double entry(int32_t e) { return fmc_entry(static_cast<FmcEntry>(e)); }
// A key's callback takes a plain number, so this version converts the index to the entry; the
// restore below spares the other functions that cast.
void restore_entry(int32_t e, double v) { fmc_entry_restore(static_cast<FmcEntry>(e), v); }
void restore(FmcEntry e, double v) { fmc_entry_restore(e, v); }
double value(FmcEntry e) { return fmc_entry(e); }

// The entry's own number becomes the key's index. Rows with StateTest::None name an apply function
// that does the checking itself, while the others use restore_entry after the key's test.
constexpr StateKey fmc_key(const char* key, FmcEntry e, StateForm form, double initial, StateTest test, double low,
                           double high, double fallback = 0.0, void (*apply)(int32_t, double) = restore_entry) {
    return {key, form, StateRecord::Computed, nullptr, initial, test, low, high, fallback, entry, apply,
            static_cast<int32_t>(e), 0};
}

// Whether CRZ_CG_default said the centre of gravity is the FMC's own; then CRZ_CG is not read.
uint8_t g_fm_cg_default_read;
void restore_cg_default(int32_t, double v) {
    // Kept apart from the entry because CRZ_CG, the next key, must know what this read said.
    // Whatever non-zero number the file held, the entry gets exactly 1.
    g_fm_cg_default_read = v != 0.0;
    restore(FmcEntry::CruiseCgDefault, g_fm_cg_default_read);
}
// Read as a decimal: 25.75 % stays 25.75, its whole part deciding the range.
void restore_cg(int32_t, double v) {
    // With the default chosen, a CRZ_CG that is also in the file must not replace it.
    if (g_fm_cg_default_read) return;
    // Judged by the whole part, 40.9 is still in range, while 41.0 and 9.99 are out.
    if (std::trunc(v) >= 10.0 && std::trunc(v) <= 40.0) {
        restore(FmcEntry::CruiseCg, v);
        return;
    }
    // A refused or missing value does not keep the old one: the entry is unset and the default
    // switched on, even where CRZ_CG_default has just said 0.
    restore(FmcEntry::CruiseCg, -1.0);
    restore(FmcEntry::CruiseCgDefault, 1.0);
}
// An altitude the FMC holds as not entered (0 or less) is the file's -1000.
double cruise_alt(int32_t) { return value(FmcEntry::CruiseAlt) > 0.0 ? value(FmcEntry::CruiseAlt) : -1000.0; }
void restore_cruise_alt(int32_t, double v) {
    // The file's -1000, also the missing key's value, leaves the entry alone. Other numbers
    // outside 1000 to 41000, such as 500, do unset it.
    if (v == -1000.0) return;
    restore(FmcEntry::CruiseAlt, v >= 1000.0 && v <= 41000.0 ? v : -1000.0);
}
void restore_cruise_wind_speed(int32_t, double v) {
    // This looks at the direction the FMC now holds, so CRZ_WindDir must be read before the speed.
    // Without a valid direction a good speed is stored as -1 too.
    const bool direction = value(FmcEntry::CruiseWindDir) >= 0.0 && value(FmcEntry::CruiseWindDir) <= 360.0;
    restore(FmcEntry::CruiseWindSpeed, direction && v >= 0.0 && v <= 999.0 ? v : -1.0);
}
void restore_isa_dev(int32_t, double v) {
    // The whole part decides, so 44.9 is stored as 44.9 while 45 becomes -1000, the value for not
    // entered.
    restore(FmcEntry::IsaDev, std::trunc(v) >= -44.0 && std::trunc(v) <= 44.0 ? v : -1000.0);
}
void restore_rta(int32_t, double v) {
    // Written as a negated range so that a value that is not a number is refused as well; the
    // entry then keeps what it had.
    if (!(v >= 5.0 && v <= 30.0)) return;
    restore(FmcEntry::RtaTolerance, v);
    // A tolerance of 30 leaves the mark as it was; a different one clears it.
    if (v != 30.0) restore(FmcEntry::RtaToleranceMark, 0.0);
}
// A speed limit within its range is stored; one other than the FMC's own clears its default mark.
constexpr double kLimitDefault[4] = {100.0, 0.40, 340.0, 0.82};
// The four positions are the kinds: minimum CAS, minimum Mach, maximum CAS and maximum Mach. The
// three arrays must keep that order.
constexpr double kLimitLow[4] = {100.0, 0.35, 200.0, 0.35};
constexpr double kLimitHigh[4] = {350.0, 0.85, 350.0, 0.85};
void restore_limit(int32_t e, double v) {
    // Each phase takes eight entries, four limits each followed by its default mark. The descent's
    // maximum Mach is at 2 * 8 + 3 * 2 = 22; 22 % 8 is 6, and half of that is kind 3.
    const int k = e - static_cast<int>(FmcEntry::SpeedLimitFirst), kind = (k % 8) / 2;
    // Even kinds are airspeeds and lose their fraction before the range test, so 350.6 counts as
    // 350 and is accepted. Mach numbers keep theirs.
    if (kind % 2 == 0) v = std::trunc(v);
    // The small margin lets a value that rounding put just beside an end of the range still count
    // as inside.
    if (!(v >= kLimitLow[kind] - 1e-9 && v <= kLimitHigh[kind] + 1e-9)) return;
    restore_entry(e, v);
    // The entry after a limit is its mark. It is cleared for a limit that differs from the
    // default, but a limit equal to the default does not set it.
    if (std::fabs(v - kLimitDefault[kind]) > 1e-9) restore_entry(e + 1, 0.0);
}
// The index is built the way restore_limit takes it apart. Mach limits are saved with Fixed3 and
// airspeeds with Fixed0, and a missing key stands for the default limit.
constexpr StateKey limit_key(const char* key, int phase, int kind) {
    return {key, kind % 2 ? StateForm::Fixed3 : StateForm::Fixed0, StateRecord::Computed, nullptr,
            kLimitDefault[kind], StateTest::None, 0.0, 0.0, 0.0, entry, restore_limit,
            static_cast<int32_t>(FmcEntry::SpeedLimitFirst) + phase * 8 + kind * 2, 0};
}
void restore_flap(int32_t, double v) {
    // Only these five settings are taken; another number, the missing key's -1 among them, keeps
    // the flap entered before.
    if (v == 1.0 || v == 5.0 || v == 10.0 || v == 15.0 || v == 25.0) restore(FmcEntry::TakeoffFlap, v);
}
// Either of the runway wind's values unset, as read or as kept, unsets both.
double g_fm_runway_wind_dir_read = -1.0;
void restore_runway_wind_dir(int32_t, double v) {
    // The number is remembered before the range test, because a -1 is not stored and the entry
    // alone would still show the old direction.
    g_fm_runway_wind_dir_read = v;
    if (v >= 0.0 && v <= 359.0) restore(FmcEntry::RunwayWindDir, v);
}
void restore_runway_wind_speed(int32_t, double v) {
    if (v >= 0.0 && v <= 499.0) restore(FmcEntry::RunwayWindSpeed, v);
    // It needs the direction's read to have come first. A direction of 240 with a speed of -1
    // unsets both. A direction of 400 is merely refused, so with a kept 240 and a speed of 10 the
    // wind stays 240 at 10.
    if (g_fm_runway_wind_dir_read == -1.0 || v == -1.0 || value(FmcEntry::RunwayWindDir) == -1.0 ||
        value(FmcEntry::RunwayWindSpeed) == -1.0) {
        restore(FmcEntry::RunwayWindDir, -1.0);
        restore(FmcEntry::RunwayWindSpeed, -1.0);
    }
}
void restore_slope(int32_t, double v) {
    // Both ends are excluded: 9.8 is stored, while 9.9 keeps the slope there was.
    if (v > -9.9 && v < 9.9) restore(FmcEntry::RunwaySlope, v);
}
void restore_heading_auto(int32_t, double v) {
    // Without a runway heading the automatic one is switched on even if the file says 0. It checks
    // the entry, so RUNWAY_HEADING has to be read before this key.
    restore(FmcEntry::RunwayHeadingAuto, v != 0.0 || value(FmcEntry::RunwayHeading) == -1.0);
}
void restore_height(int32_t e, double v) {
    const FmcEntry height = static_cast<FmcEntry>(e);
    // Thrust reduction starts at 800 and the two acceleration heights at 400, so 500 is refused
    // for the first and stored for the others.
    if (v >= (height == FmcEntry::ThrustReduction ? 800.0 : 400.0) && v <= 9999.0) restore(height, v);
    // The entry after a height is its default mark. It is set from the height now held, so it also
    // comes out right when the number read was refused and the old height stayed.
    restore(static_cast<FmcEntry>(e + 1), value(height) == 1500.0);
}

// Adjacent string literals join, so "CLB" gives "CLB_MIN_SPD_CAS" and its three companions. The
// four keys stand as a comma list that fits straight into the table.
#define LIMITS(phase, name, p)                                                                   \
    limit_key(name "_MIN_SPD_CAS", p, 0), limit_key(name "_MIN_SPD_MACH", p, 1),                \
        limit_key(name "_MAX_SPD_CAS", p, 2), limit_key(name "_MAX_SPD_MACH", p, 3)

// The order of rows matters, as several reads use an earlier one: the standby texts before the
// kinds, the airport before its gate, the CG default before the CG, each wind direction before its
// speed and the runway heading before its default flag.
const StateKey kFlightManagementKeys[] = {
    text_computed("NAV1_ActiveFreq", StateForm::Fixed2, nav_active, restore_nav_active, 0),
    text_computed("NAV2_ActiveFreq", StateForm::Fixed2, nav_active, restore_nav_active, 1),
    text_computed("Transponder_Code", StateForm::Zero4, transponder_code, restore_transponder_code, 0),
    text_key("NAV_1_Standby_Freq_ILS", NAV_Standby_Freq_ILS[0], 6, 8),
    text_key("NAV_2_Standby_Freq_ILS", NAV_Standby_Freq_ILS[1], 6, 8),
    text_key("NAV_1_Standby_Freq_VOR", NAV_Standby_Freq_VOR[0], 6, 8),
    text_key("NAV_2_Standby_Freq_VOR", NAV_Standby_Freq_VOR[1], 6, 8),
    text_computed("NAV_1_Actice_ID_GLS", StateForm::Int, gls_active, restore_gls_active, 0),
    text_computed("NAV_2_Actice_ID_GLS", StateForm::Int, gls_active, restore_gls_active, 1),
    text_key("NAV_1_Standby_ID_GLS", NAV_Standby_ID_GLS[0], 5, 6),
    text_key("NAV_2_Standby_ID_GLS", NAV_Standby_ID_GLS[1], 5, 6),
    kept_u8("NAV_1_Actice_Freq_Type", &NAV_1_Actice_Freq_Type, 0, 2),
    kept_u8("NAV_2_Actice_Freq_Type", &NAV_2_Actice_Freq_Type, 0, 2),
    state_computed("NAV_1_Standby_Freq_Type", standby_kind, restore_standby_kind, 0, 0, StateTest::None),
    state_computed("NAV_2_Standby_Freq_Type", standby_kind, restore_standby_kind, 1, 0, StateTest::None),
    text_computed("ADF_1_Freq", StateForm::Zero6, adf_frequency, restore_adf_frequency, 0),
    text_computed("ADF_2_Freq", StateForm::Zero6, adf_frequency, restore_adf_frequency, 1),
    state_u8("VHF_NAV_Switch_Status", &VHF_NAV_Switch_Status, 1, 2, 1),
    state_u8("IRS_Switch_Status", &IRS_Switch_Status, 1, 2, 1),
    state_u8("FMC_Switch_Status", &FMC_Switch_Status, 1, 2, 1),
    state_u8("DSPL_SEL_Switch_Status", &DSPL_SEL_Switch_Status, 2, 4, 2),
    state_u8("SYS_DSPL_Switch_Status", &SYS_DSPL_Switch_Status, 0, 1, 0),
    state_computed("IRS_1_Mode_Switch_Status", irs_mode, restore_irs_mode, 0, 2, StateTest::Range, 3, 2),
    state_computed("IRS_2_Mode_Switch_Status", irs_mode, restore_irs_mode, 1, 2, StateTest::Range, 3, 2),
    state_u8("ADF_Tone_Switch_Status", &ADF_Tone_Switch_Status, 1, 2, 1),
    state_u8("ADF_1_Mode_Switch_Status", &ADF_Mode_Switch_Status[0], 0, 2, 0),
    state_u8("ADF_2_Mode_Switch_Status", &ADF_Mode_Switch_Status[1], 0, 2, 0),
    state_u8("Transponder_Mode_Switch_Status", &Transponder_Mode_Switch_Status, 3, 3, 3),
    state_u8("Transponder_Selector_Status", &Transponder_Selector_Status, 0, 1, 0),
    state_u8("Transponder_TCAS_Airspace_Selector_Status", &Transponder_TCAS_Airspace_Selector_Status, 1, 2, 1),
    state_u8("Transponder_Alt_Source_Selector_Status", &Transponder_Alt_Source_Selector_Status, 0, 1, 0),
    state_u8("Transponder_Reply_Selector_Status", &Transponder_Reply_Selector_Status, 2, 2, 2),
    place_key("REF_AIRPORT", ref_airport, restore_ref_airport),
    place_key("REF_AIRPORT_GATE", gate, restore_gate),
    fmc_key("GR_WT", FmcEntry::GrossWeight, StateForm::Fixed0, -1, StateTest::Range, 30000, 90000, -1),
    fmc_key("CRZ_CG_default", FmcEntry::CruiseCgDefault, StateForm::Int, 0, StateTest::None, 0, 0, 0, restore_cg_default),
    fmc_key("CRZ_CG", FmcEntry::CruiseCg, StateForm::Fixed2, -1, StateTest::None, 0, 0, 0, restore_cg),
    fmc_key("ZFW", FmcEntry::Zfw, StateForm::Fixed0, -1, StateTest::Keep, 30001, 99999),
    fmc_key("RESERVES", FmcEntry::Reserves, StateForm::Fixed0, -1, StateTest::Keep, -2147483648.0, 99900),
    {"CRZ_ALT", StateForm::Int, StateRecord::Computed, nullptr, -1000.0, StateTest::None, 0.0, 0.0, 0.0, cruise_alt,
     restore_cruise_alt, 0, 0},
    fmc_key("COST_INDEX", FmcEntry::CostIndex, StateForm::Int, -1, StateTest::Range, 0, 500, -1),
    fmc_key("CRZ_WindDir", FmcEntry::CruiseWindDir, StateForm::Int, -1, StateTest::Range, 0, 360, -1),
    fmc_key("CRZ_WindSPD", FmcEntry::CruiseWindSpeed, StateForm::Int, -1, StateTest::None, 0, 0, 0, restore_cruise_wind_speed),
    fmc_key("CRZ_OAT_delta", FmcEntry::IsaDev, StateForm::Fixed2, -1000, StateTest::None, 0, 0, 0, restore_isa_dev),
    fmc_key("transition_altitude", FmcEntry::TransitionAlt, StateForm::Int, -1000, StateTest::Keep, 0, 41000),
    fmc_key("transition_level", FmcEntry::TransitionLevel, StateForm::Int, -1000, StateTest::Keep, 0, 41000),
    fmc_key("RTA_Error", FmcEntry::RtaTolerance, StateForm::Int, 30, StateTest::None, 0, 0, 0, restore_rta),
    LIMITS(0, "CLB", 0),
    LIMITS(1, "CRZ", 1),
    LIMITS(2, "DES", 2),
    fmc_key("TO_N1_select", FmcEntry::ToN1Select, StateForm::Int, 0, StateTest::Keep, 0, 3),
    fmc_key("CLB_N1_select_SEL", FmcEntry::ClbN1Select, StateForm::Int, 0, StateTest::Keep, 0, 4),
    fmc_key("CLB_N1_Reduces_select_SEL", FmcEntry::ClbN1Reduces, StateForm::Int, 0, StateTest::Keep, 0, 2),
    fmc_key("TO_OAT", FmcEntry::TakeoffOat, StateForm::Fixed1, -1000, StateTest::Keep, -99.0, 99.0),
    fmc_key("TO_OAT_default", FmcEntry::TakeoffOatAuto, StateForm::Int, 1, StateTest::Flag, 0, 1),
    fmc_key("TO_FLAP", FmcEntry::TakeoffFlap, StateForm::Int, -1, StateTest::None, 0, 0, 0, restore_flap),
    fmc_key("TakeOffCG", FmcEntry::TakeoffCg, StateForm::Fixed2, -1, StateTest::Keep, 5.0, 50.0),
    fmc_key("TO_WindDir", FmcEntry::RunwayWindDir, StateForm::Int, -1, StateTest::None, 0, 0, 0, restore_runway_wind_dir),
    fmc_key("TO_WindSPD", FmcEntry::RunwayWindSpeed, StateForm::Int, -1, StateTest::None, 0, 0, 0, restore_runway_wind_speed),
    fmc_key("RUNWAY_SLOPE", FmcEntry::RunwaySlope, StateForm::Fixed2, 0, StateTest::None, 0, 0, 0, restore_slope),
    // 359 is a heading as good as any.
    fmc_key("RUNWAY_HEADING", FmcEntry::RunwayHeading, StateForm::Int, -1, StateTest::Keep, 0, 359),
    fmc_key("RUNWAY_HEADING_default", FmcEntry::RunwayHeadingAuto, StateForm::Int, 1, StateTest::None, 0, 0, 0, restore_heading_auto),
    fmc_key("RUNWAY_Condition", FmcEntry::RunwayCondition, StateForm::Int, 0, StateTest::Keep, 0, 2),
    fmc_key("THR_REDUCTION", FmcEntry::ThrustReduction, StateForm::Int, 1500, StateTest::None, 0, 0, 0, restore_height),
    fmc_key("RESTORE_ALT", FmcEntry::RestoreAlt, StateForm::Int, 3000, StateTest::Keep, 0, 50000),
    fmc_key("ACCEL_HT", FmcEntry::AccelHeight, StateForm::Int, 1500, StateTest::None, 0, 0, 0, restore_height),
    fmc_key("ACCEL_HT_EO", FmcEntry::AccelHeightEngineOut, StateForm::Int, 1500, StateTest::None, 0, 0, 0, restore_height),
};

#undef LIMITS

// A section's read leaves nothing of itself behind for the next load.
void flight_management_after_read() {
    g_fm_cg_default_read = 0;
    // This must match the variable's initial value, -1 standing for no direction read.
    g_fm_runway_wind_dir_read = -1.0;
}

}  // namespace

const StateSection kFlightManagementSection = {"Flight_Management", kFlightManagementKeys,
                                               sizeof kFlightManagementKeys / sizeof kFlightManagementKeys[0],
                                               flight_management_after_read};

LOAD_VALUES(g_fm_cg_default_read, g_fm_runway_wind_dir_read)
