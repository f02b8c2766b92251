// Saved state, panel and route files.
#pragma once
#include <cstdint>

extern uint8_t g_trim_loaded;   // a flag, not a code: the loaded state supplied the stabiliser trim
// A state file's trim reached the simulator; the start-up's own takeoff trim then stays away for good.
void trim_loaded_set();

// Modes: 0 ".Save", 1 ".Route" of RTE 1, 2 ".Route" of RTE 2, 3 ".PNL". The name is a plain file name
// (state_name_acceptable); any other is neither written nor read. The file is replaced whole, in one step;
// true when it was written.
bool save_state_file(const char* name, int32_t mode);
// 1 when the file was read; 0 when it cannot be opened or holds no key, and then nothing changed.
int32_t load_state_file(const char* name, int32_t mode);
// Each variant's autosave (.Save), read at start-up and written at shutdown.
inline constexpr const char* kAutosaveNames[5] = {"autosave_Max7", "autosave_Max8", "autosave_Max8200",
                                                  "autosave_Max9", "autosave_Max10"};
// The StartupState 1 and 2 cockpits, set at the first update. They set switches and systems that live above the
// data layer, which installs them here at start-up as it installs the sections; uninstalled, they do nothing.
void apply_cold_dark_state();
void apply_engines_running_state();
void startup_states_install(void (*cold_dark)(), void (*engines_running)());

// The request handed to a loading thread.
struct StateLoadRequest {
    int32_t requester;   // the CDU side of a CDU request, -1 for the manager's; the load does not read it
    char name[1024];
    int32_t mode;
};
// Thread procedure: loads request->name in request->mode; gives 0.
int32_t load_state_thread(StateLoadRequest* request);
