/*
 * Runs the AIII checks, lets their results move the armed and selected modes, and then turns the
 * outcome into panel text and annunciation flags in g_hgs. hgs_modes_update() drives it all, and
 * its order matters: the approach check reads the stored result of the conditions check, and the
 * text and annunciations must follow the mode changes to show this update's state.
 * hcp_text_update() goes before hgs_annunciations_update(), which reads the no_aiii_pending it
 * sets. Hold times are differences from stored ticks that are refreshed for as long as a condition
 * is not met.
 */
#include "hud/hgs_modes.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "autoflight/autoflight.h"
#include "autoflight/mcp_records.h"
#include "autoflight/nav_sources.h"
#include "base/units.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/systems_panels/irs_panel_records.h"
#include "hud/hgs.h"
#include "hud/hgs_compute.h"
#include "hud/hgs_data.h"
#include "perf/airspeed.h"
#include "platform/win.h"
#include "sim/sim_mirror.h"
#include "systems/irs_model.h"

uint8_t g_aiii_capable;
uint8_t g_aiii_not_available_cue;
uint32_t g_aiii_change_ms;
uint32_t g_aiii_dev_bad_ms[2];
HgsApproachState g_hgs_approach_state;
int32_t g_aiii_conditions_reason;
int32_t g_aiii_approach_reason;
int32_t g_aiii_ils_code_1, g_aiii_ils_code_2;
int32_t g_hcp_entry_field;
char g_hcp_runway_entry[2][kHcpEntrySize];
char g_hcp_gs_entry[kHcpEntrySize];
char g_hcp_id_entry[kHcpEntrySize];
int32_t g_hgs_ann_box[kHgsBoxCount];
uint32_t g_apch_warn_since_ms;

namespace {

constexpr float kRaAboveRange = -4096.0f;   // radio altitude at or above 2500 ft; below it, invalid
constexpr float kLowRaFt = 500.0f;
constexpr float kBaroInvalid = -131072.0f;
constexpr float kVsInvalid = -32768.0f;
// Tested with <=, so a receiver passes from 5000 ms after its last bad deviation.
constexpr uint32_t kDeviationSettleMs = 4999;
constexpr uint32_t kArmedEngageMs = 5001;
constexpr int32_t kBoxUpdates = 180;   // 10 s
constexpr uint32_t kApchWarnFlashMs = 5000;
constexpr int32_t kFmaPitchToga = 1, kFmaPitchFlare = 3;
constexpr uint8_t kDegreeSign = 176;

// The HGS on the ground without AIII (1), and AIII on the ground (3): the rollout forms of PRI and AIII.
constexpr int32_t kModeAiiiAir = 2, kModeAiiiGround = 3, kModePriGround = 1;

// Also false for an out-of-range or invalid radio altitude, so a caller cannot take false to mean
// a known height above 500 ft.
bool ra_low(float ra) { return ra > kRaAboveRange && ra < kLowRaFt; }

bool receives_ils(int32_t r) {
    return receiver_is_localizer(r) && tok(r == 0 ? kTokNav1Signal : kTokNav2Signal) != 0.0;
}

// The track within 15 degrees of the course, the boundary passing: both sides of the comparison are made the
// same way so that exactly 15 degrees compares equal.
bool track_on_course(const HgsData& d) {
    // Negative means that there is no value.
    if (d.track_deg < 0 || d.mcp_course_deg < 0) return false;
    // The cosine removes the step at north: track 359 against course 5 differs by 354, whose
    // cosine is that of 6 degrees, so it passes.
    const double off = static_cast<double>(d.track_deg) - d.mcp_course_deg;
    return std::cos(deg_to_rad(std::fabs(off))) >= std::cos(deg_to_rad(15.0));
}

// A missing needle counts as far off.
bool deviations_beyond_limits(float lateral, float vertical) {
    const float lat = lateral < -127.0f ? 200.0f : std::fabs(lateral);
    const float vert = vertical < -119.0f ? 200.0f : std::fabs(vertical);
    return lat > 30.0f || vert > 75.0f;
}

bool entry_empty(const char* entry) { return entry[0] == '\0'; }

size_t entry_length(const char* entry, size_t room) { return strnlen(entry, room); }

// One 32-character line holding four fields of 8: mode from 0, armed mode from 8, runway from 16,
// glide slope from 24. attr runs parallel to the characters.
struct HcpText {
    char c[32];
    uint8_t attr[32];

    // Stops at the end of the line but not at the end of a field, so the text passed has to fit
    // its field.
    void put(int32_t at, const char* s) {
        for (; *s && at < 32; ++s, ++at) c[at] = *s;
    }
    // At most the field's room from at: a typed entry never runs into the attribute bytes.
    void copy(int32_t at, const char* s, size_t room, int32_t field_end) {
        // at must not lie beyond field_end, because a negative difference would turn into a huge
        // size. A typed angle from 24 to 32 gets at most 8 characters.
        const size_t n = std::min(strnlen(s, room), static_cast<size_t>(field_end - at));
        std::memcpy(c + at, s, n);
    }
    // Both ends are included.
    void mark(int32_t from, int32_t to) {
        for (int32_t i = from; i <= to; ++i) attr[i] = 1;
    }
};

const char* mode_name(HgsMode m) {
    switch (m) {
    case HgsMode::kPri: return "PRI";
    case HgsMode::kAiii: return "AIII";
    case HgsMode::kImc: return "IMC";
    case HgsMode::kVmc: return "VMC";
    }
    return "";
}

// "L" with the length or "E" with the elevation, right-aligned to character 22 with the foot mark in 23.
void runway_value(HcpText& t, char letter, int32_t value) {
    t.c[16] = letter;
    const bool negative = value < 0;
    // Widened first, so that even the smallest int32_t has a magnitude.
    const int64_t v = std::llabs(static_cast<int64_t>(value));
    static constexpr int64_t kPlace[5] = {10000, 1000, 100, 10, 1};
    // Leading zeros stay blank, but the last place is always written so that 0 shows as "0". 7500
    // fills characters 19 to 22.
    for (int32_t i = 0; i < 5; ++i)
        if (v >= kPlace[i] || i == 4) t.c[18 + i] = static_cast<char>('0' + v / kPlace[i] % 10);
    // The sign goes just left of the first digit: -120 has its digits in 20 to 22 and the minus in
    // 19.
    if (negative) t.c[v > 999 ? 18 : v > 99 ? 19 : v > 9 ? 20 : 21] = '-';
    t.c[23] = '\'';
}

// Gives a mode other than the one passed, except for AIII, so the armed mode can step off the
// selected one.
HgsMode next_armed(HgsMode m) {
    switch (m) {
    case HgsMode::kPri: return HgsMode::kImc;
    case HgsMode::kImc: return HgsMode::kVmc;
    case HgsMode::kVmc: return HgsMode::kPri;
    case HgsMode::kAiii: return HgsMode::kAiii;
    }
    return m;
}

// 180 when the annunciation comes on, counted down while it stays, -1 while off.
void box_step(int32_t& box, bool on, bool was_on) {
    // After running out the count rests at -1 while the annunciation stays on; the box returns
    // only after it has gone off and come on again.
    if (!on) box = -1;
    else if (!was_on) box = kBoxUpdates;
    else if (box >= 0) --box;
}

}  // namespace

bool aiii_conditions_check() {
    const HgsData& d = g_hgs;
    int32_t reason = 0;
    // The first failing step gives the reason, so reordering the chain changes what the numbers
    // mean. Altitudes of 1200 and 1251 ft give 6, while a difference of exactly 50 passes. A
    // missing track or course is tested before track_on_course(), which would also fail on it, to
    // keep 7 apart from 8.
    if (g_irs_state[0] != IrsState::kNavigating || g_irs_state[1] != IrsState::kNavigating) reason = 1;
    else if (VHF_NAV_Switch_Status != 1) reason = 2;
    else if (IRS_Switch_Status != 1) reason = 3;
    else if (!receives_ils(0) || !receives_ils(1)) reason = 4;
    else if (d.approach_source != 1 && d.approach_source != 3) reason = 5;
    else if (d.baro_alt_ft <= kBaroInvalid || g_hgs_alt_2 <= kBaroInvalid ||
             std::fabs(d.baro_alt_ft - g_hgs_alt_2) > 50.0f)
        reason = 6;
    else if (d.track_deg < 0 || d.mcp_course_deg < 0) reason = 7;
    else if (!track_on_course(d)) reason = 8;
    // In the record's own precision: a stored 2.51 is the lower bound itself.
    else if (!(d.gs_angle_deg >= 2.51f && d.gs_angle_deg <= 3.00f)) reason = 9;
    g_aiii_conditions_reason = reason;
    return reason == 0;
}

bool aiii_approach_check(uint32_t now) {
    const HgsData& d = g_hgs;
    // Both ticks are refreshed before the chain, so the settling time is tracked even while an
    // earlier step decides the reason.
    if (deviations_beyond_limits(d.loc_dev, d.gs_dev)) g_aiii_dev_bad_ms[0] = now;
    if (deviations_beyond_limits(d.loc_dev_2, d.gs_dev_2)) g_aiii_dev_bad_ms[1] = now;
    int32_t reason = 0;
    // Uses the stored result, so aiii_conditions_check() must have run and been stored in this
    // update.
    if (!g_aiii_conditions_ok) reason = 1;
    else if (!receives_ils(0) || !receives_ils(1)) reason = 2;
    else if (d.track_deg < 0 || d.mcp_course_deg < 0) reason = 3;
    else if (!track_on_course(d)) reason = 4;
    else if (ra_low(d.radio_alt_ft)) reason = 5;
    else if (now - g_aiii_dev_bad_ms[0] <= kDeviationSettleMs) reason = 6;
    else if (now - g_aiii_dev_bad_ms[1] <= kDeviationSettleMs) reason = 7;
    g_aiii_approach_reason = reason;
    return reason == 0;
}

// One receiver on an ILS is enough here, while the conditions and approach checks need both. which
// only chooses where the code goes; the tests are the same.
bool aiii_ils_check(int32_t which) {
    const HgsData& d = g_hgs;
    int32_t code = 0;
    // AIII itself is not in this list, so the check fails from the update after AIII is selected.
    if (g_hgs_selected_mode != HgsMode::kPri && g_hgs_selected_mode != HgsMode::kImc) code = 2;
    else if (!receives_ils(0) && !receives_ils(1)) code = 3;
    else if (ra_low(d.radio_alt_ft)) code = 4;
    else if (d.fma_pitch == kFmaPitchToga) code = 5;
    (which == 1 ? g_aiii_ils_code_1 : g_aiii_ils_code_2) = code;
    return code == 0;
}

bool aiii_capability_check() {
    const HgsData& d = g_hgs;
    const float ra = d.radio_alt_ft;
    // At 500 ft or more, or without a usable radio altitude, there is nothing to judge and the
    // capability stands.
    if (!ra_low(ra)) return true;
    // Speed is no longer judged once the pitch mode is flare; the deviation and sink-rate limits
    // below still apply.
    if (d.fma_pitch != kFmaPitchFlare) {
        // A target left at 0 cannot pass the test below, so without the first FCC the capability
        // is lost until flare. When g_mcp_ias_mach is not 1 the set speed is in thousandths, 780
        // being 0.78, and is converted before the comparison.
        double target = 0.0;
        if (!g_fcc_available[0]) target = 0.0;
        else if (g_mcp_ias_mach == 1) target = g_mcp_speed;
        else
            target = airspeed_tas_to_cas(g_mcp_speed / 1000.0, g_tok_altitude.value.n, g_tok_oat.value.n, 1,
                                         tok(kTokStaticPressure), 1, 1, g_gross_weight_kg * kPoundsPerKg);
        if (!(d.ias_kt > 0 && target > 0 && std::fabs(d.ias_kt - target) <= 5.0)) return false;
    }
    if (std::fabs(d.loc_dev) > 35.0f) return false;
    // The glide slope stops counting at 100 ft and the sink rate at 50 ft: -1100 ft/min fails at
    // 200 ft but not at 40 ft. A missing vertical speed does not fail the check.
    if (std::fabs(d.gs_dev) > 60.0f && ra > 100.0f) return false;
    return !(d.vertical_speed_fpm > kVsInvalid && d.vertical_speed_fpm < -1000.0f && ra > 50.0f);
}

void hcp_text_update() {
    HgsData& d = g_hgs;
    HcpText t{};
    std::memset(t.c, ' ', sizeof t.c);
    d.aiii_arm_state = 0;
    d.hcp_runway_typed = d.hcp_gs_typed = 0;
    d.hcp_reserved = 0;
    // Each way out of this function has to call this, or the record keeps the last update's text.
    // The fields are copied as 8 bare characters without a terminator.
    const auto publish = [&] {
        std::memcpy(d.hcp_mode_text, t.c, 8);
        std::memcpy(d.hcp_armed_text, t.c + 8, 8);
        std::memcpy(d.hcp_runway_text, t.c + 16, 8);
        std::memcpy(d.hcp_gs_text, t.c + 24, 8);
        std::memcpy(d.hcp_text_attr, t.attr, sizeof t.attr);
    };
    // Blank fields are published, so old text does not stay on the panel.
    if (!g_hgs_available) {
        publish();
        return;
    }
    const bool test = d.test_active != 0;
    const auto no_aiii = g_hgs_approach_state == HgsApproachState::kNoAiii;
    if (test) {
        t.put(0, "TEST");
    } else {
        if (d.clr_selected) {
            t.put(0, "CLR");
            // CLR takes the place of the NO AIII text, but the flag must still be raised because
            // it withholds the rollout annunciations.
            if (no_aiii) d.no_aiii_pending = 1;
        } else if (no_aiii) {
            t.put(0, "NO AIII");
            d.no_aiii_pending = 1;
        } else {
            d.no_aiii_pending = 0;
            t.put(0, mode_name(g_hgs_selected_mode));
        }
        t.put(8, mode_name(g_hgs_armed_mode));
        if (g_hgs_armed_mode == HgsMode::kAiii) {
            if (g_aiii_armed) {
                t.put(13, "ARM");
                // "AIII" starts at 8, so this marks its last three characters and leaves the A
                // plain.
                t.mark(9, 11);
                t.mark(13, 15);
                d.aiii_arm_state = 2;
            } else {
                d.aiii_arm_state = 1;
            }
        }
        // hgs_modes_update() raises the cue only while the armed mode is not AIII, so "ARM" is not
        // in these places and the three-letter armed name ends at 10.
        if (g_aiii_not_available_cue) {
            t.put(12, "AIII");
            t.mark(13, 15);
        }
    }
    const int32_t field = g_hcp_entry_field == 0 ? 0 : 1;
    const char* runway_entry = g_hcp_runway_entry[field];
    d.hcp_refresh = 1;
    d.hcp_entry_field = g_hcp_entry_field;
    d.hcp_entry_length = static_cast<int32_t>(entry_length(runway_entry, kHcpEntrySize));
    if (test) {
        if (d.test_page == 7) {
            t.copy(16, d.aircraft_id, sizeof d.aircraft_id, 24);
            // The id's room leaves one character for the cursor.
            t.copy(24, g_hcp_id_entry, kHcpEntrySize, 31);
            // At most 7 typed characters are counted, so the cursor lands on 31 at the furthest.
            t.c[24 + entry_length(g_hcp_id_entry, 7)] = '_';
        }
        publish();
        return;
    }
    // A typed entry hides the stored value until it is emptied.
    if (entry_empty(runway_entry)) {
        if (field == 0) runway_value(t, 'L', g_hgs_runway_length_ft);
        else runway_value(t, 'E', g_hgs_runway_elevation_ft);
    } else {
        d.hcp_runway_typed = 1;
        t.copy(16, runway_entry, kHcpEntrySize, 24);
    }
    // The fixed characters of "-3.00" and its degree sign. A typed entry is laid over them from
    // 24, and those it does not reach remain.
    t.c[24] = '-';
    t.c[26] = '.';
    t.c[29] = static_cast<char>(kDegreeSign);
    if (entry_empty(g_hcp_gs_entry)) {
        // Rounded to hundredths: 2.75 becomes 275.5, cut to 275, and shows as 2.75. The cap at 999
        // keeps the whole part to one digit.
        const double scaled = static_cast<double>(g_hgs_gs_angle_deg) * 100.0 + 0.5;
        const int32_t hundredths = scaled < 0 ? 0 : scaled > 999 ? 999 : static_cast<int32_t>(scaled);
        t.c[25] = static_cast<char>('0' + hundredths / 100);
        t.c[27] = static_cast<char>('0' + hundredths % 100 / 10);
        t.c[28] = static_cast<char>('0' + hundredths % 10);
    } else {
        d.hcp_gs_typed = 1;
        t.copy(24, g_hcp_gs_entry, kHcpEntrySize, 32);
    }
    publish();
}

void hgs_annunciations_update(uint32_t now) {
    HgsData& d = g_hgs;
    // Taken before the flags are cleared, as the record still holds the last update's
    // annunciations and box_step() needs them to see one come on.
    const bool was[kHgsBoxCount] = {d.ann_aiii != 0,      d.ann_flare != 0,   d.ann_rollout != 0,
                                    d.ann_apch_warn != 0, d.ann_to_warn != 0, d.ann_hgs_fail != 0};
    d.ann_aiii = d.ann_rollout = d.ann_reserved = d.ann_no_aiii = d.ann_ro_ctn = d.ann_to_ctn = 0;
    d.ann_flare = d.ann_ro_arm = d.ann_apch_warn = d.ann_to_warn = d.ann_hgs_fail = 0;
    if (g_hgs_powered) {
        if (g_hgs_lights_test == 2 || g_hgs_display_test) {
            d.ann_aiii = d.ann_rollout = d.ann_reserved = d.ann_no_aiii = d.ann_ro_ctn = d.ann_to_ctn = 1;
            d.ann_flare = d.ann_ro_arm = d.ann_apch_warn = d.ann_to_warn = d.ann_hgs_fail = 1;
            // Reloaded on each update of the test, so the boxes stay drawn however long it lasts.
            for (int32_t& b : g_hgs_ann_box) b = kBoxUpdates;
        } else if (!g_hgs_available && g_radio_altitude[0] < kLowRaFt) {
            // The failure is annunciated only while the first radio altitude is below 500 ft;
            // higher up an unavailable HGS shows nothing here.
            d.ann_hgs_fail = 1;
        } else {
            const HgsApproachState a = g_hgs_approach_state;
            const bool capable = g_aiii_capable != 0;
            if (g_hgs_selected_mode == HgsMode::kAiii && a == HgsApproachState::kNormal && capable) {
                d.ann_aiii = 1;
            } else if (a == HgsApproachState::kNoAiii) {
                d.ann_no_aiii = 1;
            }
            d.ann_flare = d.mode == kModeAiiiAir && d.radio_alt_ft > kRaAboveRange && d.radio_alt_ft < 105.0f;
            // While all is well the tick follows now. After that the warning blinks, 250 ms on and
            // 250 ms off, for 5 s and then stays steady.
            if (a != HgsApproachState::kContinue && capable) g_apch_warn_since_ms = now;
            else d.ann_apch_warn = now - g_apch_warn_since_ms > kApchWarnFlashMs || now % 500 < 250;
            // The same AIII approach shows rollout as armed in the air and as active on the
            // ground.
            if ((d.mode == kModeAiiiAir || d.mode == kModeAiiiGround) && !d.no_aiii_pending) {
                d.ann_ro_arm = d.mode == kModeAiiiAir;
                d.ann_rollout = d.mode == kModeAiiiGround;
            }
            d.ann_ro_ctn = a == HgsApproachState::kContinue;
        }
    }
    // The order must match HgsBox and the array taken above, since one index serves all three.
    const bool on[kHgsBoxCount] = {d.ann_aiii != 0,      d.ann_flare != 0,   d.ann_rollout != 0,
                                   d.ann_apch_warn != 0, d.ann_to_warn != 0, d.ann_hgs_fail != 0};
    for (int32_t i = 0; i < kHgsBoxCount; ++i) box_step(g_hgs_ann_box[i], on[i], was[i]);
}

void hgs_modes_update(uint32_t now) {
    HgsData& d = g_hgs;
    // Saved before it is overwritten, so that the change from failing to passing can be seen
    // below.
    const uint8_t approach_was_ok = g_aiii_approach_ok;
    g_aiii_conditions_ok = aiii_conditions_check();
    g_aiii_approach_ok = aiii_approach_check(now);
    g_aiii_ils_ok = aiii_ils_check(1);
    const bool ils_2 = aiii_ils_check(0);
    // Because the ILS check refuses AIII as the selected mode, this also ends the arming on the
    // update after AIII engages.
    if (!g_aiii_ils_ok) g_aiii_armed = 0;

    const bool airborne = d.on_ground == 0;
    const bool aiii_selected = g_hgs_selected_mode == HgsMode::kAiii;
    // Outside a selected AIII approach in the air below 500 ft it reads 1, so the approach warning
    // is not raised for want of capability.
    g_aiii_capable = aiii_selected && ra_low(d.radio_alt_ft) && airborne ? aiii_capability_check() : 1;
    g_aiii_not_available_cue = 0;
    // When the check passes but the cue is not wanted, the code says why: 10 on the ground, 11 in
    // the air with AIII already armed, selected or proposed.
    if (ils_2) {
        if (!airborne || g_aiii_armed || aiii_selected || g_hgs_armed_mode == HgsMode::kAiii)
            g_aiii_ils_code_2 = airborne ? 11 : 10;
        else
            g_aiii_not_available_cue = 1;
    }

    HgsApproachState approach = HgsApproachState::kNormal;
    if (!g_aiii_conditions_ok) {
        // Each branch that is not ready moves this tick to now, so the 5001 ms before engagement
        // start again after a single failed update.
        g_aiii_change_ms = now;
        // An AIII that was proposed but not armed is withdrawn. PRI takes its place, or IMC when
        // PRI is already selected, so the armed and selected modes differ.
        if (!g_aiii_armed && g_hgs_armed_mode == HgsMode::kAiii) {
            g_hgs_armed_mode = HgsMode::kPri;
            if (g_hgs_selected_mode == g_hgs_armed_mode) g_hgs_armed_mode = next_armed(g_hgs_armed_mode);
        }
        // An invalid or out-of-range radio altitude is not above 500 ft.
        if (aiii_selected && airborne)
            approach = d.radio_alt_ft > kLowRaFt ? HgsApproachState::kNoAiii : HgsApproachState::kContinue;
    } else if (!g_aiii_approach_ok) {
        g_aiii_change_ms = now;
    } else if (!g_aiii_armed) {
        g_aiii_change_ms = now;
        // Proposed only on the update in which the approach check starts to pass, so a mode armed
        // afterwards is not overridden on the next one.
        if (!aiii_selected && !approach_was_ok) g_hgs_armed_mode = HgsMode::kAiii;
    } else if (now - g_aiii_change_ms >= kArmedEngageMs) {
        g_hgs_selected_mode = HgsMode::kAiii;
        d.clr_selected = 0;
        if (g_hgs_armed_mode == HgsMode::kAiii) g_hgs_armed_mode = HgsMode::kImc;
    }
    g_hgs_approach_state = approach;

    // The field is switched only while nothing is typed, so a mode change cannot move a half-typed
    // value from length to elevation.
    if (entry_empty(g_hcp_runway_entry[0]) && entry_empty(g_hcp_runway_entry[1]))
        g_hcp_entry_field = d.mode == kModePriGround ? 0 : 1;

    // -1 means idle. Started at 90, the ninetieth passing update finds 1 and engages AIII. One
    // failing update on the way cancels the countdown.
    if (g_aiii_engage_countdown >= 0) {
        if (g_aiii_ils_ok && g_aiii_approach_ok) {
            if (g_aiii_engage_countdown-- <= 1) {
                g_hgs_selected_mode = HgsMode::kAiii;
                g_hgs_armed_mode = HgsMode::kPri;
            }
        } else {
            g_aiii_engage_countdown = -1;
        }
    }

    hcp_text_update();
    hgs_annunciations_update(now);

    // Copied last, after the code overrides and mode changes above, so the record carries this
    // update's final results.
    d.aiii_na_cue = g_aiii_not_available_cue;
    d.aiii_approach_ok = g_aiii_approach_ok;
    d.aiii_conditions_ok = g_aiii_conditions_ok;
    d.aiii_ils_ok = g_aiii_ils_ok;
    d.aiii_armed = g_aiii_armed;
    d.aiii_capable = g_aiii_capable;
    d.approach_state = static_cast<int32_t>(g_hgs_approach_state);
    d.aiii_reason_1 = g_aiii_conditions_reason;
    d.aiii_reason_2 = g_aiii_approach_reason;
    d.aiii_reason_3 = g_aiii_ils_code_1;
    d.aiii_reason_4 = g_aiii_ils_code_2;
}

void hgs_mode_select() { hgs_modes_update(plat::get_tick_count()); }

LOAD_VALUES(g_aiii_approach_reason, g_aiii_capable, g_aiii_change_ms, g_aiii_conditions_reason, g_aiii_dev_bad_ms,
            g_aiii_ils_code_1, g_aiii_ils_code_2, g_aiii_not_available_cue, g_apch_warn_since_ms, g_hcp_entry_field,
            g_hcp_gs_entry, g_hcp_id_entry, g_hcp_runway_entry, g_hgs_ann_box, g_hgs_approach_state)
