/*
 * Tunes the two NAV receivers, and the ADF where the route calls for it, once per update while
 * automatic tuning is switched on. radio_autotune_update first settles which receivers are in auto
 * mode and when a VOR search falls due, then offers each auto receiver the route's reference
 * navaid, the approach aid and, failing both, the nearest VOR. The text readers turn a frequency
 * or channel text into what the radios take, and refuse text that does not fit. The tuning kind,
 * the retune request and the timers carry state from one update to the next, so a search that
 * cannot be made now stays pending.
 */
#include "fmc/core/radio_autotune.h"
#include "fmc/core/mcp_course_entries.h"
#include "base/load_values.h"
#include "fmc/core/fmc_steps.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_modes.h"
#include "base/geodesy.h"
#include "cdu/keys/nav_options.h"
#include "fmc/core/crew_entry_records.h"
#include "fmc/route/active_route.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "controls/radios/nav_panel_records.h"
#include "controls/radios/nav_panel_standby_records.h"
#include "displays/nd/nd_inputs.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/gls_channels.h"
#include "fmc/core/route_markers.h"
#include "fmc/route/dep_arr.h"
#include "fmc/route/route_list.h"
#include "navdb/procedures.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"
#include "systems/nd_nearby.h"
#include "systems/radio_panel_power.h"

int32_t g_nav_manual_timer[2] = {270, 270};
int32_t g_nav_retune_timer[2];
uint8_t g_nav_retune_request[2];
// The start value 1 matches neither kind that tune_text sets, so its first frequency or channel
// goes out even if the receiver already shows it. It also holds back the nearest-VOR search, which
// wants kind 2.
int32_t g_nav_tune_kind[2] = {1, 1};
uint8_t g_nav_tuned_now[2];

namespace {

constexpr int32_t kManualFrames = 270;
// With 270 frames taken as 15 s, 4320 ticks are 240 s at simulation rate 1.
constexpr int32_t kRetuneTicks = 4320;
constexpr uint32_t kNavSet[2] = {key_event::kNav1Set, key_event::kNav2Set};
constexpr uint32_t kAdfSet[2] = {key_event::kAdf1Set, key_event::kAdf2Set};

uint32_t& active_freq(int32_t n) { return n == 0 ? NAV1_ActiveFreq : NAV2_ActiveFreq; }

bool all_digits(const char* s, int32_t n) {
    for (int32_t i = 0; i < n; ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

void tune_nav(int32_t n, int32_t bcd) {
    g_nav_tuning_echo[n] = 1;
    trigger_key_event(kNavSet[n], static_cast<uint32_t>(bcd));
    // Written here as well as sent, so that later comparisons in the same update see the new
    // frequency. The search for the second receiver relies on this to avoid the station just given
    // to the first.
    active_freq(n) = static_cast<uint32_t>(bcd);
    g_nav_tuned_now[n] = 1;
}

// The route navaid or the approach aid: a frequency when it differs or the FMC did not set the present one, a
// GLS channel when it differs; the kind marks what the FMC set.
bool tune_text(int32_t n, const char* text, bool allow_adf) {
    int32_t bcd = nav_frequency_bcd(text);
    if (bcd >= 0) {
        if (static_cast<uint32_t>(bcd) != active_freq(n) || g_nav_tune_kind[n] != 2) tune_nav(n, bcd);
        g_nav_tune_kind[n] = 2;
        return true;
    }
    if (gls_channel_text(text)) {
        // An unchanged channel that is already marked as the FMC's own leaves g_nav_tuned_now at
        // 0, so the flag shows a change and not mere holding.
        if (std::strcmp(g_gls_channel[n], text) != 0 || g_nav_tune_kind[n] != 0) {
            std::snprintf(g_gls_channel[n], sizeof g_gls_channel[n], "%s", text);
            g_nav_tuned_now[n] = 1;
        }
        g_nav_tune_kind[n] = 0;
        return true;
    }
    // ADF comes last because a five-digit text from 20001 to 39999 would also read as an ADF
    // frequency. The NAV kind and tuned flag stay as they are, but the true result still makes the
    // caller treat the receiver as held.
    if (!allow_adf) return false;
    int64_t adf = adf_frequency_bcd(text);
    if (adf < 0) return false;
    trigger_key_event(kAdfSet[n], static_cast<uint32_t>(adf));
    return true;
}

// A receiver without power, failed, or behind a dead control panel puts itself back on the dead frequency at
// once: a frequency sent to it would only come back as a hand tuning.
bool receiver_tunable(int32_t n) {
    return g_vor_status[n] == 3 && g_mmr_state[n] == MmrState::kOperating && !g_nav_panel_unpowered[n];
}

bool list_has_route_end(const FlightPlanLeg* leg) {
    for (; leg; leg = leg->next)
        if (leg->map || leg->type == LegType::kRunway) return true;
    return false;
}

// Keeps localizers out of the nearest-VOR search. Text that atof cannot read gives 0 and fails the
// range test, so it passes here as no localizer and is left to nav_frequency_bcd to refuse.
bool localizer_frequency(const char* freq) {
    double f = std::atof(freq);
    if (!(f >= 108.0 && f <= 111.95)) return false;
    int32_t tenths = static_cast<int32_t>(std::lround(f * 10.0)) % 10;
    return f >= 108.0 && f <= 111.95 && tenths % 2 == 1;
}

// An inhibit names one station: its ident at its position.
bool inhibited(const NavaidRecord& n) {
    // An empty ident marks a free slot. The position must agree within 0.01 in latitude and
    // longitude because idents repeat around the world.
    for (int i = 0; i < 4; ++i)
        if (g_nav_inhibit_idents[i][0] && std::strcmp(g_nav_inhibit_idents[i], n.ident) == 0 &&
            std::fabs(g_nav_inhibit_position[i].lat - n.position.lat) <= 0.01 &&
            std::fabs(g_nav_inhibit_position[i].lon - n.position.lon) <= 0.01)
            return true;
    return false;
}

// The nearest VOR of the ND's lists that neither receiver has and that is not inhibited.
bool tune_nearest_vor(int32_t n) {
    if (!latlon_valid(&g_position)) return false;
    const NavaidRecord* best = nullptr;
    int32_t best_bcd = -1;
    // Doubles as the search limit: a station 1000 NM away or farther is not taken.
    double best_d = 1000.0;
    for (const NdList<NavaidRecord>* list : nd_navaid_lists()) {
        // A list with its rebuild flag set is passed over for this update instead of being read.
        if (list->rebuild.load() != 0) continue;
        for (int32_t i = 0; i < list->count && i < kNdListCapacity; ++i) {
            const NavaidRecord& v = list->entries[i];
            if (std::strncmp(v.type, "VOR", 3) != 0 || localizer_frequency(v.freq) || inhibited(v)) continue;
            int32_t bcd = nav_frequency_bcd(v.freq);
            // Stations on the present frequency of either receiver are skipped, this receiver's
            // own included, so a successful search moves it to another station.
            if (bcd < 0 || static_cast<uint32_t>(bcd) == NAV1_ActiveFreq || static_cast<uint32_t>(bcd) == NAV2_ActiveFreq)
                continue;
            double d = gc_distance_nm(&g_position, &v.position);
            if (d < best_d) {
                best_d = d;
                best = &v;
                best_bcd = bcd;
            }
        }
    }
    if (!best) return false;
    if (static_cast<uint32_t>(best_bcd) != active_freq(n)) tune_nav(n, best_bcd);
    // Cleared only after a station was found; a search without result leaves the request standing
    // for the next update.
    g_nav_retune_request[n] = 0;
    return true;
}

}  // namespace

// The whole text must be a number. "109.9" becomes 10990 hundredths, less 10000 is 990, packed as
// 0x0990. The early range test also turns away NaN and values too large for lround.
int32_t nav_frequency_bcd(const char* text) {
    if (!text || !text[0] || std::strlen(text) > 7) return -1;
    char* end = nullptr;
    double mhz = std::strtod(text, &end);
    if (end == text || *end != '\0' || !(mhz > 100.0 && mhz < 200.0)) return -1;
    // Rounding is needed because a product such as 110.35 * 100 may land just below the whole
    // number, and truncation would then lose a hundredth.
    long hundredths = std::lround(mhz * 100.0);
    if (hundredths < 10800 || hundredths >= 11800) return -1;
    int32_t v = static_cast<int32_t>(hundredths - 10000);
    return ((v / 1000) << 12) | (((v / 100) % 10) << 8) | (((v / 10) % 10) << 4) | (v % 10);
}

bool gls_channel_text(const char* text) {
    // Length and digits are checked first, so atoi sees exactly five digits and can neither
    // overflow nor stop early.
    if (!text || std::strlen(text) != 5 || !all_digits(text, 5)) return false;
    int32_t c = std::atoi(text);
    return c >= 20001 && c <= 39999;
}

int64_t adf_frequency_bcd(const char* text) {
    if (!text) return -1;
    size_t len = std::strlen(text);
    // Digit place (0 the top nibble) of each character; -1 skips it.
    int32_t places[6] = {-1, -1, -1, -1, -1, -1};
    // The length alone picks the layout, except that six characters are split by a point at index
    // 4. "350" fills places 1 to 3 and gives 0x03500000; "350.5" adds place 4 for 0x03505000;
    // "1234.5" starts at place 0 and gives 0x12345000.
    switch (len) {
        case 3: places[0] = 1; places[1] = 2; places[2] = 3; break;
        case 4: places[0] = 0; places[1] = 1; places[2] = 2; places[3] = 3; break;
        case 5: places[0] = 1; places[1] = 2; places[2] = 3; places[4] = 4; break;
        case 6:
            if (text[4] == '.') {
                places[0] = 0; places[1] = 1; places[2] = 2; places[3] = 3; places[5] = 4;
            } else {
                places[0] = 1; places[1] = 2; places[2] = 3; places[4] = 4; places[5] = 5;
            }
            break;
        default: return -1;
    }
    // Sixty-four bits keep a leading 8 or 9 in the top nibble positive, so that -1 stays free to
    // mean failure.
    int64_t bcd = 0;
    for (size_t i = 0; i < len; ++i) {
        if (places[i] < 0) continue;
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
        bcd |= static_cast<int64_t>(text[i] - '0') << (28 - 4 * places[i]);
    }
    return bcd;
}

// Takes one of the five prefixes, or a listed letter followed by two digits. The length test
// matters twice: strchr would match the terminator of an empty name, and all_digits reads two
// characters past the first.
bool landing_aid_approach(const char* name) {
    if (!name || std::strlen(name) < 3) return false;
    for (const char* p : {"ILS", "IGS", "LOC", "LDA", "GLS"})
        if (std::strncmp(name, p, 3) == 0) return true;
    return std::strchr("IGLXJB", name[0]) && all_digits(name + 1, 2);
}

const ProcedureLeg* route_selected_approach(bool destination_first) {
    int32_t base = (g_active_route - 1) * 10;
    // With steps of 10, only routes 1 and 2 pass; route 0 gives -10 and returns null before the
    // table is indexed.
    if (base < 0 || base > 10) return nullptr;
    const ProcedureLeg* origin = g_selected_procedures[base + 4][0];
    const ProcedureLeg* destination = g_selected_procedures[base + 8][0];
    if (destination_first) return destination ? destination : origin;
    return origin ? origin : destination;
}

void nav_frequency_text(uint32_t bcd, char* out, int32_t size) {
    // The leading 1 is put back because the BCD does not hold it: 0x1035 prints as "110.35".
    std::snprintf(out, static_cast<size_t>(size), "1%u%u.%u%u", (bcd >> 12) & 15, (bcd >> 8) & 15, (bcd >> 4) & 15,
                  bcd & 15);
}

void nav_inhibit_set(int32_t slot, const char* ident, LatLon position) {
    if (slot < 0 || slot > 3) return;
    std::snprintf(g_nav_inhibit_idents[slot], sizeof g_nav_inhibit_idents[slot], "%s", ident);
    g_nav_inhibit_position[slot] = position;
    // The next update takes at least 1 off a zero timer, which makes it negative and raises a
    // retune request. Receivers in manual mode are left alone.
    for (int32_t n = 0; n < 2; ++n)
        if (g_nav_autotune_state[n] == NavTuneMode::kAuto) g_nav_retune_timer[n] = 0;
}

void radio_autotune_update() {
    // Cleared before the early returns, so a tuned flag lasts one update even when automatic
    // tuning is switched off.
    g_nav_tuned_now[0] = g_nav_tuned_now[1] = 0;
    if (!g_options.AutoRadioTuning || g_frame_count < 11) return;
    for (int32_t n = 0; n < 2; ++n) {
        // A hand tuning leaves auto mode; 15 s without a station bring it back.
        if (g_nav_tuning_changed[n]) {
            g_nav_tuning_changed[n] = 0;
            g_nav_autotune_state[n] = NavTuneMode::kManual;
            g_nav_manual_timer[n] = kManualFrames;
        }
        if (g_nav_autotune_state[n] == NavTuneMode::kAuto) continue;
        // A signal restarts the full count, so the return to auto needs an unbroken run of frames
        // without one.
        if (tok(n == 0 ? kTokNav1Signal : kTokNav2Signal) != 0.0) {
            g_nav_manual_timer[n] = kManualFrames;
        } else if (--g_nav_manual_timer[n] <= 0) {
            g_nav_autotune_state[n] = NavTuneMode::kAuto;
            // Asked for directly because, with both receivers in manual mode, the function returns
            // before the retune timers are touched and a timer may still have most of its ticks
            // left.
            g_nav_retune_request[n] = 1;
            g_nav_manual_timer[n] = kManualFrames;
        }
    }
    if (g_nav_autotune_state[0] != NavTuneMode::kAuto && g_nav_autotune_state[1] != NavTuneMode::kAuto) return;
    for (int32_t n = 0; n < 2; ++n) {
        if (g_nav_autotune_state[n] != NavTuneMode::kAuto) {
            // Held at zero, so the first update after the return to auto makes it negative and
            // brings a search without waiting out the interval.
            g_nav_retune_timer[n] = 0;
            continue;
        }
        // The interval shrinks with simulation rate, as at rate 4 it takes about 1080 updates.
        // Rates below 1 count as 1; otherwise the cast would give 0 and stop the timer.
        g_nav_retune_timer[n] -= static_cast<int32_t>(g_sim_rate < 1.0 ? 1.0 : g_sim_rate);
        if (g_nav_retune_timer[n] < 0) {
            g_nav_retune_timer[n] = kRetuneTicks;
            g_nav_retune_request[n] = 1;
        }
    }

    int32_t list = route_list_of(g_active_route, 0);
    const FlightPlanLeg* first = list >= 0 ? g_route_heads[list] : nullptr;
    bool tuned = false;
    for (int32_t n = 0; n < 2; ++n) {
        if (g_nav_autotune_state[n] != NavTuneMode::kAuto || !receiver_tunable(n)) continue;
        bool held = false;   // on the route's navaid or the approach's aid, tuned now or before
        // The route's reference navaid while LNAV flies it.
        if (g_afds_roll_mode == kRollLnav && first &&
            ((first->condition_point && first->condition == LabelKind::kNavaid && first->radial >= 0) || first->leg_type == LegClass::kDmeArc) &&
            first->frequence[0]) {
            if (tune_text(n, first->frequence, true)) tuned = held = true;
            if (first->condition == LabelKind::kNavaid && first->radial >= 0 && first->dist <= 0.0 && g_course_autoset[n])
                mcp_course_set(n, first->radial);
        }
        // The approach's localizer or GLS channel once the approach is near.
        const ProcedureLeg* app = route_selected_approach(false);
        LatLon first_pos = first ? LatLon{first->lat, first->lon} : LatLon{kUnsetCoord, kUnsetCoord};
        // The lower bounds matter: a marker distance of -1 means no marker and would otherwise
        // pass as near. Descent and approach phase count as near whatever the distances.
        bool near = (g_dist_to_runway >= 0.0 && g_dist_to_runway <= 150.0) ||
                    (g_td_marker.distance_from_aircraft >= 0.0 && g_td_marker.distance_from_aircraft <= 50.0) ||
                    g_flight_phase == FlightPhase::Descent || g_flight_phase == FlightPhase::Approach;
        if (app && landing_aid_approach(app->name) && g_approach_freq_text[0] && first && list_has_route_end(first) &&
            latlon_valid(&first_pos) && near) {
            if (tune_text(n, g_approach_freq_text, false)) {
                tuned = held = true;
                if (g_course_autoset[n] && g_approach_course <= 360) mcp_course_set(n, g_approach_course);
            }
        }
        // Otherwise the nearest VOR once the FMC has set a frequency itself, unless an approach mode flies. A
        // receiver held on the route's or the approach's aid keeps it: the search would replace that frequency
        // in the frame it was set.
        bool fmc_tuned = g_nav_tune_kind[n] == 2 && !held;
        bool approach_mode = g_afds_pitch_mode == PitchMode::kApp || g_afds_roll_mode == kRollVorLoc ||
                             g_afds_roll_mode == kRollAppLoc;
        // With both VOR and DME updating inhibited on NAV OPTIONS a VOR serves no position: none is sought.
        bool updating = !(g_vor_update_flag && g_dme_update_flag);
        // The request outlives an update in which these conditions fail, so the search is made as
        // soon as they allow it.
        if (g_nav_retune_request[n] && fmc_tuned && !approach_mode && updating) {
            bool at_once = tok(kTokNav1GsFlag) == 0.0 && (static_cast<int32_t>(tok(kTokNav1Code)) & 0x80) == 0;
            bool allowed = at_once || tok(kTokRadioHeight) >= 2500.0 || tok(kTokFlapHandle) < 0.0;
            if (allowed && tune_nearest_vor(n)) tuned = true;
        }
    }
    // Counts holding an aid as well as a fresh tuning. While either receiver holds one, a cleared
    // course flag stays cleared and the course is not written again; once neither does, both flags
    // are set for the next aid.
    if (!tuned) g_course_autoset[0] = g_course_autoset[1] = 1;
}

LOAD_VALUES(g_nav_manual_timer, g_nav_retune_request, g_nav_retune_timer, g_nav_tune_kind, g_nav_tuned_now)
