// The door step: doors and service doors at their rates, the close-all, door sounds and the door lamps.
#include "systems/doors.h"

#include "animation/animation.h"
#include "controls/panel_steps.h"
#include "controls/ground_items_records.h"
#include "controls/panel_switches.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sound/sound_play.h"
#include "sound/sound_table.h"
#include "state/options.h"
#include "systems/air_ground.h"
#include "systems/electrical.h"
#include "systems/lamp_level.h"
#include "systems/system_steps.h"

namespace {

// Percent of travel per step: a door at 2.0 opens in 50 steps, the airstair at 0.3 in 334.
constexpr double kDoorRate[kDoorCount] = {2.0, 3.0, 3.0, 3.0, 2.0, 2.0, 3.0, 3.0, 3.0, 2.0, 1.5, 1.5, 0.3};
constexpr int kSoundingDoors = 10;
constexpr double kServiceDoorRate = 15.0;
constexpr int kEquipLamp = 9;
constexpr int kNoDoor = -1;
// Each lamp's door; EQUIP watches service doors 8 and 9.
constexpr int kLampDoor[kDoorLampCount] = {0, 12, 1, 2, 4, 5, 6, 7, 9, kNoDoor, 3, 8, 10, 11};
// Each lamp's press-to-test light, in the command order of the lights panel (AIRSTAIR last).
constexpr int kLampLight[kDoorLampCount] = {0, 13, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
// The service doors that stay open while their ground-service item is in use.
constexpr struct {
    int door;
    int item;
} kHeldServiceDoors[] = {{0, 1}, {1, 0}, {2, 2}, {3, 3}, {10, 4}, {11, 5}};

// On the ground, below a ground speed of 1, and held by the parking brake or the chocks.
bool parked() {
    return g_tok_on_ground.value.n != 0.0 && g_tok_ground_speed.value.n < 1.0 &&
           (Parking_Brake_Lever_Status == 1 || g_chocks_set);
}

// The last step is cut to the end of travel: 99 plus 2 gives 100, and 1 minus 2 gives 0.
double toward(double position, bool open, double rate) {
    if (open && position < 100.0) return position + rate > 100.0 ? 100.0 : position + rate;
    if (!open && position > 0.0) return position - rate < 0.0 ? 0.0 : position - rate;
    return position;
}

// Comparing the positions before and after the move makes each sound start once per crossing.
// Opening from 4 to 6 plays the opening sound, closing from 62 to 60 the closing one. The test on
// the view keeps both to the two cockpit views.
void door_sound(int door, double was, double now) {
    if (g_view_mode != ViewMode::kCockpit2D && g_view_mode != ViewMode::kVirtualCockpit) return;
    if (was < 5.0 && now >= 5.0) sound_play_slot(sound_slot("Open_Door", door), 1);
    if (was > 60.0 && now <= 60.0) sound_play_slot(sound_slot("Close_Door", door), 1);
}

bool service_door_held(int door) {
    for (const auto& h : kHeldServiceDoors)
        if (h.door == door) return g_exterior_items[h.item].state != 0;
    return false;
}

}  // namespace

// The lamp loop's last level, that of AFT CARGO, is the return value.
uint8_t update_doors() {
    for (uint8_t& lamp : g_door_lamps) lamp = 0;
    // Once the aircraft is no longer parked the doors do not travel shut: flags and positions are
    // cleared together, before the movement loop, so no closing sound plays.
    if (!parked()) {
        for (DoorState& d : g_doors) d = DoorState{};
        for (ServiceDoor& d : g_service_doors) d = ServiceDoor{};
    }
    if (!g_options.AirStair) g_doors[kAirstairDoor] = DoorState{};
    for (int i = 0; i < kDoorCount; ++i) {
        const double was = g_doors[i].position;
        g_doors[i].position = toward(was, g_doors[i].open != 0, kDoorRate[i]);
        if (i < kSoundingDoors) door_sound(i, was, g_doors[i].position);
    }
    for (int i = 0; i < kServiceDoorCount; ++i) {
        ServiceDoor& d = g_service_doors[i];
        const bool open = d.open || d.open_request;
        // A ground item in use stops its door from closing but not from opening.
        if (open || !service_door_held(i)) d.position = toward(d.position, open, kServiceDoorRate);
    }
    // The lamps need their own breaker and at least one of two feeds, each with its breaker in and
    // its bus powered.
    const bool power = g_circuit_breakers[kBrkElecLampsB] &&
                       ((g_circuit_breakers[kBrkLampsFeedB] && g_bus_powered[kBusDc2Section797]) ||
                        (g_circuit_breakers[kBrkLampsFeedBattery] && g_bus_powered[kBusBatterySection871]));
    uint8_t last = 0;
    for (int l = 0; l < kDoorLampCount; ++l) {
        door_light_timer_step(kLampLight[l]);
        const PushButton& press = g_door_lights[kLampLight[l]];
        // EQUIP must be tested first, because its entry in kLampDoor is -1 and cannot index
        // g_doors. A door counts as open until its position is back at exactly 0, so the lamp
        // stays on through the whole closing travel.
        const bool open = l == kEquipLamp ? g_service_doors[8].position > 0.0 || g_service_doors[9].position > 0.0
                                          : g_doors[kLampDoor[l]].position > 0.0;
        // The press-to-test light works without the PSEU, but still needs lamp power.
        last = g_door_lamps[l] = lamp_level(power, (open && g_pseu_powered) || button_held(press));
    }
    return last;
}
