/*
 * Turns the target list into threat classes, one climb and one descend limit, and aural requests.
 * tcas_evaluate_threats clears the shared outputs, then evaluate_target takes the targets in list
 * order: it works out the geometry, classes the target and, for a resolution, lets advise pick
 * sense, strength and aural. advise merges its result into the limits at once, so choose_aurals
 * can judge conflicts and sounds only after the last target. Class, sense, strength and age stay
 * with the target between evaluations, and changes in them decide what is heard.
 */
#include "surveillance/tcas_threats.h"

#include <algorithm>
#include <cmath>

#include "base/geodesy.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/panel_steps.h"
#include "fmc/core/fmc_perf_values.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sound/sound_play.h"
#include "surveillance/attitude_alert_records.h"
#include "surveillance/alert_lights.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"

namespace {

// The TCAS II sensitivity levels 2..8.
struct LevelRow {
    // Tau is in seconds, dmod in nautical miles, zthr and alim in feet. The dmod catches a target
    // that is near but closes too slowly for its tau.
    double ta_tau, ta_dmod, ta_zthr, ra_tau, ra_dmod, ra_zthr, alim;
};
constexpr LevelRow kLevels[7] = {
    {20, 0.30, 850, 15, 0.20, 600, 300}, {25, 0.33, 850, 15, 0.20, 600, 300}, {30, 0.48, 850, 20, 0.35, 600, 300},
    {40, 0.75, 850, 25, 0.55, 600, 350}, {45, 1.00, 850, 30, 0.80, 600, 400}, {48, 1.30, 850, 35, 1.10, 700, 600},
    {48, 1.30, 1200, 35, 1.10, 800, 700},
};

constexpr double kNoTau = 10000.0;   // seconds: not converging
constexpr double kCeilingFt = 41000.0;

const char* aural_word(int32_t code) {
    switch (code) {
    case kAuralMonitorVs: return "MonitorVspeed";
    case kAuralClimb: return "Climb";
    case kAuralCrossingClimb: return "CrossingClimb";
    case kAuralDescend: return "Descend";
    case kAuralCrossingDescend: return "CrossingDescend";
    case kAuralIncreaseClimb: return "IncreaseClimb";
    case kAuralIncreaseDescent: return "IncreaseDescent";
    case kAuralDescendNow: return "DescentNow";
    case kAuralClimbNow: return "ClimbNow";
    case kAuralAdjustVs: return "AdjustVspeed";
    case kAuralMaintain: return "Maintain";
    case kAuralMaintainCrossing: return "MaintainCross";
    case kAuralTraffic: return "Traffic";
    case kAuralClearOfConflict: return "ClearConflict";
    default: return nullptr;
    }
}

// The code is taken even when its sound cannot play, so that it is not asked for again.
void start_aural(int32_t code) {
    // The last code stays in g_tcas_aural, so a request repeated every second sounds once.
    // choose_aurals clears it when neither the present nor the previous classes reach an advisory.
    if (g_tcas_aural == code) return;
    g_tcas_aural = code;
    if (const char* word = aural_word(code)) sound_play(word, 1);
}

// The sense step's outcomes; C climb, D descend, by the projection that chose them.
enum class SenseResult { kC1, kC2, kC3, kC8, kC9, kD4, kD5, kD6, kD7, kD10 };
// Depends on the enum order: the climb results come first and end with kC9, so a new result must
// go on its own side.
bool is_climb(SenseResult r) { return r <= SenseResult::kC9; }
bool is_crossing(SenseResult r) { return r == SenseResult::kC8 || r == SenseResult::kD4; }

// Own altitude after `seconds` of a manoeuvre from `fpm`: the rate holds five seconds, then moves 5 ft/s a
// second toward `limit_fps` (never away from it).
double manoeuvre_altitude(double altitude, double fpm, double seconds, double limit_fps) {
    // From level flight toward 25 ft/s over 10 seconds the rate stays 0 for five seconds, then
    // runs 5, 10, 15, 20, 25, which gains 75 ft. A rate already past the limit is kept, and a part
    // second at the end uses the last rate.
    double rate = fpm / 60.0, z = altitude;
    const int32_t steps = static_cast<int32_t>(std::clamp(std::floor(seconds), 0.0, kNoTau));
    for (int32_t s = 1; s <= steps; ++s) {
        if (s > 5) rate = limit_fps < 0 ? (rate > limit_fps ? std::max(rate - 5.0, limit_fps) : rate)
                                        : (rate < limit_fps ? std::min(rate + 5.0, limit_fps) : rate);
        z += rate;
    }
    return z + rate * (seconds - steps);
}

// r is the range in nautical miles, th the seconds to closest approach, Ht and Vt the target's
// altitude and vertical speed. Zt and Za are the target's and own altitudes at th; they mean
// something only when projection is set, since th can be kNoTau.
struct Geometry {
    double r, th, Ht, Vt, Zt, Za;
    bool projection;
};

SenseResult choose_sense(const TcasOwnShip& o, const Geometry& g, const LevelRow& row) {
    const double Ha = o.altitude, Va = o.vertical_speed;
    if (!g.projection) return Ha < g.Ht ? SenseResult::kD10 : SenseResult::kC9;
    if (Ha < g.Ht) {
        if (g.Za <= g.Zt) return SenseResult::kD5;
        // Own ship is below now but would end above. A descent at 1,500 ft/min is tried first,
        // then one at 2,000; if neither opens alim, the climb through the target's altitude is
        // chosen. Example with alim 400: own 10,000 ft climbing 1,200 ft/min, target level at
        // 10,300, th 25. Za is 10,500, z1 comes to 9,780, and the gap of 520 ft gives kD6.
        const double z1 = manoeuvre_altitude(Ha, Va, g.th, -25.0), z2 = manoeuvre_altitude(Ha, Va, g.th, -100.0 / 3.0);
        if (g.Zt - z1 > row.alim) return SenseResult::kD6;
        return g.Zt - z2 <= row.alim ? SenseResult::kC8 : SenseResult::kD7;
    }
    if (g.Za >= g.Zt) return SenseResult::kC1;
    const double z1 = manoeuvre_altitude(Ha, Va, g.th, 25.0), z2 = manoeuvre_altitude(Ha, Va, g.th, 100.0 / 3.0);
    if (z1 - g.Zt > row.alim) return SenseResult::kC2;
    return z2 - g.Zt > row.alim ? SenseResult::kC3 : SenseResult::kD4;
}

struct Strength {
    double value;
    bool preventive;
};

// Without closure the time to closest approach is th, not r / closure.
double required_rate(double feet, const Geometry& g) { return feet / (g.th / 60.0); }

Strength climb_strength(const TcasOwnShip& o, const Geometry& g, const LevelRow& row, SenseResult result,
                        bool new_advisory) {
    const double Ha = o.altitude;
    // The vertical speed that puts own ship alim above the target at th. With alim 400, Zt 10,000,
    // own altitude 10,100 and th 30 it is 600 ft/min, which the bands below raise to 1,500.
    const double q = (row.alim + g.Zt - Ha) / g.th * 60.0;
    if (new_advisory && g.projection && Ha - g.Ht > 2000.0 && g.Vt > o.vertical_speed && g.th <= row.ra_tau && q <= 0) {
        // A preventive advisory limits the descent instead of asking for a climb, and rounds
        // toward zero: a q of -1,200 permits at most 1,000 ft/min down.
        const double limit = q <= -2000 ? -2000 : q <= -1000 ? -1000 : q <= -500 ? -500 : 0;
        return {limit, true};
    }
    if (result == SenseResult::kC2) return {1500, false};
    if (result == SenseResult::kC3) return {2000, false};
    const double need = g.projection ? q : required_rate(g.Ht + row.alim - Ha, g);
    // The climb bands take the stronger standard rate.
    return {need <= 1500 ? 1500.0 : need <= 2000 ? 2000.0 : need <= 3000 ? 3000.0 : need <= 4000 ? 4000.0 : 4400.0, false};
}

Strength descend_strength(const TcasOwnShip& o, const Geometry& g, const LevelRow& row, SenseResult result,
                          bool new_advisory) {
    const double Ha = o.altitude;
    const double q = (g.Zt - row.alim - Ha) / g.th * 60.0;
    if (new_advisory && g.projection && g.Ht - Ha > 2000.0 && o.vertical_speed > g.Vt && g.th <= row.ra_tau && q >= 0) {
        const double limit = q >= 2000 ? 2000 : q >= 1000 ? 1000 : q >= 500 ? 500 : 0;
        return {limit, true};
    }
    if (result == SenseResult::kD6) return {-1500, false};
    if (result == SenseResult::kD7) return {-2000, false};
    const double need = g.projection ? q : required_rate(g.Ht - row.alim - Ha, g);
    // The descend bands take the weaker standard rate.
    return {need > -2000 ? -1500.0 : need > -3000 ? -2000.0 : need > -4000 ? -3000.0 : need > -4400 ? -4000.0 : -4400.0,
            false};
}

int32_t crossing_or(bool crossing, int32_t plain, int32_t crossed) { return crossing ? crossed : plain; }

// Sense, strength and aural of a target in RA.
void advise(TrafficTarget& t, const TcasOwnShip& o, const Geometry& g, const LevelRow& row) {
    const double Ha = o.altitude, Va = o.vertical_speed;
    SenseResult result = choose_sense(o, g, row);
    bool climb = is_climb(result);
    const bool crossing = is_crossing(result);
    Strength s{};
    // A crossing reversal with the aircraft under 300 ft apart waits until the advisory is 9 evaluations old.
    const bool reversal_allowed = t.ra_ticks > 8 || std::fabs(Ha - g.Ht) >= 300.0 || !crossing;
    // A reversal that must wait keeps the old sense and strength, so the branches below see a
    // continuing advisory with nothing to increase.
    if (climb && t.ra_sense == RaSense::kDescend && !reversal_allowed) {
        climb = false;
        s = {t.ra_strength, false};
    } else if (!climb && t.ra_sense == RaSense::kClimb && !reversal_allowed) {
        climb = true;
        s = {t.ra_strength, false};
    } else {
        const bool fresh = t.ra_sense == RaSense::kNone;
        s = climb ? climb_strength(o, g, row, result, fresh) : descend_strength(o, g, row, result, fresh);
    }
    const double zref = g.projection ? g.Zt : g.Ht;
    const bool above = Ha > zref + row.alim, below = Ha < zref - row.alim;
    const RaSense sense = climb ? RaSense::kClimb : RaSense::kDescend;
    // Kept for the merge at the end, which passes on an aural only when it differs from the
    // previous one.
    t.prev_aural_code = t.aural_code;
    const bool grows = (t.ra_strength >= 0 && s.value >= 0 && s.value > t.ra_strength) ||
                       (t.ra_strength <= 0 && s.value <= 0 && s.value < t.ra_strength);
    if (t.ra_sense == sense && crossing && grows) {
        // A continuing crossing advisory that only strengthens says nothing new.
    } else if (t.ra_sense == RaSense::kClimb && !climb) {
        t.ra_ticks = 0;
        t.ra_sense = RaSense::kDescend;
        if (below) {
            t.ra_strength = 0;
            t.aural_code = kAuralAdjustVs;
        } else {
            t.ra_strength = s.value;
            t.aural_code = Va <= s.value || o.below_1100 ? crossing_or(crossing, kAuralMaintain, kAuralMaintainCrossing)
                                                         : kAuralDescendNow;
        }
    } else if (t.ra_sense == RaSense::kClimb) {
        if (above) {
            t.ra_strength = 0;
            t.aural_code = kAuralAdjustVs;
        } else if (Va < s.value && t.ra_strength < s.value) {
            // A continuing climb strengthens only while own ship is still slower than the new
            // rate; a smaller need leaves the strength as it is.
            t.ra_strength = s.value;
            t.aural_code = kAuralIncreaseClimb;
        }
    } else if (t.ra_sense == RaSense::kDescend && climb) {
        t.ra_ticks = 0;
        t.ra_sense = RaSense::kClimb;
        if (above) {
            t.ra_strength = 0;
            t.aural_code = kAuralAdjustVs;
        } else {
            t.ra_strength = s.value;
            const double ceiling = o.max_altitude > 0 ? std::min(o.max_altitude, kCeilingFt) : kCeilingFt;
            // Within 200 ft of the ceiling the reversal asks to monitor the vertical speed rather
            // than climb. With a maximum altitude of 37,000 ft that starts at 36,800; with none
            // set, at 40,800.
            if (Ha >= ceiling - 200.0) t.aural_code = kAuralMonitorVs;
            else t.aural_code = s.value <= Va ? crossing_or(crossing, kAuralMaintain, kAuralMaintainCrossing) : kAuralClimbNow;
        }
    } else if (t.ra_sense == RaSense::kDescend) {
        if (below) {
            t.ra_strength = 0;
            t.aural_code = kAuralAdjustVs;
        } else if (s.value < Va && s.value < t.ra_strength && !o.below_1550) {
            t.ra_strength = s.value;
            t.aural_code = kAuralIncreaseDescent;
        }
    } else {
        t.ra_sense = sense;
        t.ra_strength = s.value;
        // No code counts as given yet, so the first aural of the advisory passes the comparison in
        // the merge.
        t.prev_aural_code = 0;
        t.ra_ticks = 0;
        if (climb && s.preventive) {
            t.aural_code = s.value > 0 || Va < s.value ? kAuralMaintain : kAuralMonitorVs;
        } else if (climb && above) {
            t.ra_strength = 0;
            t.aural_code = kAuralAdjustVs;
        } else if (climb) {
            t.aural_code = Va <= s.value ? crossing_or(crossing, kAuralClimb, kAuralCrossingClimb)
                                         : crossing_or(crossing, kAuralMaintain, kAuralMaintainCrossing);
        } else if (s.preventive) {
            t.aural_code = s.value < 0 || s.value < Va ? kAuralMaintain : kAuralMonitorVs;
        } else if (below) {
            t.ra_strength = 0;
            t.aural_code = kAuralAdjustVs;
        } else if (Va < s.value || o.below_1100) {
            t.aural_code = crossing_or(crossing, kAuralMaintain, kAuralMaintainCrossing);
        } else if (!o.below_1000) {
            t.aural_code = crossing_or(crossing, kAuralDescend, kAuralCrossingDescend);
        }
    }
    const int32_t side = t.ra_sense == RaSense::kClimb ? 0 : 1;
    double& limit = side == 0 ? g_ra_climb_vs : g_ra_descend_vs;
    g_ra_senses[side] = side == 0 ? 1 : 2;
    // Each side keeps its most demanding target: climbs of 1,500 and 2,000 leave 2,000, descents
    // of -1,500 and -2,000 leave -2,000. A later target of equal strength changes neither the
    // limit nor the aural.
    const bool stronger = side == 0 ? limit < t.ra_strength : limit > t.ra_strength;
    if (limit == kNoVsLimit || stronger) {
        limit = t.ra_strength;
        if (t.aural_code != t.prev_aural_code) g_ra_aural_codes[side] = t.aural_code;
    }
}

int32_t candidate_class(const TrafficTarget& t, const TcasOwnShip& o, const Geometry& g, const LevelRow& row) {
    // Range and altitude are graded apart from 1 to 4, and a class needs both grades: a target
    // close in range but far off in altitude gets no advisory.
    int32_t h = 1;
    if (g.th <= row.ra_tau || g.r <= row.ra_dmod) h = 4;
    else if (g.th <= row.ta_tau || g.r <= row.ta_dmod) h = 3;
    else if (g.r <= 6.0) h = 2;
    const double Ha = o.altitude, rel = g.Vt - o.vertical_speed;
    double tv = kNoTau;
    if (rel != 0.0) {
        // Seconds until the altitudes meet. A target 1,000 ft above and sinking 2,000 ft/min
        // relative to own ship gives -30, so tv is 30; a positive x means the altitudes are
        // drawing apart.
        const double x = (g.Ht - Ha) / rel * 60.0;
        tv = x > 0.0 ? kNoTau : std::fabs(x);
    }
    int32_t v = 1;
    if (tv <= row.ra_tau) {
        // The range allowed at the moment the altitudes meet grows from 0.2 nm at 1,000 ft to 1.1
        // at 30,000. At 15,500 ft it is 0.65: a target at 2.5 nm closing at 360 kt with tv 20 will
        // be at 0.5 nm, so v is 4.
        const double d = Ha < 1000.0 ? 0.2 : Ha <= 30000.0 ? (Ha - 1000.0) / 29000.0 * 0.9 + 0.2 : 1.1;
        v = g.r - t.closure_rate * tv / 3600.0 <= d ? 4 : 3;
    } else {
        const double dz = std::fabs(g.Ht - Ha);
        if (dz < row.ra_zthr) v = 4;
        else if (tv <= row.ta_tau || dz < row.ta_zthr) v = 3;
        else if (dz < 1200.0) v = 2;
    }
    if (h == 4 && v == 4 && o.mode == TcasMode::kTaRa && t.sensitivity_level >= 3 && !o.below_1000)
        return kTrafficResolution;
    if (h >= 3 && v >= 3 && o.mode != TcasMode::kStandby) return kTrafficAdvisory;
    if (h >= 2 && v >= 2) return kTrafficProximate;
    return kTrafficOther;
}

// A new target waits out its hold; a class is taken after three evaluations at the same candidate.
void classify(TrafficTarget& t, int32_t candidate) {
    t.prev_class = t.threat_class;
    // For a target appended with hold 5, the first three evaluations only count down, the fourth
    // and fifth also count the candidate, and the sixth can take the class.
    if (t.hold > 0) {
        t.threat_class = kTrafficNone;
        --t.hold;
    }
    if (t.hold >= 2) return;
    const int32_t c = candidate - 1;
    if (t.confirm[c] < 2) {
        // A different candidate sets the other counters to zero, and the old class stands until
        // the new one is confirmed, so leaving a resolution takes three evaluations too.
        for (int32_t i = 0; i < 4; ++i) t.confirm[i] = i == c ? static_cast<uint8_t>(t.confirm[i] + 1) : 0;
        return;
    }
    t.threat_class = candidate;
}

void evaluate_target(TrafficTarget& t, const TcasOwnShip& o) {
    const LevelRow& row = kLevels[std::clamp<int32_t>(t.sensitivity_level, 2, 8) - 2];
    Geometry g{};
    const LatLon at{t.latitude, t.longitude};
    g.r = gc_distance_nm(&o.position, &at);
    g.th = t.closure_rate > 0.0 ? g.r / t.closure_rate * 3600.0 : kNoTau;
    if (!std::isfinite(g.th)) g.th = kNoTau;
    g.Ht = t.altitude;
    g.Vt = t.vertical_speed;
    g.projection = g.th <= row.ra_tau;
    g.Zt = g.Ht + g.Vt / 60.0 * g.th;
    g.Za = o.altitude + o.vertical_speed / 60.0 * g.th;
    classify(t, candidate_class(t, o, g, row));
    if (t.threat_class >= kTrafficAdvisory && t.prev_class < kTrafficAdvisory) efis_tfc_auto_select();
    if (t.threat_class == kTrafficResolution) {
        if (!o.frozen) ++t.ra_ticks;
    } else {
        t.ra_ticks = -1;
    }
    // Clearing these makes a later resolution of the same target start as a new one.
    if (t.threat_class < kTrafficResolution) {
        t.ra_strength = kNoRaStrength;
        t.aural_code = t.prev_aural_code = 0;
        t.ra_sense = RaSense::kNone;
    } else {
        advise(t, o, g, row);
    }
    g_tcas_prev_highest_class = std::max(g_tcas_prev_highest_class, t.prev_class);
    g_tcas_highest_class = std::max(g_tcas_highest_class, t.threat_class);
}

void choose_aurals(const TcasOwnShip& o) {
    if (g_tcas_highest_class < kTrafficAdvisory && g_tcas_prev_highest_class < kTrafficAdvisory) g_tcas_aural = kAuralNone;
    const bool both = g_ra_climb_vs != kNoVsLimit && g_ra_descend_vs != kNoVsLimit;
    // Opposite advisories that leave no room between them: hold the vertical speed in a 1,500 ft/min band.
    if (both && g_ra_descend_vs <= g_ra_climb_vs + 500.0) {
        // A climb of 1,500 against a descent of -1,500 has mean 0, so the band runs from -750 to
        // 750.
        const double mean = (g_ra_climb_vs + g_ra_descend_vs) / 2.0;
        g_ra_climb_vs = mean - 750.0;
        g_ra_descend_vs = mean + 750.0;
    }
    // Only the sounds stop here; the limits are already settled. A step up to a traffic advisory
    // passed in silence is not announced later, because the next evaluation sees it as the
    // previous class.
    if (o.on_ground || o.below_500 || o.gpws_alert_code != kGpwsNoAural) return;
    if (g_tcas_prev_highest_class < kTrafficAdvisory && g_tcas_highest_class == kTrafficAdvisory) start_aural(kAuralTraffic);
    if (g_tcas_prev_highest_class == kTrafficResolution && g_tcas_highest_class < kTrafficResolution)
        start_aural(kAuralClearOfConflict);
    if (both) {
        const double va = o.vertical_speed;
        start_aural(va > g_ra_climb_vs && va < g_ra_descend_vs ? kAuralMaintain : kAuralMonitorVs);
    }
    if ((g_ra_aural_codes[0] != 0) != (g_ra_aural_codes[1] != 0))
        start_aural(g_ra_aural_codes[0] != 0 ? g_ra_aural_codes[0] : g_ra_aural_codes[1]);
}

}  // namespace

void tcas_reset_outputs() {
    g_ra_climb_vs = g_ra_descend_vs = kNoVsLimit;
    g_tcas_aural = kAuralNone;
    g_tcas_highest_class = g_tcas_prev_highest_class = kTrafficOther;
    g_ra_senses[0] = g_ra_senses[1] = 0;
    g_ra_aural_codes[0] = g_ra_aural_codes[1] = 0;
}

TcasOwnShip tcas_own_ship() {
    TcasOwnShip o{};
    o.position = g_position;
    o.altitude = g_adr_altitude_valid[0] ? g_tok_altitude.value.n : 0.0;
    o.vertical_speed = g_irs_vs_valid[0] ? g_total_vertical_speed : 0.0;
    if (!std::isfinite(o.altitude)) o.altitude = 0.0;
    if (!std::isfinite(o.vertical_speed)) o.vertical_speed = 0.0;
    o.mode = g_tcas_mode;
    o.below_1550 = g_tcas_below_1550;
    o.below_1100 = g_tcas_below_1100;
    o.below_1000 = g_tcas_below_1000;
    o.below_500 = g_tcas_below_500;
    o.on_ground = g_on_ground[0];
    o.frozen = g_sim_paused || g_slew_active;
    // No GPWS aural is ever confirmed until the GPWS keeps its alert code.
    o.gpws_alert_code = kGpwsNoAural;
    o.max_altitude = g_max_alt;
    return o;
}

void tcas_evaluate_threats() { tcas_evaluate_threats(tcas_own_ship()); }

void tcas_evaluate_threats(const TcasOwnShip& own) {
    // Same start as tcas_reset_outputs, except that g_tcas_aural is kept: start_aural needs it to
    // avoid repeating a sound.
    g_tcas_highest_class = g_tcas_prev_highest_class = kTrafficOther;
    g_ra_senses[0] = g_ra_senses[1] = 0;
    g_ra_aural_codes[0] = g_ra_aural_codes[1] = 0;
    g_ra_climb_vs = g_ra_descend_vs = kNoVsLimit;
    int32_t n = 0;
    // Targets past kTrafficMaxTargets keep their last class and add nothing to the outputs.
    for (TrafficTarget* t = g_traffic; t && n < kTrafficMaxTargets; t = t->next, ++n) evaluate_target(*t, own);
    choose_aurals(own);
}
