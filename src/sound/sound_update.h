// The 100 ms sound update: engine sounds, then, after the start-up quiet period, the APU sound, the faded
// cockpit loops and the exterior hydraulics.
#pragma once
#include <cstdint>

#include "platform/win.h"

enum SoundLoop : int32_t {
    kLoopDrag,
    kLoopNoseGearRattle,
    kLoopSpeedbrakeCockpitRattle,
    kLoopElectrics,
    kLoopPacks,
    kLoopCockpit,
    kLoopDragGear,
    kLoopNoseGearAirflow,
    kLoopNoseGearAirflowExt,
    kLoopNoseGearGroundroll,
    kLoopAirportAmbient,
    kLoopCount,
};

struct FadedLoop {
    double level;
    uint8_t playing;
};

extern int32_t g_sound_start_delay;     // ticks of engine sounds only; -1 once over
// The APU sound that plays: none, the start sound, the running loop or the shutdown sound.
enum class ApuSound : int32_t { kNone = 0, kStart = 1, kRunning = 2, kShutdown = 3 };
extern ApuSound g_apu_sound_state;
extern uint32_t g_apu_start_resume_pos; // bytes; 0 none
extern uint32_t g_apu_stop_resume_pos;
extern FadedLoop g_sound_loops[kLoopCount];
extern uint8_t g_hydraulics_ext_playing;
extern double g_nose_gear_prev;         // -1: take the current position

// The timer procedure of timer 500; its arguments are not used.
void sound_update(plat::Window window, uint32_t msg, uintptr_t id, uint32_t time_ms);
