/*
 * Turns WAV files into DirectSound buffers and gives players the basic operations on them.
 * create_sound_buffer opens the file through a WaveFile, asks g_dsound for a buffer of that size
 * and format, and fill_buffer copies the samples in, so playing needs no reader. The focus choice
 * is an atomic because one thread stores it while another may be creating buffers.
 */
#include "sound/sound_buffer.h"
#include "base/load_values.h"

#include "platform/diag.h"
#include "sound/wave_file.h"
#include "state/options.h"

plat::audio::Device g_dsound = nullptr;
std::atomic<uint8_t> g_sound_global_focus{0};

namespace {

constexpr uint32_t kBufferFlags = plat::audio::kCapsCtrlVolume | plat::audio::kCapsCtrlFrequency;

void fill_buffer(plat::audio::Buffer buffer, WaveFile* reader) {
    void* region = nullptr;
    uint32_t bytes = 0;
    if (plat::audio::lock(buffer, 0, 0, plat::audio::kLockEntireBuffer, &region, &bytes) != plat::audio::kOk) return;
    uint32_t read = 0;
    wave_file_read(reader, static_cast<uint8_t*>(region), bytes, &read);
    plat::audio::unlock(buffer, region, bytes);
}

}  // namespace

void sound_focus_option_take() { g_sound_global_focus = g_options.MuteOnLostFocus ? 0 : 1; }

plat::audio::Buffer create_sound_buffer(const char* path) {
    if (!g_dsound) return nullptr;
    WaveFile* reader = wave_file_create();
    // The result does not end the function; it decides below whether a refusal by the device is
    // reported against this file.
    int32_t opened = wave_file_open(reader, path);
    plat::audio::BufferDesc desc{};
    desc.size = sizeof desc;
    // The focus flag is fixed at creation, so a later change of the option does not touch buffers
    // that already exist.
    desc.flags = g_sound_global_focus.load() ? kBufferFlags | plat::audio::kCapsGlobalFocus : kBufferFlags;
    desc.buffer_bytes = reader->data_size;
    desc.format = reader->format;
    plat::audio::Buffer buffer = nullptr;
    if (plat::audio::create_buffer(g_dsound, &desc, &buffer) == plat::audio::kOk) fill_buffer(buffer, reader);
    else if (opened == kWaveOk) plat::report_bad_file(path, "the sound device refuses its format or size");
    wave_file_destroy(reader);
    return buffer;
}

void sound_play(plat::audio::Buffer buffer, int32_t loop) {
    if (!buffer) return;
    // Rewinding first makes a sound that is still running start over; play alone would carry on
    // from the current cursor.
    plat::audio::set_current_position(buffer, 0);
    plat::audio::play(buffer, loop == 1 ? uint32_t{plat::audio::kPlayLooping} : 0u);
}

void sound_stop(plat::audio::Buffer buffer) {
    if (!buffer) return;
    plat::audio::stop(buffer);
    plat::audio::set_current_position(buffer, 0);
}

void sound_set_position(plat::audio::Buffer buffer, uint32_t position) {
    if (buffer) plat::audio::set_current_position(buffer, position);
}

uint32_t sound_play_position(plat::audio::Buffer buffer) {
    uint32_t position = 0;
    if (buffer) plat::audio::get_current_position(buffer, &position);
    return position;
}

void sound_set_volume(plat::audio::Buffer buffer, int32_t volume) {
    if (buffer) plat::audio::set_volume(buffer, volume);
}

LOAD_VALUES(g_dsound, g_sound_global_focus)
