/*
 * Moves the gear on by one frame, working from the simulator's leg positions, the lever, the power
 * buses and hydraulic pressure. gear_step first derives the sensed leg flags and from them air or
 * ground; the lever commands, the choice of hydraulic system, manual extension, steering and the
 * lamps build on these. Gear and steering commands leave as key events, while a free-falling leg
 * is written to the simulator directly. The state is held in globals, so the order of calls in
 * gear_step decides whether a step sees this frame's values or those of the frame before.
 */
#include "systems/gear_step.h"
#include "systems/gear.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "animation/animation.h"
#include "autoflight/autoflight.h"
#include "base/numeric.h"
#include "systems/power_gate.h"
#include "controls/keys/key_event_records.h"
#include "controls/systems_panels/hydraulics_gear_panel_records.h"
#include "controls/panel_steps.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_records.h"
#include "sim/key_echoes.h"
#include "sim/gauge_api.h"
#include "sim/gear_position.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "sim/simconnect_link.h"
#include "sim/sim_mirror.h"
#include "sound/sound_buffer.h"
#include "sound/sound_play.h"
#include "sound/sound_table.h"
#include "sound/sound_volume.h"
#include "state/options.h"
#include "systems/air_ground.h"
#include "systems/engines.h"
#include "systems/failures.h"
#include "systems/hydraulics.h"
#include "systems/lamp_level.h"
#include "systems/nav_radios.h"

namespace {

enum Gear { kNose, kLeft, kRight };
// These values index kLampButton, g_gear_lamps and the lit and power arrays in lamps(), so a
// change of order here must be made in all of them.
enum Lamp { kNoseRed, kNoseGreen, kLeftRed, kLeftGreen, kRightRed, kRightGreen, kSys2Left, kSys2Nose, kSys2Right,
            kBrakeTemp, kTirePressure };
// The press-to-test buttons of the lamps, in the panel's order (which also holds two autobrake lamps).
constexpr int kLampButton[kGearLampCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12};
constexpr uint32_t kSetDataGear[3] = {23, 22, 24};   // centre, left, right
constexpr double kHandleDown = 16383.0;
constexpr double kMaxBrakeTemp = 9.9;

double pos(int gear) {
    switch (gear) {
    case kNose: return g_gear_pos_nose;
    case kLeft: return g_gear_pos_left;
    default: return g_gear_pos_right;
    }
}
double handle() { return tok(kTokGearHandle); }
// Stricter than the != 0.0 tests used elsewhere: a value other than exactly 1 does not count as
// ground here.
bool sim_on_ground_exactly() { return g_tok_on_ground.value.n == 1.0; }
bool lever_down() { return g_gear_lever == 1; }

void send_gear_set(uint32_t value) {
    key_echo_answer(KeyEcho::kGearSet, key_event::kGearSet, static_cast<int32_t>(value));
}

// Sums four flags, two copies for each main leg. sensing() writes both copies of a leg from one
// position, so one compressed strut already gives 2 and both give 4; the callers' test for 2 or
// more therefore means either strut.
int main_struts_compressed() {
    return g_strut_left_compressed[0] + g_strut_right_compressed[0] + g_strut_left_compressed[1] +
           g_strut_right_compressed[1];
}

void sensing() {
    const bool power = elec_powered(kBrkPseu1, kBusDcGndSvc) || elec_powered(kBrkPseu2, kBusBatterySwitchB);
    // Either supply is enough, but a failed unit counts as unpowered whatever the buses give.
    g_pseu_powered = power && !g_fail_pseu;
    if (!g_pseu_powered) return;   // the sensors freeze
    const double n = g_gear_pos_nose, l = g_gear_pos_left, r = g_gear_pos_right;
    for (int i = 0; i < 2; ++i) {
        g_gear_nose_not_up[i] = n > 0.0;
        // Locked is true at both ends of the travel, so it has to be read together with not_up to
        // tell down from up, as the green lamp does.
        g_gear_nose_locked[i] = n == 0.0 || n >= 100.0;
        g_gear_left_up[i] = l == 0.0;
        g_gear_left_down[i] = l >= 100.0;
        g_gear_right_up[i] = r == 0.0;
        g_gear_right_down[i] = r >= 100.0;
        // 100 is fully down and anything above it is the strut giving way under weight: 100.0 is
        // down but uncompressed, 112.0 is both.
        g_strut_nose_compressed[i] = n > 100.0;
        g_strut_left_compressed[i] = l > 100.0;
        g_strut_right_compressed[i] = r > 100.0;
    }
}

// Either main strut is enough; without sensing power the aircraft is in the air. Both bytes change together.
void air_ground() {
    const uint16_t both = main_struts_compressed() >= 2 && g_pseu_powered ? 0x0101 : 0x0000;
    std::memcpy(g_on_ground, &both, sizeof both);
}

// Frames before 10 copy the simulator's handle to the lever, frame 10 does nothing, and from then
// on the lever drives the simulator. The reference is g_gear_handle_held, which gear_step
// refreshes only under pressure, so after a pressure loss it still holds the last handle position
// that had pressure behind it.
void lever_to_simulator() {
    if (g_frame_count < 10) {
        g_gear_lever = handle() != 0.0;
        // A start without gear pressure holds the handle where the simulator has it, not up.
        g_gear_handle_held = handle();
        return;
    }
    if (g_frame_count == 10) return;
    const double held = g_gear_handle_held;
    // True when the two agree: a held value of 0 is up, so it matches a lever that is not down.
    // Agreement reloads the delay, so a later mismatch starts with the full wait.
    if ((held == 0.0) != lever_down()) {
        g_gear_retry_timer = 3;
        return;
    }
    if (gear_hydraulic_pressure()) {
        // Counts 3, 2, 1, 0 and then reaches -1, so a mismatch waits four frames, sends on the
        // fifth and repeats every fifth frame while it lasts. The counter has to be signed for
        // this.
        if (g_gear_retry_timer >= 0) {
            --g_gear_retry_timer;
            return;
        }
        g_gear_retry_timer = 3;
        // Retraction is only commanded in the air.
        send_gear_set(lever_down() || g_tok_on_ground.value.n != 0.0 ? 1 : 0);
        return;
    }
    // Without pressure the handle stays where the gear is.
    if (held == 0.0 && handle() != 0.0) send_gear_set(0);
    else if (held != 0.0 && handle() == 0.0) send_gear_set(1);
}

// Chooses which system feeds the gear. B takes over in the air when the lever is up, a main leg is
// not yet sensed up, engine 1 is below 50 N2 and B has pressure, or on the ground for alternate
// steering. Once both mains are sensed up the retraction case ends and the choice falls back to A.
void hydraulic_source() {
    const bool main_not_up = !(g_gear_left_up[0] && g_gear_left_up[1] && g_gear_right_up[0] && g_gear_right_up[1]);
    const bool retracting = g_circuit_breakers[kBrkGearLever] && !lever_down() && main_not_up &&
                            g_tok_eng1_n2.value.n < 50.0 && g_hyd_b_pressurised;
    const bool transfer_1 = elec_powered(kBrkGearTransferA, kBusDc1Section763) && !g_on_ground[0] && retracting;
    const bool alternate_steering = g_nose_steering.lever == 1 && g_hyd_b_pressurised;
    const bool transfer_2 = elec_powered(kBrkGearTransferB, kBusDc1Section763) &&
                            ((!g_on_ground[1] && retracting) || (g_on_ground[1] && alternate_steering));
    g_gear_hyd_source_b = transfer_1 || transfer_2;
}

// A falling leg is the module's: the mirror stops taking the simulator's position for it until it is down.
void free_fall_to_simulator() {
    // This runs before manual_extension(), so an uplock released there starts the fall one frame
    // later.
    const bool falling = !gear_hydraulic_pressure() && !sim_on_ground_exactly() && g_manual_extension_active;
    for (int g = 0; g < 3; ++g) {
        g_gear_leg_held[g] = falling && g_gear_position[g] < 100.0 && g_uplock_released[g];
        // The simulator is given a fraction of the travel: a leg at 40 is sent as 0.4.
        if (g_gear_leg_held[g]) simconnect_set_data(kSetDataGear[g], pos(g) / 100.0);
    }
}

void manual_extension() {
    // The door moves 15 a frame and must pass 90 to arm the extension. From closed it stands at
    // exactly 90 after six frames, so arming comes on the seventh, when it is capped at 100.
    // Ending it takes a door below 10 with the lever down, or loss of the battery bus.
    g_manual_gear_door_pos = g_manual_gear_door ? std::min(100.0, g_manual_gear_door_pos + 15.0)
                                                : std::max(0.0, g_manual_gear_door_pos - 15.0);
    const bool bus = g_bus_powered[kBusBatterySection871] != 0;
    if (!g_manual_extension_active) {
        if (bus && g_manual_gear_door_pos > 90.0) {
            g_manual_extension_active = 1;
            g_manual_ext_handle_was_down = std::trunc(handle()) != 0.0;
        }
    } else if (!bus || (g_manual_gear_door_pos < 10.0 && lever_down())) {
        g_manual_extension_active = 0;
    }
    for (int g = 0; g < 3; ++g) {
        // A pulled handle also needs seven frames to reach 100. There it releases its uplock and
        // clears its own request, so the following frames let it run back while the uplock stays
        // released.
        double& travel = g_manual_gear_handle_pos[g];
        if (g_manual_gear_handle_request[g] == 1) {
            travel += 15.0;
            if (travel >= 100.0) {
                g_uplock_released[g] = 1;
                travel = 100.0;
                g_manual_gear_handle_request[g] = 0;
            }
        } else {
            travel = std::max(0.0, travel - 15.0);
        }
    }
    // Uplocks engage again only with pressure back, the extension over and the handle nearly
    // stowed. Pending pulls are dropped at the same time, so none can release a leg later.
    if (!g_manual_extension_active && gear_hydraulic_pressure()) {
        for (int g = 0; g < 3; ++g) {
            g_manual_gear_handle_request[g] = 0;
            if (g_manual_gear_handle_pos[g] < 10.0) g_uplock_released[g] = 0;
        }
    }
    const bool released = g_uplock_released[0] || g_uplock_released[1] || g_uplock_released[2];
    // The held position is set along with the command. If it stayed at 0 with the lever down, the
    // branch without pressure in lever_to_simulator() would send the handle up again.
    if (g_manual_extension_active && released && std::trunc(handle()) == 0.0) {
        send_gear_set(1);
        g_gear_handle_held = kHandleDown;
    }
}

// Heating divisors by the brake's own temperature: below 1, below 3, below 6, from 6.
constexpr double kDivisor[kBrakeCount][4] = {{2.08e8, 5.32e8, 1.052e9, 1.252e9},
                                            {1.78e8, 4.92e8, 1.152e9, 1.152e9},
                                            {1.98e8, 4.22e8, 1.252e9, 1.212e9},
                                            {2.0e8, 5.02e8, 1.152e9, 1.202e9}};
// Left pair first, then right: brake_temperatures() finds a side's brakes at 2 * side and the one
// after, and kDivisor uses the same order.
double* const kBrakes[kBrakeCount] = {&g_brake_temp_l1, &g_brake_temp_l2, &g_brake_temp_r1, &g_brake_temp_r2};

// A hotter brake mostly gets a larger divisor and so warms more slowly. With factor 32 at speed
// 100 the heat is 1.024e7, which adds about 0.049 a frame to brake 0 at 0 but only about 0.0097 at
// 4.
double divisor(int brake, double t) {
    const int band = t < 1.0 ? 0 : t < 3.0 ? 1 : t < 6.0 ? 2 : 3;
    return kDivisor[brake][band];
}
// Input of 1000 or less gives exactly 1.0, which the heating test treats as no braking; 16000
// gives 16. The parking brake replaces both sides with 32.
double brake_factor(double token) { return token > 1000.0 ? token / 1000.0 : 1.0; }

// The threshold stops the cooling close to zero, and the clamp catches a step that is larger than
// what is left.
void cool(double& t, double by, double above) {
    if (t > above) t -= by;
    if (t < 0.0) t = 0.0;
}

void brake_temperatures() {
    if (g_sim_paused || g_slew_active) return;
    const double v = g_tok_ground_speed.value.n;
    const bool ground = g_tok_on_ground.value.n != 0.0;
    double factor[2] = {brake_factor(tok(kTokBrakeLeft)), brake_factor(tok(kTokBrakeRight))};
    if (tok(kTokParkingBrake) != 0.0) factor[0] = factor[1] = 32.0;
    for (int side = 0; side < 2; ++side) {
        // Tested after heating but before the ground case, so a retracted leg cools at one small
        // fixed rate, without the airflow terms.
        const bool retracted = pos(side == 0 ? kLeft : kRight) == 0.0;
        for (int b = 2 * side; b < 2 * side + 2; ++b) {
            double& t = *kBrakes[b];
            if (ground && v > 1.0 && factor[side] > 1.0) {
                const double heat = factor[side] * factor[side] * v * v;
                t = std::min(kMaxBrakeTemp, t + heat / divisor(b, t));
            } else if (retracted) {
                cool(t, 5e-5, 5e-5);
            } else if (ground) {
                cool(t, v * 1.4e-6 + 3e-5, v * 2e-7 + 3e-5);
            } else {
                // An extended leg in the air cools faster with both speed and its own heat. At
                // temperature 4 and speed 200 this is 1.8 * 4.3e-4, about 7.7e-4 a frame, against
                // 3.1e-4 when rolling unbraked at that speed.
                cool(t, (t * t * 0.05 + 1.0) * (v * 2e-6 + 3e-5), 0.0);
            }
        }
    }
    for (int b = 0; b < kBrakeCount; ++b) {
        const double t = *kBrakes[b];
        BrakeTempState& state = g_brake_temp_state[b];
        // The bands have memory. Overheat starts at 4.95 but ends only below 3.45, so a brake
        // cooling from 5.0 still reads overheat at 4.0, while one warming to 4.0 reads elevated.
        // Between the two limits only a normal state changes.
        if (t < 2.45) state = BrakeTempState::kNormal;
        else if (t >= 4.95) state = BrakeTempState::kOverheat;
        else if (t < 3.45) state = BrakeTempState::kElevated;
        else if (state == BrakeTempState::kNormal) state = BrakeTempState::kElevated;
    }
}

void nose_touchdown_sound() {
    if (g_slew_active || g_sim_paused || !g_sound_enabled || g_frame_count <= 50) return;
    // Plays only on the frame where the nose leg goes from exactly 100 to above it, that is, from
    // fully down to carrying weight.
    if (g_sim_gear_nose_prev != 100.0 || g_gear_position[0] <= 100.0) return;
    // The clamp bounds the level before the option factor: 20 gives 0.125 and 200 gives 0.875. As
    // 2000 * log10 these are about -1806 and -116, hundredths of a decibel.
    const double vs = std::clamp(std::fabs(tok(kTokVerticalSpeed)), 20.0, 200.0);
    const double level = ((vs - 50.0) / 180.0 * 0.75 + 0.25) * sound_option_factor(g_options.SoundVolumeCockpitBackground);
    sound_set_volume(sound_buffer(sound_slot("NoseGearTD1")), saturate_to_i32(2000.0 * std::log10(level)));
    sound_play("NoseGearTD1", 1);
}

void steering() {
    // Without power on this circuit the enable keeps its last value rather than dropping out.
    if (elec_powered(kBrkNwsEnable, kBusXfer2Section867)) g_nws_enabled = g_nws_on_ground;
    if (!gear_hydraulic_pressure() || g_towing_lever_pos >= 5.0 || !g_nws_enabled) return;
    // The pedal animation runs from 0 to 100 with 50 as centre, so x = 0.5 gives command 0 and
    // angle 0, while x = 0 gives 16383 and -78 degrees.
    const double x = g_rudder_anim / 100.0;
    int32_t command;
    if (!g_options.IndependantNoseWheelSteeringWheel) {
        command = saturate_to_i32(16383.0 - x * 32766.0);
        g_steer_angle = -(78.0 - x * 156.0);
    } else if (std::fabs(g_tiller_angle) < 10.0) {
        // The pedals steer 7 degrees either way while the tiller is centred.
        command = saturate_to_i32(1470.2692307692307 - x * 2940.5384615384614);
        g_steer_angle = -(7.0 - x * 14.0);
    } else {
        g_steer_angle = 0.0;   // the tiller sends its own command
        return;
    }
    // An unchanged command is not sent again, which keeps steady pedals from raising an event each
    // frame.
    if (command == g_steer_last_cmd) return;
    g_steer_last_cmd = command;
    key_echo_answer(KeyEcho::kSteering, key_event::kSteeringSet, command);
}

bool radio_low(int side) { return g_radio_altimeter_valid[side] && g_radio_altitude[side] < 800.0; }

void lamps() {
    const bool feed_red = elec_powered(kBrkLampsFeedBattery, kBusBatterySection871) ||
                          elec_powered(kBrkLampsFeedA, kBusDc1Section763);
    const bool red = g_circuit_breakers[kBrkGearRedLamps] && feed_red && g_pseu_powered;
    const bool green = g_circuit_breakers[kBrkHydBLamps] &&
                       (elec_powered(kBrkLampsFeedB, kBusDc2Section797) ||
                        elec_powered(kBrkLampsFeedBattery, kBusBatterySection871)) &&
                       g_pseu_powered;
    const bool brake = g_circuit_breakers[kBrkGearRedLamps] && feed_red && g_brake_monitor_powered;
    const bool tire = brake && elec_powered(kBrkTirePressure, kBusDcGndSvc);

    const bool lever = elec_powered(kBrkGearLever, kBusDc1Section763);
    const bool lever_either = lever || elec_powered(kBrkGearLeverBattery, kBusBatterySection885);
    const bool retarded = g_tla_below_44[0] || g_tla_below_44[1];
    const bool down = lever_down(), up = !down;
    const double n = g_gear_pos_nose, l = g_gear_pos_left, r = g_gear_pos_right;
    // The nose warning pairs each side's availability with that side's radio altimeter, while the
    // mains accept either side but look at altimeter 0.
    const bool landing_nose = retarded && ((g_fcc_available[0] && radio_low(0)) || (g_fcc_available[1] && radio_low(1)));
    const bool landing_main = retarded && (g_fcc_available[0] || g_fcc_available[1]) && radio_low(0);
    // Red means the leg disagrees with the lever, or is not down when landing is likely. At 60 it
    // is lit with the lever either way; at 100 it is dark with the lever down and lit with it up.
    auto main_red = [&](double p) {
        return (up && lever && p > 0.0) || (p < 100.0 && ((lever_either && down) || landing_main));
    };
    bool lit[kGearLampCount] = {};
    lit[kNoseRed] = (down && lever && n < 100.0) || (up && lever && n > 0.0) ||
                    (n < 100.0 && ((lever_either && down) || landing_nose));
    lit[kLeftRed] = main_red(l);
    lit[kRightRed] = main_red(r);
    lit[kNoseGreen] = g_gear_nose_not_up[0] && g_gear_nose_locked[0];
    lit[kLeftGreen] = g_gear_left_down[0];
    lit[kRightGreen] = g_gear_right_down[0];
    lit[kSys2Nose] = g_gear_nose_not_up[1] && g_gear_nose_locked[1];
    lit[kSys2Left] = g_gear_left_down[1];
    lit[kSys2Right] = g_gear_right_down[1];
    lit[kBrakeTemp] = std::any_of(std::begin(g_brake_temp_state), std::end(g_brake_temp_state),
                                  [](BrakeTempState s) { return s == BrakeTempState::kOverheat; });
    // One entry for each Lamp in enum order; the second set of position lamps is fed as green.
    const bool power[kGearLampCount] = {red, green, red, green, red, green, green, green, green, brake, tire};
    for (int i = 0; i < kGearLampCount; ++i)
        g_gear_lamps[i] = lamp_level(power[i], lit[i] || g_gear_lights[kLampButton[i]].timer > 0);
}

}  // namespace

// The source is chosen in hydraulic_source(), so the calls that run earlier in gear_step,
// including the lever's, use the choice of the previous frame.
bool gear_hydraulic_pressure() { return g_gear_hyd_source_b ? g_hyd_b_pressurised : g_hyd_a_pressurised; }

void gear_step() {
    std::memset(g_gear_lamps, 0, sizeof g_gear_lamps);
    // The change from air to ground puts the lever down, so a lever left up at touchdown does not
    // stay up.
    if (g_tok_on_ground.previous.n == 0.0 && g_tok_on_ground.value.n == 1.0) g_gear_lever = 1;
    gear_panel_timers_step();
    g_antiskid_powered = elec_powered(kBrkAntiskid1, kBusDc1Section763) || elec_powered(kBrkAntiskid2, kBusDc2Section797);
    sensing();
    air_ground();
    g_nws_on_ground = elec_powered(kBrkNwsSensing, kBusBatterySection871) && g_strut_nose_compressed[0];
    // The lock needs power to hold: without it the lever is free, even on the ground.
    if (elec_powered(kBrkGearLeverLock, kBusBatterySection885))
        g_gear_lever_locked = g_pseu_powered && main_struts_compressed() >= 2 && !g_gear_lock_override_pressed;
    else
        g_gear_lever_locked = 0;
    // Must come before lever_to_simulator(), which compares the lever with this value.
    if (gear_hydraulic_pressure()) g_gear_handle_held = handle();
    lever_to_simulator();
    hydraulic_source();
    free_fall_to_simulator();
    manual_extension();
    brake_temperatures();
    g_brake_monitor_powered = elec_powered(kBrkBrakeTempMonitor, kBusDc2Section797);
    nose_touchdown_sound();
    steering();
    lamps();
}
