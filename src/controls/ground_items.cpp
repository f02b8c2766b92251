/*
 * Keeps doors, covers, chocks, pins, cones and radome in line with whether the aircraft is at rest
 * and held. Toggle calls change one item; the follow and step calls take items away again when the
 * conditions fail, and move the chock and pin timers. g_chocks_set is itself one of the two ways
 * to count as held. Doors are given only the on-ground flag, and four of them are also sent to the
 * simulator.
 */
#include "controls/ground_items.h"
#include "base/load_values.h"

#include "animation/animation.h"
#include "controls/panel_switches.h"
#include "sim/sim_mirror.h"
#include "sim/simconnect_link.h"
#include "sim/token_ids.h"
#include "systems/apu.h"
#include "systems/door_control.h"
#include "systems/doors.h"

int32_t g_ground_equipment[kGroundEquipmentCount];
GroundCover g_ground_covers[kChockCount];
GearPin g_gear_pins[kGearPinCount];
uint8_t g_safety_cones[kSafetyConeCount];
uint8_t g_radome_open = 0;
double g_radome_position = 0.0;

namespace {

// The simulator's exits 0..3 are doors 0, 4, 10 and 11, written through definitions 25..28.
int32_t exit_definition(int32_t door) {
    switch (door) {
        case 0: return 25;
        case 4: return 26;
        case 10: return 27;
        case 11: return 28;
        default: return -1;
    }
}

// NaN counts as on the ground.
bool on_ground() { return g_tok_on_ground.value.n != 0.0; }

// On the ground, stopped, and held by the parking brake or the chocks.
bool ground_condition() {
    // A NaN speed fails the comparison, so the condition is false.
    return on_ground() && g_tok_ground_speed.value.n < 1.0 && (Parking_Brake_Lever_Status == 1 || g_chocks_set);
}

constexpr int kEngine1Cover = 8, kEngine2Cover = 9, kApuCover = 10;
constexpr double kChockInPlace = 60.0, kChockHolds = 50.0;
constexpr double kPinStep = 8.0, kPinIn = 50.0;

// A negative index becomes a huge unsigned value and fails the same test.
bool in_range(int32_t index, int count) { return static_cast<uint32_t>(index) < static_cast<uint32_t>(count); }

}  // namespace

void ground_items_startup_reset(bool keep_placed) {
    if (!keep_placed) {
        for (GroundCover& c : g_ground_covers) {
            c.placed = 0;
            c.changed = 0;
            c.timer = 0.0;
        }
        for (int32_t& cover : g_ground_equipment) cover = 0;
    }
    // Gear pins and service doors are reset even with keep_placed.
    for (GearPin& pin : g_gear_pins) pin = GearPin{};
    service_doors_startup_reset();
}

void toggle_door(int32_t door) {
    if (!in_range(door, kDoorCount)) return;
    const uint8_t open = door_toggle(door, on_ground());
    // The simulator is sent the state door_toggle returned; a door that is not an exit gives -1
    // and sends nothing.
    const int32_t definition = exit_definition(door);
    if (definition >= 0) simconnect_set_data(static_cast<uint32_t>(definition), open ? 1.0 : 0.0);
}

void restore_door(int32_t door, uint8_t open) {
    if (!in_range(door, kDoorCount)) return;
    door_restore(door, open);
    const int32_t definition = exit_definition(door);
    if (definition >= 0) simconnect_set_data(static_cast<uint32_t>(definition), open ? 1.0 : 0.0);
}

void ground_toggle_equipment(int32_t cover) {
    if (!in_range(cover, kGroundEquipmentCount)) return;
    // Without the condition the item is removed, whereas a chock or gear pin toggle is ignored.
    g_ground_equipment[cover] = ground_condition() ? !g_ground_equipment[cover] : 0;
}

void ground_toggle_service_door(int32_t door) {
    if (!in_range(door, kServiceDoorCount)) return;
    service_door_toggle(door, ground_condition());
}

void ground_toggle_cover(int32_t chock) {
    if (!in_range(chock, kChockCount) || !ground_condition()) return;
    GroundCover& c = g_ground_covers[chock];
    c.placed = !c.placed;
    c.changed = 1;
    c.timer = 60.0;
}

void ground_toggle_gear_pin(int32_t pin) {
    if (!in_range(pin, kGearPinCount) || !ground_condition()) return;
    GearPin& p = g_gear_pins[pin];
    p.fitted = !p.fitted;
    p.shown = p.fitted;
    p.timer = 0.0;
}

void ground_radome_toggle() { g_radome_open = ground_condition() ? !g_radome_open : 0; }

void ground_covers_follow() {
    const bool allowed = ground_condition();
    for (int i = 0; i < kGroundEquipmentCount; ++i)
        if (!allowed) g_ground_equipment[i] = 0;
    // A NaN token also counts as running, since NaN != 0.0 is true.
    if (tok(kTokEngine1Running) != 0.0) g_ground_equipment[kEngine1Cover] = 0;
    if (tok(kTokEngine2Running) != 0.0) g_ground_equipment[kEngine2Cover] = 0;
    if (g_apu_state != ApuState::kOff) g_ground_equipment[kApuCover] = 0;
}

void ground_cones_follow(bool settled) {
    const bool held = Parking_Brake_Lever_Status == 1 || g_chocks_set;
    if (!settled || (on_ground() && g_tok_ground_speed.value.n < 1.0 && held)) return;
    for (uint8_t& cone : g_safety_cones) cone = 0;
}

bool ground_chocks_follow(bool settled) {
    // The negated test makes a NaN speed clear the chocks too. The limit is tighter than the
    // toggle's 1.0: at a speed of 0.5 a chock can be placed, but the next settled call removes it.
    const bool clear = settled && (!on_ground() || !(g_tok_ground_speed.value.n < 0.1));
    bool holding = false;
    for (GroundCover& chock : g_ground_covers) {
        if (clear) chock.placed = 0;
        chock.changed = chock.placed ? 1 : 0;
        // The timer jumps straight to 60, so a placed chock passes the 50 test in this same call.
        chock.timer = chock.placed ? kChockInPlace : 0.0;
        holding = holding || (chock.placed && chock.timer >= kChockHolds);
    }
    return holding;
}

void ground_gear_pins_step() {
    const bool allowed = ground_condition();
    for (GearPin& pin : g_gear_pins) {
        if (!allowed) {
            pin = GearPin{};
        } else if (pin.fitted) {
            pin.shown = 1;
            // Counts 8, 16, 24, 32, 40, 48, then 50 instead of 56.
            pin.timer = pin.timer + kPinStep > kPinIn ? kPinIn : pin.timer + kPinStep;
        } else {
            if (pin.timer > 0.0) pin.timer -= kPinStep;
            // From 50, six steps leave 2 and the seventh gives -6, which becomes 0; the pin stays
            // shown until then.
            if (pin.timer <= 0.0) {
                pin.timer = 0.0;
                pin.shown = 0;
            }
        }
    }
}

LOAD_VALUES(g_gear_pins, g_ground_covers, g_ground_equipment, g_radome_open, g_radome_position, g_safety_cones)
