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
#include "controls/ground_items.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/exterior_item_requests.h"

namespace {

// The comparison using this limit is strict, so a ground speed of exactly 30 still lets the tug
// stay.
constexpr double kTugSpeedLimit = 30.0;

// Entry i supplies the middle of the three variable names of g_exterior_items[i], so this order
// must follow that table. A missing entry would hand a null string to snprintf.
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

}  // namespace

void ground_vehicles_update() {
    // Written as "not above the limit", so a ground speed that is not a number also counts as slow
    // enough.
    const bool tug_stays = g_tok_on_ground.value.n != 0.0 && !(g_tok_ground_speed.value.n > kTugSpeedLimit);
    ground_vehicles_step(ground_service_allowed(), tug_stays);
    ground_gear_pins_step();
}

void ground_vehicles_write(AnimationPass pass) {
    // A pending refresh forces every vehicle variable out even in an ordinary pass. The gear pins
    // don't take part in it.
    const AnimationPass vehicles = g_ground_vehicle_refresh == 1 ? AnimationPass::kRefresh : pass;
    const bool hidden = g_options.HideGroundVehicle != 0;
    for (int i = 0; i < kExteriorItemCount; ++i) {
        const ExteriorItem& v = g_exterior_items[i];
        char name[96];
        std::snprintf(name, sizeof name, "Animation_%s_VEHICLE_Display_VAL", kStems[i]);
        // Hiding the vehicles zeroes only this display value; position and line below are still
        // written, so they are current when the option is switched back.
        exterior_write(g_vehicle_display_vars[i], v.present && !hidden, name, vehicles);
        std::snprintf(name, sizeof name, "Animation_%s_VEHICLE_VAL", kStems[i]);
        exterior_write(g_vehicle_vars[i], v.position, name, vehicles);
        std::snprintf(name, sizeof name, "Animation_%s_VEHICLE_LINE_VAL", kStems[i]);
        // With kExteriorIdNever an id below 0 does not force a write, so a model without this line
        // variable is not asked again on every call.
        exterior_write(g_vehicle_line_vars[i], v.line, name, vehicles, kExteriorIdNever);
    }
    // Cleared only after the loop, so that one request reaches all the vehicles.
    if (g_ground_vehicle_refresh == 1) g_ground_vehicle_refresh = 0;
}

void gear_pins_write(AnimationPass pass) {
    for (int k = 0; k < kGearPinCount; ++k) {
        // The shown flag is reduced to 0 or 1, while the timer goes out as it stands.
        exterior_write(g_pin_display_vars[k], g_gear_pins[k].shown != 0, kPinNames[k][0], pass);
        exterior_write(g_pin_vars[k], g_gear_pins[k].timer, kPinNames[k][1], pass);
    }
}

LOAD_VALUES(g_vehicle_display_vars, g_vehicle_vars, g_vehicle_line_vars, g_pin_display_vars, g_pin_vars)
