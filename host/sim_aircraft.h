// The host's aircraft: one flight model and its host pilot, fed by the key events and set-data the simulator
// sees, published into the simulator's tables every frame, with the NAV receivers and the trace beside it.
#pragma once
#include <cstdint>
#include <string>

#include "host/flight_model.h"

namespace host {

// Start values, set before the scenario's frame-0 commands so that those can override them. The surface
// limits come from the variant's aircraft.cfg under the Documents folder when it has them; the NAV stations
// from their file (the simulator folder's, which is the working folder while the host runs).
void flight_model_init(const std::string& documents_dir = "", const char* stations = "nav_stations.txt");
// One simulator frame: the host pilot's axis events, the model's step, its outputs and the radios.
void flight_model_step();
// The simulator's own answer to a key event, before the module's handlers see it.
void flight_model_key_event(uint32_t event_id, uint32_t value);
// A set-data of the module: its define id and the first datum as a number.
void flight_model_set_data(uint32_t define_id, double value);
// Writes a trace row each frame from here on; false when the file cannot be written.
bool flight_trace_open(const char* path);
void flight_trace_close();

fm::FlightModel& aircraft();
// The glide slope NAV 1 received in the last frame, in dots off its path (above positive); false with none.
bool nav1_glide_slope_dots(double* dots);

// Scenario commands. A placing slews for its frame, as the simulator's reposition does: that frame does not fly
// and reports slew active, the next one flies from the new state.
void aircraft_place(double lat, double lon, double alt_ft, double heading, double kias, bool on_ground);
void aircraft_fly(const std::string& mode, double value);   // "bank", "pitch" or "off"
void aircraft_pause(bool paused);
void aircraft_slew(bool slew);

}  // namespace host
