/*
 * Sets the light switches from the simulator's events. Toggles read the simulator's light token
 * instead of the switch, so the two come back into step if they differed. Where key_echo_take is
 * called it comes first, so an event the module caused itself does not move the switch again. The
 * nav lights and strobes share one three-position switch, handled after the others.
 */
#include "controls/keys/light_keys.h"
#include "controls/keys/key_event_records.h"

#include "sim/key_echoes.h"
#include "sim/key_event_input.h"
#include "controls/systems_panels/lights_panel.h"
#include "sim/key_event_ids.h"
#include "sim/sim_mirror.h"

using namespace key_event;

void light_key_event(const SimKeyEvent& e) {
    switch (e.id) {
    case kLandingLightsOn:
    case kLandingLightsOff:
    case kLandingLightsSet: {
        if (key_echo_take(KeyEcho::kLandingLights)) return;
        uint8_t on = e.id == kLandingLightsOn || (e.id == kLandingLightsSet && e.v != 0);
        Landing_Light_1_Switch_Status = Landing_Light_2_Switch_Status = on ? 2 : 0;
        return;
    }
    case kLandingLightsToggle:
        Landing_Light_1_Switch_Status = Landing_Light_2_Switch_Status = tok(kTokLandingLights) != 0.0 ? 0 : 2;
        return;
    case kTaxiLightsToggle:
        if (!key_echo_take(KeyEcho::kTaxiLights)) Taxi_Light_Switch_Status = tok(kTokTaxiLights) != 0.0 ? 0 : 1;
        return;
    case kLogoLightsToggle:
        if (!key_echo_take(KeyEcho::kLogoLights)) Logo_Light_Switch_Status = tok(kTokLogoLights) != 0.0 ? 0 : 1;
        return;
    case kBeaconToggle:
        if (!key_echo_take(KeyEcho::kAntiCollisionLights))
            Anti_Collision_Light_Switch_Status = tok(kTokBeaconLights) != 0.0 ? 0 : 1;
        return;
    case kWingLightsToggle:
        if (!key_echo_take(KeyEcho::kWingLights)) Wing_Light_Switch_Status = tok(kTokWingLights) != 0.0 ? 0 : 1;
        return;
    case kStrobesToggle:
        // Unlit strobes put the switch at 2. Lit strobes put it at 0 when the nav lights are lit
        // too, otherwise at 1.
        Position_Light_Switch_Status = tok(kTokStrobeLights) == 0.0 ? 2 : tok(kTokNavLights) != 0.0 ? 0 : 1;
        return;
    default: break;
    }
    if (e.id != kNavLightsToggle && e.id != kStrobesOn && e.id != kStrobesOff && e.id != kStrobesSet) return;
    // The three strobe events share one echo, while the nav toggle has its own.
    if (key_echo_take(e.id == kNavLightsToggle ? KeyEcho::kNavLights : KeyEcho::kStrobes)) return;
    bool lit = tok(kTokNavLights) != 0.0;
    uint8_t& s = Position_Light_Switch_Status;
    if (e.id == kNavLightsToggle) {
        // With the nav lights unlit and the switch at 2, it stays there.
        if (lit)
            s = 1;
        else if (s == 1)
            s = 0;
    } else if (e.id == kStrobesOn || (e.id == kStrobesSet && e.v != 0)) {
        s = 2;
    } else {
        s = lit ? 0 : 1;
    }
}
