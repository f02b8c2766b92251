// The changes of the module's setting that the frame sequences: the library's handle and the simulator's
// window, the cockpit and variant the first System gauge fixes, start and stop, the paths, the frame and update
// counts.
#pragma once
#include <cstdint>

#include "sim/module_context.h"

void module_handle_set(void* instance);
// The simulator's main window, looked for while it is not yet known.
plat::Window sim_window_find();
// The simulator's main window looked for again, as a command to the simulator does before each send.
plat::Window sim_window_refind();
// The first accepted System gauge fixes the cockpit; a variant below 0 leaves the variant as it is.
void module_cockpit_fix(CockpitMode cockpit_mode, int32_t variant);
void module_mark_started();
void module_mark_stopped();
void module_mark_state_loaded();
// The add-on and navigation data folders under the user's documents folder.
void module_paths_format();
// The simulator's tick stood still over the timer's last two samples.
void module_stalled_set(bool stalled);

// The next counted frame's number.
int32_t module_frame_count_advance();
// The active update's number, counted up to 100 and then left there.
int32_t module_update_count_advance();
// The end of a flight.
void flight_flag_clear();
