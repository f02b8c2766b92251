/*
 * Brings cockpit sound up on a worker thread and takes it down again. The launch stores the focus
 * option before the thread exists, the thread makes the device and loads the table, and each
 * finished load raises g_sound_loads. sound_start_poll notices the change and does the timer and
 * volume work on its own thread.
 */
#include "sound/sound_start.h"
#include "base/load_values.h"

#include "base/state_lock.h"
#include "sim/aircraft_config.h"
#include "sim/module_context.h"
#include "sound/sound_buffer.h"
#include "sound/sound_table.h"
#include "sound/sound_update.h"
#include "sound/sound_volume.h"


namespace {

int32_t g_sound_loads_completed = 0;

// The door families are loaded afresh by every start.
void release_door_buffers() {
    // exchange empties each slot, and load_cockpit_sounds fills empty slots only, so all ten doors
    // of both families are loaded again.
    for (const char* word : {"Close_Door", "Open_Door"})
        for (int32_t door = 0; door < 10; ++door)
            plat::audio::release(g_sound_buffers[sound_slot(word, door)].exchange(nullptr));
}

}  // namespace

uint32_t sound_start_thread(void*) {
    release_door_buffers();
    if (!g_dsound && plat::audio::create_device(&g_dsound) != plat::audio::kOk) return 0;
    if (plat::audio::set_cooperative_level(g_dsound, sound_sim_window(), plat::audio::kCoopNormal) != plat::audio::kOk)
        return 0;
    load_cockpit_sounds();
    return 0;
}

void sound_start_launch() {
    g_sound_started = 1;
    sound_focus_option_take();
    g_sound_start_thread = plat::thread_start(sound_start_thread, nullptr);
}

void sound_start_join() {
    if (!g_sound_start_thread) return;
    // The start thread takes the state lock in sound_sim_window, so waiting for it with the lock
    // held could block for good.
    join_releasing_state_lock(g_sound_start_thread);
    g_sound_start_thread = nullptr;
}

void sound_start_poll() {
    int32_t loads = g_sound_loads.load();
    if (loads == g_sound_loads_completed) return;
    g_sound_loads_completed = loads;
    if (!g_sound_timer_id)
        g_sound_timer_id = plat::set_timer(sound_sim_window(), kSoundTimerId, kSoundTimerPeriodMs, sound_update);
    apply_sound_volumes();
}

void sound_shutdown() {
    if (!g_sound_started) return;
    // Buffers go before the device that made them.
    release_cockpit_sounds();
    plat::audio::release_device(g_dsound);
    g_dsound = nullptr;
    g_sound_started = 0;
    g_sound_shut_down = 1;
    g_sound_loads.store(0);
    g_sound_loads_completed = 0;
}

LOAD_VALUES(g_sound_loads_completed)
