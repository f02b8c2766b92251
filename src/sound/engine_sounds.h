// Engine sounds: the chains of sections of the engine sound configuration (sound8.cfg), each section one
// sound of the simulator's engine sound service whose pitch and volume follow the engine's N1 and the
// altitude. A chain is built aside and published whole, so the sound update never sees a half-built or
// freed list.
#pragma once
#include <atomic>
#include <cstdint>

#include "platform/audio.h"

constexpr int kPitchPairs = 2;
constexpr int kTablePairs = 8;
constexpr int kMaxChainSections = 32;   // a "link" back into the chain would otherwise never end

struct SoundTable {
    int32_t count;
    double x[kTablePairs];
    double y[kTablePairs];
};

struct EngineSoundNode {
    plat::audio::EngineSound sound;
    uint8_t option;
    int32_t flags;
    int32_t viewpoint;
    SoundTable pitch_table;      // 1 or 2 pairs: N1 fraction -> frequency ratio
    double pitch;
    SoundTable volume_table;     // 1..8 pairs: N1 fraction -> percent
    double volume;               // ends as the 0..10000 level sent
    SoundTable altitude_table;   // 0..8 pairs: feet -> factor
    double altitude_factor;
    int16_t inside_cone_angle;
    int16_t outside_cone_angle;
    float cone_pitch;
    float cone_heading;
    double outside_cone_volume;
    float full_scale_distance;
    EngineSoundNode* next;
};

extern std::atomic<EngineSoundNode*> g_engine_sound_lists[2];
extern plat::audio::Service g_sound_service;

// A number list: digits and "." build a number, "," ends it (an empty one is 0), spaces are skipped, any
// other character makes the list invalid (-1). At most `max` numbers are kept. Returns the count.
int32_t parse_number_list(const char* value, double* out, int32_t max);
// Linear interpolation over ascending x, the input held to the table's ends; count >= 1.
double sound_table_lookup(const SoundTable& table, double input);

void load_engine_sound_config(int32_t engine);
void free_engine_sound_list(int32_t engine);
// Starts, at level 0, every engine sound that exists and does not play yet.
void start_engine_sounds_silently();
// The engine part of the sound update, for both engines.
void engine_sounds_update();
