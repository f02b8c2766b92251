/*
 * Opens the SimConnect connection, subscribes to five system events and turns the messages that
 * arrive into plain globals. Opening comes first, then the subscriptions, then the dispatch call
 * that hands messages to the callback. The callback checks a message's size before it reads the
 * larger type, and passes events on by their id. Writes to the aircraft go the other way, and are
 * dropped until the link is open.
 */
#include "frame/simconnect_link.h"

#include <cstring>

plat::sc::Connection g_simconnect = nullptr;
uint8_t g_simconnect_open = 0;
int32_t g_simconnect_version = 0;

int16_t g_sim_paused = 0;
int16_t g_sound_enabled = 1;
int16_t g_slew_active = 0;
int32_t g_view_mode = 0;
int32_t g_view_mode_prev = 0;
uint8_t g_view_changed = 0;
int32_t g_time_of_day = 0;
uint8_t g_title_known = 0;
char g_sim_title[256];
double g_fuel_tank_levels[3];
double g_com_active_mhz[2];
double g_com_standby_mhz[2];

namespace {

// The values are the subscription ids, so they must keep the order of the name list in
// simconnect_open_link.
enum SystemEvent : uint32_t { kEventSimStart = 0, kEventPause = 1, kEventSound = 2, kEventView = 3, kEventFrame = 4 };

void on_event(const plat::sc::RecvEvent& e) {
    switch (e.event_id) {
    case kEventSimStart:
        // The same number serves as request id and definition id, 0 to 3, and asks for the user
        // aircraft's data per simulation frame.
        for (uint32_t def = 0; def <= 3; ++def)
            plat::sc::request_data_on_sim_object(g_simconnect, def, def, plat::sc::kUserObject, plat::sc::kPeriodSimFrame);
        break;
    case kEventPause:
        g_sim_paused = static_cast<int16_t>(e.data & 0xffff);
        break;
    case kEventSound:
        g_sound_enabled = static_cast<int16_t>(e.data & 0xffff);
        break;
    case kEventView:
        // The old mode has to be saved before the new one overwrites it: going from 2 to 1 leaves
        // 2 in the previous mode.
        g_view_mode_prev = g_view_mode;
        g_view_mode = static_cast<int32_t>(e.data);
        g_view_changed = 1;
        break;
    default:
        break;
    }
}

}  // namespace

void simconnect_open_link() {
    if (plat::sc::open(&g_simconnect, "Jexa737VIZ_GAU") < 0) return;
    g_simconnect_open = 1;
    const char* events[] = {"SimStart", "Pause", "Sound", "View", "Frame"};
    for (uint32_t id = 0; id < 5; ++id) plat::sc::subscribe_to_system_event(g_simconnect, id, events[id]);
    plat::sc::call_dispatch(g_simconnect, simconnect_dispatch, nullptr);
}

void simconnect_dispatch(const plat::sc::Recv* message, uint32_t size, void*) {
    // The id can be read only if at least the common header has arrived.
    if (!message || size < sizeof(plat::sc::Recv)) return;
    switch (message->id) {
    case plat::sc::kRecvOpen:
        if (size >= sizeof(plat::sc::RecvOpen))
            g_simconnect_version =
                static_cast<int32_t>(static_cast<const plat::sc::RecvOpen*>(message)->simconnect_version_major);
        break;
    case plat::sc::kRecvEvent:
        if (size >= sizeof(plat::sc::RecvEvent)) on_event(*static_cast<const plat::sc::RecvEvent*>(message));
        break;
    default:
        break;
    }
}

void simconnect_set_data(uint32_t define_id, double value) {
    if (!g_simconnect_open) return;
    plat::sc::set_data_on_sim_object(g_simconnect, define_id, plat::sc::kUserObject, 0, 0, sizeof value, &value);
}
