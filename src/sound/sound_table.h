// The cockpit sound table: every sound's file, its buffer slot (families with one buffer per engine, door or
// side have one slot per element, all loaded from the same file so that they can sound together), its volume
// group and whether its players loop it; the loader that creates the buffers and the release at shutdown.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "platform/audio.h"

enum SoundGroup : uint8_t {
    kGroupPanel,        // panel aural volume
    kGroupCockpit,      // cockpit background volume
    kGroupCockpit075,   // cockpit background, scaled by 0.75
    kGroupCockpit04,    // cockpit background, scaled by 0.4
    kGroupMisc,         // miscellaneous volume
    kGroupMisc075,      // miscellaneous, scaled by 0.75
    kGroupOwn,          // levels set by the sound's own player
};

constexpr int32_t kSoundRowCount = 352;    // load statements: an array family is one
constexpr int32_t kSoundSlotCount = 388;   // buffers
constexpr uintptr_t kSoundTimerId = 500;
constexpr uint32_t kSoundTimerPeriodMs = 100;

// Each slot changes from null to a filled buffer in one store, made by the loader's thread.
extern std::atomic<plat::audio::Buffer> g_sound_buffers[kSoundSlotCount];
extern uintptr_t g_sound_timer_id;            // 0 while no sound timer is set
extern plat::audio::Provider g_sound_provider;
// Loads finished by the loader's thread; the main thread completes each (sound_start_poll).
extern std::atomic<int32_t> g_sound_loads;

// The slot of a sound by its event word. `element` is the engine, door or side within a family: the n-th
// slot loaded from that word's file (StartX_Part2 has one per engine, StartL_Part2 only one). -1 when unknown.
int32_t sound_slot(const char* event_word, int32_t element = 0);
const char* sound_slot_word(int32_t slot);
SoundGroup sound_slot_group(int32_t slot);
bool sound_slot_looping(int32_t slot);
// The buffer of a slot; null for an unknown slot or a sound that is not loaded.
plat::audio::Buffer sound_buffer(int32_t slot);
// The file of a slot as the loader opens it; false when it does not fit.
bool sound_slot_path(int32_t slot, char* out, size_t size);

// Every buffer still missing, then the simulator's sound service with the engine sounds.
void load_cockpit_sounds();
// The simulator's window, found by its class while the start-up has not stored it.
plat::Window sound_sim_window();
void release_cockpit_sounds();
