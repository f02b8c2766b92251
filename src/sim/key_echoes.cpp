/*
 * Stores one echo flag for each kind of answer and maps a KeyEcho to its flag, so that sending and
 * taking use the same one.
 */
#include "sim/key_echoes.h"
#include "base/load_values.h"

uint8_t g_yaw_damper_echo;
uint8_t g_steer_echo;
uint8_t g_gear_set_echo;
uint8_t g_parking_brake_echo;
LightKeyEchoes g_light_key_echo;

namespace {

uint8_t& flag(KeyEcho echo) {
    switch (echo) {
    case KeyEcho::kYawDamper: return g_yaw_damper_echo;
    case KeyEcho::kSteering: return g_steer_echo;
    case KeyEcho::kGearSet: return g_gear_set_echo;
    case KeyEcho::kParkingBrake: return g_parking_brake_echo;
    case KeyEcho::kLandingLights: return g_light_key_echo.landing;
    case KeyEcho::kTaxiLights: return g_light_key_echo.taxi;
    case KeyEcho::kLogoLights: return g_light_key_echo.logo;
    case KeyEcho::kAntiCollisionLights: return g_light_key_echo.anti_collision;
    case KeyEcho::kWingLights: return g_light_key_echo.wing;
    case KeyEcho::kNavLights: return g_light_key_echo.navigation;
    // Strobes leave the switch for the return below, which also gives every path a flag to refer
    // to.
    case KeyEcho::kStrobes: break;
    }
    return g_light_key_echo.strobe;
}

}  // namespace

// The flag is set before the send, so an event that returns during the call already finds it.
void key_echo_answer(KeyEcho echo, uint32_t id, int32_t value) { answer_key_event(flag(echo), id, value); }

// True tells the caller to ignore the event; the next one counts as new unless another answer was
// sent.
bool key_echo_take(KeyEcho echo) { return take_key_echo(flag(echo)); }

LOAD_VALUES(g_gear_set_echo, g_light_key_echo, g_parking_brake_echo, g_steer_echo, g_yaw_damper_echo)
