// An aircraft in level flight at 10,000 ft and 250 kt on a powered MCP with CMD A engaged: the autoflight's
// sensors and the simulator's tokens set directly, for the laws and mode logic called one at a time.
#pragma once
#include <cstring>

#include "autoflight/autoflight.h"
#include "controls/keys/key_event_records.h"
#include "controls/mcp/mcp_knobs.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "support/mcp_fixture.h"
#include "systems/air_ground.h"
#include "systems/electrical.h"
#include "systems/flight_controls.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

class Airborne : public McpTest {
protected:
    void SetUp() override {
        McpTest::SetUp();
        // The base's SetUp runs first, so these values stand over whatever it sets. Breakers and
        // buses are filled with ones throughout, so no system is without power by accident.
        std::memset(g_circuit_breakers, 1, sizeof g_circuit_breakers);
        std::memset(g_bus_powered, 1, sizeof g_bus_powered);
        g_on_ground[0] = g_on_ground[1] = 0;
        g_sim_rate = 1.0;
        g_gross_weight_kg = 65000;
        g_ap_cmd_a = 1;
        g_ap_side = 0;
        g_stab_trim_elec_ok = 1;
        g_trim_units = 5;
        set_token(kTokAltitude, 10000);
        // Standard atmosphere at 10,000 ft: about -4.8 degrees C and 697 hPa. The pressure token
        // takes its value in sixteenths, hence the factor.
        set_token(kTokOutsideAirTemp, -4.8);
        set_token(kTokStaticPressure, 697.0 * 16);
        set_token(kTokAirspeed, 250);
        set_token(kTokMach, 0.45);
        set_token(kTokLoadFactor, 1.0);
        set_token(kTokEngine1Running, 1);
        set_token(kTokEngine2Running, 1);
        set_token(kTokRadioHeight, 9000);
        for (int s = 0; s < 2; ++s) {
            AdiruAirData& a = g_adiru[s];
            a.altitude = 10000;
            a.ias = 250;
            a.mach = 0.45;
            a.pitch = 2;
            a.ias_valid = a.mach_valid = 1;
            // Present and previous radio altitude start equal, so the first step sees no change of
            // height.
            g_radio_altitude[s] = g_radio_altitude_prev[s] = 9000;
            g_radio_altimeter_valid[s] = 1;
        }
    }

    static void set_token(int32_t id, double value) {
        TokenVar* t = token_record(id);
        // Moves the present value into previous before writing, as a new frame would: 10000
        // followed by 10050 leaves 10000 and 10050. ControlsTest's function of the same name
        // writes the value only.
        t->previous.n = t->value.n;
        t->value.n = value;
    }
    // Both the present and the previous value.
    static void hold_token(int32_t id, double value) {
        // The first call leaves the old value in previous; the second replaces it, so the token
        // shows no change.
        set_token(id, value);
        set_token(id, value);
    }
    static void vertical_speed(double fpm) {
        set_token(kTokVerticalSpeed, fpm);
        g_adiru[0].vertical_speed = g_adiru[1].vertical_speed = fpm;
    }
    static void altitude(double ft) {
        // Radio height is not moved along and stays at 9000 unless the test sets it.
        set_token(kTokAltitude, ft);
        g_adiru[0].altitude = g_adiru[1].altitude = ft;
    }
    static void fill(double (&h)[kHistoryLength], double v) {
        for (double& x : h) x = v;
    }

    size_t count_of(uint32_t id) const { return values_of(id).size(); }
    int32_t last_of(uint32_t id) const {
        std::vector<uint32_t> v = values_of(id);
        // 0 can mean that nothing was sent or that 0 was sent last; count_of tells the two apart.
        // The cast gives negative values their sign back.
        return v.empty() ? 0 : static_cast<int32_t>(v.back());
    }
};
