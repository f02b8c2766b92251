// The ground-service vehicles: requests become presence, position and service lines; the first six couple to
// the service doors they serve, and every vehicle leaves when the aircraft may no longer be serviced. Also the
// three landing-gear safety pins.
#include "animation/exterior/ground_vehicles.h"
#include "base/load_values.h"

#include <cstdio>

#include "animation/animation_step.h"
#include "animation/exterior/exterior_records.h"
#include "animation/exterior/exterior_step.h"
#include "animation/exterior/exterior_write.h"
#include "controls/ground_items_records.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/doors.h"
#include "systems/exterior_items.h"

namespace {

constexpr int kTug = 6;
constexpr int kCoupledCount = 6;
constexpr int kCoupledDoor[kCoupledCount] = {1, 0, 2, 3, 10, 11};
constexpr double kStands = 100.0, kDoorOpen = 99.0, kLineRate = 4.5;
constexpr double kTugSpeedLimit = 30.0;
constexpr double kPinStep = 8.0, kPinIn = 50.0;

const char* const kStems[kExteriorItemCount] = {"GND_ELEC",     "GND_AIR",      "GND_AC",       "GND_REFUEL",
                                                "WASTE_WATER",  "WATER",        "TUG",          "FWD_Airstair",
                                                "AFT_Airstair", "FWD_Galley",   "AFT_Galley",   "FWD_Baggage",
                                                "AFT_Baggage"};
const char* const kPinNames[kGearPinCount][2] = {
    {"Animation_Gear_Pin_Left_Display_VAL", "Animation_Gear_Pin_Left_VAL"},
    {"Animation_Gear_Pin_Nose_Display_VAL", "Animation_Gear_Pin_Nose_VAL"},
    {"Animation_Gear_Pin_Right_Display_VAL", "Animation_Gear_Pin_Right_VAL"}};

VcChannel g_vehicle_display_vars[kExteriorItemCount], g_vehicle_vars[kExteriorItemCount],
    g_vehicle_line_vars[kExteriorItemCount];
VcChannel g_pin_display_vars[kGearPinCount], g_pin_vars[kGearPinCount];

void vehicle_clear(ExteriorItem& v) {
    v.in_place = 0;
    v.line_requested = 0;
    v.state = 0;
    v.present = 0;
    v.position = 0.0;
    v.line = 0.0;
}

void vehicle_hide(ExteriorItem& v) {
    v.present = 0;
    v.position = 0.0;
    v.line_requested = 0;
    v.line = 0.0;
    v.in_place = 0;
}

void vehicle_stand(ExteriorItem& v) {
    v.present = 1;
    v.position = kStands;
    v.line_requested = 1;
    v.line = kStands;
}

void line_step(ExteriorItem& v) {
    const double target = v.position == kStands && v.line_requested ? kStands : 0.0;
    if (v.line < target)
        v.line = v.line + kLineRate > target ? target : v.line + kLineRate;
    else if (v.line > target)
        v.line = v.line - kLineRate < target ? target : v.line - kLineRate;
    v.in_place = v.position == kStands && v.line == kStands;
}

void vehicle_step(int i) {
    ExteriorItem& v = g_exterior_items[i];
    const bool coupled = i < kCoupledCount;
    if (v.state == 2) {
        v.state = 1;
        if (coupled) g_service_doors[kCoupledDoor[i]].open_request = 1;
    } else if (v.state == 3) {
        v.state = 0;
        if (coupled) g_service_doors[kCoupledDoor[i]].open_request = 0;
    }
    if (v.state == 0) {
        vehicle_hide(v);
    } else if (v.state == 1) {
        // A coupled vehicle waits unseen until its door is open.
        if (!coupled || g_service_doors[kCoupledDoor[i]].position >= kDoorOpen)
            vehicle_stand(v);
        else
            vehicle_hide(v);
    } else if (!v.present) {
        vehicle_hide(v);
        return;
    }
    if (v.present) line_step(v);
}

void pins_step() {
    if (!ground_service_allowed()) {
        for (GearPin& pin : g_gear_pins) {
            pin.timer = 0.0;
            pin.shown = 0;
            pin.fitted = 0;
        }
        return;
    }
    for (GearPin& pin : g_gear_pins) {
        if (pin.fitted) {
            pin.shown = 1;
            pin.timer = pin.timer + kPinStep > kPinIn ? kPinIn : pin.timer + kPinStep;
        } else {
            if (pin.timer > 0.0) pin.timer -= kPinStep;
            if (pin.timer <= 0.0) {
                pin.timer = 0.0;
                pin.shown = 0;
            }
        }
    }
}

}  // namespace

void ground_vehicles_update() {
    if (!ground_service_allowed())
        for (int i = 0; i < kExteriorItemCount; ++i)
            if (i != kTug) vehicle_clear(g_exterior_items[i]);
    if (!(g_tok_on_ground.value.n != 0.0) || g_tok_ground_speed.value.n > kTugSpeedLimit)
        vehicle_clear(g_exterior_items[kTug]);
    for (int i = 0; i < kExteriorItemCount; ++i) vehicle_step(i);
    pins_step();
}

void ground_vehicles_write(AnimationPass pass) {
    const AnimationPass vehicles = g_ground_vehicle_refresh == 1 ? AnimationPass::kRefresh : pass;
    const bool hidden = g_options.HideGroundVehicle != 0;
    for (int i = 0; i < kExteriorItemCount; ++i) {
        const ExteriorItem& v = g_exterior_items[i];
        char name[96];
        std::snprintf(name, sizeof name, "Animation_%s_VEHICLE_Display_VAL", kStems[i]);
        exterior_write(g_vehicle_display_vars[i], v.present && !hidden, name, vehicles);
        std::snprintf(name, sizeof name, "Animation_%s_VEHICLE_VAL", kStems[i]);
        exterior_write(g_vehicle_vars[i], v.position, name, vehicles);
        std::snprintf(name, sizeof name, "Animation_%s_VEHICLE_LINE_VAL", kStems[i]);
        exterior_write(g_vehicle_line_vars[i], v.line, name, vehicles, kExteriorIdNever);
    }
    if (g_ground_vehicle_refresh == 1) g_ground_vehicle_refresh = 0;
}

void gear_pins_write(AnimationPass pass) {
    for (int k = 0; k < kGearPinCount; ++k) {
        exterior_write(g_pin_display_vars[k], g_gear_pins[k].shown != 0, kPinNames[k][0], pass);
        exterior_write(g_pin_vars[k], g_gear_pins[k].timer, kPinNames[k][1], pass);
    }
}

LOAD_VALUES(g_vehicle_display_vars, g_vehicle_vars, g_vehicle_line_vars, g_pin_display_vars, g_pin_vars)
