// Cockpit sound buffers: one DirectSound buffer per sound holding its whole WAV file, and the primitive
// operations every player uses. A null buffer is a sound that does not exist; every operation skips it.
#pragma once
#include <atomic>
#include <cstdint>

#include "platform/audio.h"

extern plat::audio::Device g_dsound;   // null until the sound start thread made it, and after shutdown

// The only way cockpit buffers are made; null without a device, for a file that cannot be read or parsed,
// or when the device refuses the format.
// Whether buffers keep playing while the simulator's window has lost the focus (MuteOnLostFocus off). The
// main thread takes it from the options when it launches the sound start, since the loading thread may not
// read the options the manager exchange rewrites.
extern std::atomic<uint8_t> g_sound_global_focus;
void sound_focus_option_take();
plat::audio::Buffer create_sound_buffer(const char* path);

// From position 0; looping only when `loop` is exactly 1.
void sound_play(plat::audio::Buffer buffer, int32_t loop);
// Stops and rewinds.
void sound_stop(plat::audio::Buffer buffer);
void sound_set_position(plat::audio::Buffer buffer, uint32_t position);
// The play cursor: non-zero while a sound is sounding; 0 once a one-shot ended, before any play, or for a
// null buffer.
uint32_t sound_play_position(plat::audio::Buffer buffer);
void sound_set_volume(plat::audio::Buffer buffer, int32_t volume);
