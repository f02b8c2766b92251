/*
 * Presses the wind request and load prompts of two CDU pages and checks the status, countdown and
 * message that follow. The fixture puts the flight in cruise on an active route 1 with both wind
 * states idle. A table then sets a weather source and a starting status, and press draws the page
 * and hands one key to its line-select handler. Status, timers and message counts are globals, so
 * the table goes through SetUp again before each case.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "cdu/keys/pages/legs_actions.h"
#include "cdu/keys/pages/vnav_actions.h"
#include "fmc/core/wind_uplinks.h"
#include "legs_keys_fixture.h"
#include "state/options.h"
#include "surveillance/weather_link.h"

namespace {

// The REQUEST and LOAD prompts of RTE DATA (cruise winds) and DES FORECASTS (descent forecasts) on an active
// RTE 1 in cruise, the winds read from the module's own file unless the case names the connector.
class WindUplinkKeys : public LegsKeysTest {
protected:
    // Copied when the fixture is constructed, before SetUp changes any option, so repeated SetUp
    // calls cannot overwrite the values TearDown puts back.
    Options saved_ = g_options;
    void SetUp() override {
        LegsKeysTest::SetUp();
        five_legs(kRte1);
        g_active_route = 1;
        g_flight_phase = FlightPhase::Cruise;
        g_cruise_alt = 35000;
        g_options.ACARS = 1;
        g_weather_dll = nullptr;
        for (int32_t c = 0; c < 2; ++c) {
            g_crz_wind_status[c] = g_des_fcst_status[c] = 0;
            // -1 is what the cases expect of a countdown that no key has started.
            g_crz_wind_request_timer[c] = g_des_fcst_request_timer[c] = -1;
            g_crz_wind_load_timer[c] = g_des_fcst_load_timer[c] = -1;
        }
    }
    void TearDown() override {
        g_options = saved_;
        LegsKeysTest::TearDown();
    }
    // The right text is written last and ends in the final column; neither copy brings a
    // terminator, and each text must fit in kCduColumns.
    static void put_row(int32_t row, const char* left, const char* right) {
        char* r = g_cdu_text[0][row];
        std::memset(r, ' ', kCduColumns);
        std::memcpy(r, left, std::strlen(left));
        std::memcpy(r + kCduColumns - std::strlen(right), right, std::strlen(right));
    }
    // RTE DATA as its renderer draws it; DES FORECASTS' bottom row as that page shows it.
    static void press(bool forecasts, int32_t key) {
        if (!forecasts) {
            show(kCduGroupLegs, 1);
            legs_line_select(0, key);
            return;
        }
        g_cdu_page_group[0] = kCduGroupVnav;
        g_cdu_subpage[0][kCduGroupVnav] = kVnavDesForecasts;
        int32_t state = g_des_fcst_status[0];
        // Status 0 gives "<REQUEST" and "DES>", 4 gives " REQUEST" and "LOAD>", and 5 gives
        // "<REQUEST" and "LOAD>".
        put_row(12, state >= 1 && state <= 4 ? " REQUEST" : "<REQUEST", state == 4 || state == 5 ? "LOAD>" : "DES>");
        vnav_line_select(0, key);
    }
};

TEST_F(WindUplinkKeys, RequestAndLoad) {
    struct Case {
        const char* what;
        bool forecasts;
        uint8_t source;   // ACARSWeather
        int32_t status_before;
        int32_t key;
        int32_t status_after;
        int32_t timer_after;   // the request or load countdown
        const char* message;   // class 0, "" none
    } cases[] = {
        {"cruise winds requested", false, 2, 0, kLsk6R, 1, 126, ""},
        {"cruise winds without the connector", false, 0, 0, kLsk6R, 0, -1, ""},
        {"cruise winds loaded", false, 2, 4, kLsk6L, 5, 90, "CRZ WIND UPLINK LOADING"},
        {"cruise winds not ready to load", false, 2, 6, kLsk6L, 6, -1, ""},
        {"forecasts requested", true, 2, 0, kLsk6L, 1, 180, ""},
        {"forecasts without the connector", true, 0, 0, kLsk6L, 0, -1, ""},
        {"forecasts loaded", true, 2, 4, kLsk6R, 5, 5, "DESCENT FORECASTS UPLINK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        g_options.ACARSWeather = c.source;
        (c.forecasts ? g_des_fcst_status : g_crz_wind_status)[0] = c.status_before;
        press(c.forecasts, c.key);
        EXPECT_EQ((c.forecasts ? g_des_fcst_status : g_crz_wind_status)[0], c.status_after);
        // A case starting at status 4 is checked against the load countdown, the others against
        // the request countdown.
        bool load = c.status_before == 4;
        int32_t timer = c.forecasts ? (load ? g_des_fcst_load_timer : g_des_fcst_request_timer)[0]
                                    : (load ? g_crz_wind_load_timer : g_crz_wind_request_timer)[0];
        EXPECT_EQ(timer, c.timer_after);
        EXPECT_EQ(c.message[0] ? message(c.message) : g_cdu_message_counts[0][0] == 0, true);
    }
}

}  // namespace
