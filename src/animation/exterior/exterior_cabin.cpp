/*
 * Steps the cabin's shades, lights and safety straps and writes them, with the door positions, to
 * the model's variables. A shade click is only noted in g_shade_clicks; the next shade step turns
 * it into a target, and the shade travels there. The flight phase kept by cabin_light_step sets
 * the automatic light level and, in window mode 0, holds the shades open for takeoff and approach;
 * the shades are stepped first, so they see the phase of the step before. The cabin light must be
 * stepped before the door lights, which read its level and rate.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "animation/animation.h"
#include "animation/exterior/exterior_motion.h"
#include "animation/exterior/exterior_records.h"
#include "animation/exterior/exterior_write.h"
#include "animation/sun_position.h"
#include "base/load_values.h"
#include "base/units.h"
#include "controls/electrical/electrical_panel.h"
#include "controls/ground_items_records.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/route_markers.h"
#include "platform/win.h"
#include "sim/sim_mirror.h"
#include "sim/sim_position.h"
#include "sim/sim_state.h"
#include "state/options.h"
#include "systems/doors.h"
#include "systems/electrical.h"
#include "systems/irs_model.h"
#include "systems/lights.h"
#include "systems/power_gate.h"

CabinShade g_cabin_shades[2][kShadesPerSide];
uint8_t g_shade_clicks[2][kClickableShades];
int32_t g_shades_locked;
int32_t g_shade_timer;
int32_t g_cabin_light_phase = -1;
double g_cabin_light_reference;
double g_cabin_light_level;
double g_cabin_light = 0.05;
ExteriorCabin g_exterior_cabin;

LOAD_VALUES(g_cabin_light, g_cabin_light_level, g_cabin_light_phase, g_cabin_light_reference, g_cabin_shades,
            g_exterior_cabin, g_shade_clicks, g_shade_timer, g_shades_locked)

namespace {

// The cabin light's feeds: the ground service buses' breakers, and the cargo lights' own.
constexpr int kBrkCabinLightGndSvc2[2] = {861, 862};
constexpr int kBrkCabinLightGndSvc1[4] = {782, 783, 784, 785};
constexpr int kBrkCargoLightsSense = 836;
constexpr int kBrkCargoLights[2] = {830, 831};
constexpr int kFwdCargoDoor = 10, kAftCargoDoor = 11;
constexpr int kTimeOfDayNight = 3;
constexpr int32_t kShadeSunCycle = 540;
constexpr double kShadeRate = 12.5;
// Per step on a scale of 0 to 1: about 20 steps from dark to full, or 4 at the fast rate a manual
// setting uses.
constexpr double kLightRate = 0.05, kLightRateFast = 0.25;

// The values index kPhaseLevel and are also compared by order (phase <= kClimb catches the unset
// -1 too), so a phase cannot be inserted or moved without changing both uses.
enum CabinPhase : int32_t { kOff, kGround, kTakeoff, kClimb, kCruise, kDescent, kApproach, kAfterLanding };

ExteriorCabin& C = g_exterior_cabin;

double move_toward(double value, double target, double by) {
    return value < target ? std::min(target, value + by) : std::max(target, value - by);
}

void all_targets(double value) {
    for (auto& side : g_cabin_shades)
        for (CabinShade& s : side) s.target = value;
}

int32_t draw(int32_t span) { return span > 0 ? plat::crt_rand() % span : 0; }

// Two shades take new places: the side facing a risen sun closes the more the higher it stands, the other and
// every side by night are anywhere.
void sun_step() {
    const double lat = g_sim_position.lat, lon = g_sim_position.lon;
    const SunPosition sun =
        sun_position(static_cast<int32_t>(tok(kTokZuluYear)), g_sim_month, g_sim_day, static_cast<int32_t>(tok(kTokZuluHour)),
                     static_cast<int32_t>(tok(kTokZuluMinute)), static_cast<int32_t>(tok(kTokZuluSecond)), lon, lat, 0.0);
    const double e = sun.elevation;
    // Positive with the sun left of the nose: heading 0 and azimuth 270 give sin(-270 degrees),
    // which is 1.
    const bool left_faces = std::sin(deg_to_rad(g_irs_heading - sun.azimuth)) > 0;
    int32_t base[2] = {0, 0}, span[2] = {100, 100};
    // The facing side draws from base up to base + span - 1, and the clamp cuts it at 100: an
    // elevation of 10 gives base 98 and span 27, so 98 to 100; 45 gives base 70 and span 80, so 70
    // to 100. The other side keeps 0 to 99.
    if (e > 0) {
        const int side = left_faces ? 0 : 1;
        base[side] = static_cast<int32_t>(std::cos(deg_to_rad(e)) * 100);
        span[side] = static_cast<int32_t>(std::sin(deg_to_rad(e)) * 100 + 10);
    }
    const bool night = g_time_of_day == kTimeOfDayNight;
    for (int n = 0; n < 2; ++n) {
        // One index serves both sides, so a round moves a left and a right shade. Both rounds may
        // draw the same index, and then the second overrides the first.
        const int32_t k = plat::crt_rand() % kShadesPerSide;
        for (int side = 0; side < 2; ++side) {
            const double v = night ? plat::crt_rand() % 100 : base[side] + draw(span[side]);
            g_cabin_shades[side][k].target = std::clamp(v, 0.0, 100.0);
        }
    }
}

// Targets are chosen by precedence: the hold for takeoff and approach, then the fixed modes, then
// the sun cycle. Clicks are laid over the result last, so a clicked shade keeps its place against
// sun and mode until the next hold wipes the clicks.
void shade_targets() {
    const uint8_t mode = g_options.CabinWindowMode;
    if (mode == 0 && (g_cabin_light_phase == kTakeoff || g_cabin_light_phase == kApproach)) {
        // Done once on entering the hold. The clicks must go, or the loop at the end would shut
        // clicked shades again; the zero timer brings a sun step in the first mode 0 update after
        // the hold.
        if (g_shades_locked != 1) {
            g_shades_locked = 1;
            g_shade_timer = 0;
            all_targets(0.0);
            for (auto& side : g_shade_clicks) std::fill(std::begin(side), std::end(side), uint8_t{0});
        }
    } else {
        g_shades_locked = 0;
        if (mode == 1) {
            g_shade_timer = 0;
            all_targets(0.0);
        } else if (mode != 0) {
            all_targets(100.0);
        } else if (g_shade_timer < 0) {
            // The reset update itself counts, so that the sun step comes every 542 updates.
            g_shade_timer = kShadeSunCycle;
        } else {
            if (g_shade_timer == 0) sun_step();
            --g_shade_timer;
        }
    }
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < kClickableShades; ++i) {
            if (g_shade_clicks[side][i] == 2) g_cabin_shades[side][i].target = 100.0;
            else if (g_shade_clicks[side][i] == 1) g_cabin_shades[side][i].target = 0.0;
        }
}

struct ShadeNames {
    char text[2][kShadesPerSide][40];
    ShadeNames() {
        for (int i = 0; i < kShadesPerSide; ++i) {
            std::snprintf(text[0][i], sizeof text[0][i], "Animation_CabinWindow_L_%02d_VAL", i + 1);
            std::snprintf(text[1][i], sizeof text[1][i], "Animation_CabinWindow_R_%02d_VAL", i + 1);
        }
    }
};
const ShadeNames kShadeNames;

void shades(AnimationPass pass) {
    if (pass == AnimationPass::kStep) shade_targets();
    for (int i = 0; i < kShadesPerSide; ++i)
        for (int side = 0; side < 2; ++side) {
            CabinShade& s = g_cabin_shades[side][i];
            // At 12.5 a step the full travel from 0 to 100 takes 8 steps.
            if (pass == AnimationPass::kStep)
                s.current = s.current == -1.0 ? s.target : move_toward(s.current, s.target, kShadeRate);
            ext_set(s.channel, s.current, kShadeNames.text[side][i], pass);
        }
}

// Indexed like g_doors: entries 10 and 11 must stay the cargo doors that kFwdCargoDoor and
// kAftCargoDoor select. kDoorLightNames keeps the same order.
constexpr const char* kDoorNames[kDoorCount] = {
    "Animation_FWD_Entry_VAL",     "Animation_L_FWD_OverWing_VAL", "Animation_L_AFT_OverWing_VAL",
    "Animation_L_MID_Exit_VAL",    "Animation_AFT_Entry_VAL",      "Animation_FWD_Service_VAL",
    "Animation_R_FWD_OverWing_VAL", "Animation_R_AFT_OverWing_VAL", "Animation_R_MID_Exit_VAL",
    "Animation_AFT_Service_VAL",   "Animation_FWD_Cargo_VAL",      "Animation_AFT_Cargo_VAL",
    "Animation_Airstair_VAL"};
constexpr const char* kServiceDoorNames[kServiceDoorCount] = {
    "Animation_GND_AIR_DOOR_VAL", "Animation_GND_ELEC_DOOR_VAL", "Animation_GND_AC_DOOR_VAL",
    "Animation_GND_REFUEL_DOOR_VAL", "Animation_ENG1_IDG_DOOR", "Animation_ENG2_IDG_DOOR",
    "Animation_ENG1_OIL_DOOR", "Animation_ENG2_OIL_DOOR", "Animation_FWD_EE_DOOR_VAL", "Animation_EE_DOOR_VAL",
    "Animation_WASTE_WATER_DOOR_VAL", "Animation_WATER_DOOR_VAL", "Animation_ESC_L_DOOR_VAL",
    "Animation_ESC_R_DOOR_VAL", "Animation_ECSRamAirInletMixingDuct_L_DOOR_VAL",
    "Animation_ECSRamAirInletMixingDuct_R_DOOR_VAL"};

// The airstair is shown at twice its position, so 100 becomes 200, the same top as the nose gear
// value that exterior_openings_update compares it with. The door lights use the plain position.
double door_shown(int door) { return g_doors[door].position * (door == kAirstairDoor ? 2.0 : 1.0); }

// The switch must be at 1; after that, one live feed out of the six is enough.
bool cabin_light_powered() {
    if (CAB_UTIL_Switch_Status != 1) return false;
    for (int b : kBrkCabinLightGndSvc2)
        if (elec_powered(b, kBusGndSvc2)) return true;
    for (int b : kBrkCabinLightGndSvc1)
        if (elec_powered(b, kBusGndSvc1)) return true;
    return false;
}

bool landing_flaps_low(double flaps, double radio) { return flaps >= 12288 && radio - 12 < 2500; }

// Phases up to climb, off and unset included, become climb at once, so when power returns in
// flight the phase restarts there and can reach cruise in the same step. During climb the
// reference follows the altitude.
void phase_airborne(int32_t& phase, double& reference) {
    const double alt = g_tok_altitude.value.n, flaps = tok(kTokFlapHandle), radio = g_tok_radio_altitude.value.n;
    if (phase <= kClimb || phase == kAfterLanding) {
        phase = kClimb;
        reference = alt;
    }
    // Notes the altitude where the new phase begins: cruise measures its 3000 drop from it, and
    // approach starts its search for the lowest point there.
    auto to = [&](int32_t next) {
        reference = alt;
        phase = next;
    };
    switch (phase) {
    case kClimb:
        if (flaps == 0) {
            // A cruise altitude of 35000 starts cruise between 34000 and 36000, both excluded;
            // with none set, anything above 20000 does.
            const bool cruise = g_cruise_alt > 0 ? std::fabs(alt - g_cruise_alt) < 1000 : alt > 20000;
            if (cruise) to(kCruise);
        } else if (landing_flaps_low(flaps, radio)) {
            to(kApproach);
        }
        break;
    case kCruise: {
        const double td = g_td_marker.distance_from_aircraft;
        const bool td_near = g_td_marker.route >= 0 && td >= 0 && td < 10;
        if (g_flight_phase > FlightPhase::Cruise || (g_flight_phase == FlightPhase::Cruise && td_near) ||
            alt < reference - 3000)
            phase = kDescent;
        else if (landing_flaps_low(flaps, radio))
            to(kApproach);
        break;
    }
    case kDescent:
        if (landing_flaps_low(flaps, radio) || (flaps > 0 && radio - 12 < 1500)) to(kApproach);
        break;
    case kApproach:
        // The reference sinks with the aircraft and holds the lowest altitude. From a lowest of
        // 800, climbing above 3300 ends the approach as takeoff, which becomes climb in the next
        // airborne step.
        if (alt < reference) reference = alt;
        else if (alt > reference + 2500) phase = kTakeoff;
        break;
    default: break;
    }
}

void phase_on_ground(int32_t& phase) {
    const double flaps = tok(kTokFlapHandle), gs = g_tok_ground_speed.value.n;
    const double e1 = tok(kTokEngine1Running), e2 = tok(kTokEngine2Running);
    // Runs before the switch, so two changes can fall in one step: a climb that touches down again
    // becomes ground here and, with the flaps in the takeoff range and ground speed above 8,
    // takeoff below.
    if (phase == kClimb || phase == kCruise || phase == kDescent) phase = kGround;
    if (e1 == 0 && e2 == 0) phase = kGround;
    switch (phase) {
    case kOff: phase = kGround; break;
    case kGround:
        if (flaps >= 409 && flaps <= 10240 && gs > 8) phase = kTakeoff;
        break;
    case kTakeoff:
        if (flaps == 0 && gs < 5) phase = kGround;
        break;
    case kApproach:
        // Approach outlasts the touchdown, so the automatic light stays dark and the shades stay
        // held until ground speed drops under 30.
        if (gs < 30) phase = kAfterLanding;
        break;
    case kAfterLanding:
        if ((e1 == 0 || e2 == 0) && gs < 1) phase = kGround;
        break;
    default: break;
    }
}

constexpr double kPhaseLevel[8] = {0.0, 1.0, 0.0, 0.3, 0.6, 1.0, 0.0, 1.0};

// The phase is advanced in manual mode too, because shade_targets needs it whatever drives the
// light. Losing power forces the phase to off and the target to 0, yet the light still fades at
// 0.05 a step.
void cabin_light_step(AnimationPass pass) {
    const bool powered = cabin_light_powered();
    const bool air = g_tok_on_ground.value.n == 0.0;
    if (pass == AnimationPass::kRefresh && g_cabin_light_phase < 0) g_cabin_light_phase = air ? kTakeoff : kGround;
    if (pass != AnimationPass::kStep) return;
    if (!powered) g_cabin_light_phase = kOff;
    else if (air) phase_airborne(g_cabin_light_phase, g_cabin_light_reference);
    else phase_on_ground(g_cabin_light_phase);
    double rate = kLightRate;
    if (!powered) {
        g_cabin_light_level = 0.0;
    } else if (g_options.CabinLightAutoMode == 0) {
        g_cabin_light_level = g_options.CabinLightManualSet / 100.0;
        rate = kLightRateFast;
    } else if (g_cabin_light_phase >= 0 && g_cabin_light_phase < 8) {
        g_cabin_light_level = kPhaseLevel[g_cabin_light_phase];
        if (g_cabin_light_phase == kOff) rate = kLightRateFast;
    }
    C.light_rate = rate;
    g_cabin_light = move_toward(g_cabin_light, g_cabin_light_level, rate);
}

constexpr const char* kDoorLightNames[kDoorCount] = {
    "Animation_FWD_Entry_Light_VAL",      "Animation_L_FWD_OverWing_Light_VAL", "Animation_L_AFT_OverWing_Light_VAL",
    "Animation_L_MID_Exit_Light_VAL",     "Animation_AFT_Entry_Light_VAL",      "Animation_FWD_Service_Light_VAL",
    "Animation_R_FWD_OverWing_Light_VAL", "Animation_R_AFT_OverWing_Light_VAL", "Animation_R_MID_Exit_Light_VAL",
    "Animation_AFT_Service_Light_VAL",    "Animation_FWD_Cargo_Light_VAL",      "Animation_AFT_Cargo_Light_VAL",
    "Animation_Airstair_Light_VAL"};
constexpr int kStrapDoors[4] = {0, 4, 5, 9};
constexpr const char* kStrapNames[4] = {
    "Animation_FWD_Entry_Safety_Strap_VAL", "Animation_AFT_Entry_Safety_Strap_VAL",
    "Animation_FWD_Service_Safety_Strap_VAL", "Animation_AFT_Service_Safety_Strap_VAL"};

}  // namespace

// The first click goes by where the shade stands: below 10 it is asked closed, otherwise open.
// Later clicks only alternate, whatever the position, until a hold clears the state.
void exterior_shade_click(int32_t side, int32_t shade) {
    if (g_shades_locked != 0 || side < 0 || side > 1 || shade < 1 || shade > kClickableShades) return;
    uint8_t& state = g_shade_clicks[side][shade - 1];
    if (state == 0) state = g_cabin_shades[side][shade - 1].current < 10.0 ? 2 : 1;
    else state = state == 1 ? 2 : 1;
}

void exterior_openings_update(AnimationPass pass) {
    shades(pass);
    for (int d = 0; d < kDoorCount; ++d) ext_set(C.doors[d], door_shown(d), kDoorNames[d], pass);
    for (int d = 0; d < kServiceDoorCount; ++d)
        ext_set(C.service_doors[d], g_service_doors[d].position, kServiceDoorNames[d], pass);
    double v = door_shown(kAirstairDoor);
    // A compressed nose strut limits the airstair: with the gear at 150, an airstair shown at 200
    // is written as 150. At 100 or below the gear has no say.
    if (g_gear_pos_nose > 100.0 && g_gear_pos_nose < v) v = g_gear_pos_nose;
    ext_set(C.airstair_with_gear, v, "Animation_AirstairWithGear_VAL", pass);
}

void exterior_cabin_light_update(AnimationPass pass) {
    cabin_light_step(pass);
    ext_set_every(C.cabin_light, g_cabin_light, "Animation_Cabin_Light_VAL");
    // With the sense breaker out or its bus dead, both doors count as open, so a hold's light
    // burns behind a shut door while its own feed is live.
    const bool sense_dark = !g_circuit_breakers[kBrkCargoLightsSense] || !g_bus_powered[kBusDc2];
    const int doors[2] = {kFwdCargoDoor, kAftCargoDoor};
    static const char* const kNames[2] = {"Animation_Cargo_Light_FWD_VAL", "Animation_Cargo_Light_AFT_VAL"};
    for (int i = 0; i < 2; ++i) {
        const bool lit = (sense_dark || g_doors[doors[i]].position > 1.0) &&
                         elec_powered(kBrkCargoLights[i], kBusGndSvc2Section856);
        ext_set_every(C.cargo_lights[i], lit ? 1.0 : 0.0, kNames[i]);
    }
}

void exterior_door_lights_update(AnimationPass pass) {
    for (int d = 0; d < kDoorCount; ++d) {
        VcChannel& ch = C.door_lights[d];
        // Fades as the door opens: with the cabin light at 0.6 a door at 25 gives 0.3, and from 50
        // on the light is 0.
        const double target = std::max(0.0, g_cabin_light * (1 - g_doors[d].position / 50.0));
        // A light already at its target is not written again in a step, unless its id is still
        // negative; a refresh writes it regardless.
        if (target == ch.current && ch.id >= 0 && pass == AnimationPass::kStep) continue;
        if (pass == AnimationPass::kStep) ch.current = move_toward(ch.current, target, C.light_rate);
        ext_write_every(ch, kDoorLightNames[d]);
    }
    for (int i = 0; i < 4; ++i) {
        VcChannel& ch = C.straps[i];
        if (pass == AnimationPass::kStep) {
            // Clears the request itself, not just the shown strap, so a strap put up before the
            // door reaches 99 is dropped and must be asked for again.
            if (g_doors[kStrapDoors[i]].position < 99.0) g_door_straps[i] = 0.0;
            ch.current = move_toward(ch.current, g_door_straps[i], 5.0);
        }
        ext_write(ch, kStrapNames[i], pass, 0);
    }
}

void exterior_signs_update(AnimationPass pass) {
    // The emergency lights override the dimming; otherwise this light follows the cabin's.
    const double exit = g_emer_exit_lights_on ? 1.0 : g_cabin_light;
    ext_set(C.exit_light, exit, "Animation_Emergency_Exit_Light_FWD_VAL", pass);
    const uint8_t lamps[4] = {g_no_smoking_sign[0], g_no_smoking_sign[1], g_fasten_belts_sign[0], g_fasten_belts_sign[1]};
    static const char* const kNames[4] = {"VC_No_Smoking_Light_L_On_VAL", "VC_No_Smoking_Light_R_On_VAL",
                                          "VC_Fasten_Belts_Light_L_On_VAL", "VC_Fasten_Belts_Light_R_On_VAL"};
    for (int i = 0; i < 4; ++i) {
        C.signs[i].current = lamps[i] == 1 ? 1.0 : 0.0;
        ext_write(C.signs[i], kNames[i], pass, 1);
    }
}
