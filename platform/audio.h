// Sound: a DirectSound-like device with secondary buffers that hold PCM as loaded, the simulator's engine
// sound service, and one software mixer (16-bit stereo at kMixRate) that mixes every playing buffer and
// engine sound into a sink: none by default, a WAV file once the simulator's side opens one. Positions move
// only when the simulator's side advances the mixer, so a run is reproducible whatever the machine.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gauge.h"
#include "platform/win.h"

namespace plat::audio {

// Status codes, as the module compares them.
constexpr int32_t kOk = 0;
constexpr int32_t kErrFail = static_cast<int32_t>(0x80004005);
constexpr int32_t kErrInvalidArg = static_cast<int32_t>(0x80070057);

constexpr uint32_t kMixRate = 44100;
constexpr uint16_t kFormatPcm = 1;

// The wave format record of a WAV file's "fmt " chunk; `extra_size` bytes follow it in the same block.
#pragma pack(push, 2)
struct WaveFormat {
    uint16_t format_tag;
    uint16_t channels;
    uint32_t samples_per_sec;
    uint32_t avg_bytes_per_sec;
    uint16_t block_align;
    uint16_t bits_per_sample;
    uint16_t extra_size;
};
#pragma pack(pop)
static_assert(sizeof(WaveFormat) == 18);

enum : uint32_t {
    kCapsCtrlFrequency = 0x20,
    kCapsCtrlVolume = 0x80,
    kCapsGlobalFocus = 0x8000,
};
struct BufferDesc {
    uint32_t size;           // 40
    uint32_t flags;
    uint32_t buffer_bytes;
    uint32_t reserved;
    const WaveFormat* format;
    Guid algorithm;          // all zero
};

enum : uint32_t { kCoopNormal = 1 };
enum : uint32_t { kPlayLooping = 1 };
enum : uint32_t { kLockEntireBuffer = 2 };
enum : uint32_t { kStatusPlaying = 1, kStatusLooping = 4 };
constexpr int32_t kVolumeMin = -10000;   // hundredths of a decibel; silent
constexpr int32_t kVolumeMax = 0;

using Device = struct DeviceRec*;
using Buffer = struct BufferRec*;

// The default device. Creation fails while set_device_available(false) (a machine without sound).
int32_t create_device(Device* out);
int32_t set_cooperative_level(Device device, Window window, uint32_t level);
void release_device(Device device);
void set_device_available(bool available);

// A buffer of `buffer_bytes` zeroed bytes in the described format. Refused without a format, with a size
// below 4 bytes or not a whole number of frames, and for anything but 8- or 16-bit PCM of 1 or 2 channels.
int32_t create_buffer(Device device, const BufferDesc* desc, Buffer* out);
// Only the whole buffer (kLockEntireBuffer) or a range inside it; one region.
int32_t lock(Buffer buffer, uint32_t offset, uint32_t bytes, uint32_t flags, void** region, uint32_t* region_bytes);
int32_t unlock(Buffer buffer, void* region, uint32_t region_bytes);
int32_t play(Buffer buffer, uint32_t flags);
int32_t stop(Buffer buffer);
// Bytes from the start; a one-shot buffer that has played to its end is stopped at 0.
int32_t set_current_position(Buffer buffer, uint32_t position);
int32_t get_current_position(Buffer buffer, uint32_t* play_cursor);
// Hundredths of a decibel, kVolumeMin..kVolumeMax; values outside are refused and leave the volume.
int32_t set_volume(Buffer buffer, int32_t volume);
int32_t get_volume(Buffer buffer, int32_t* volume);
int32_t get_status(Buffer buffer, uint32_t* status);
int32_t get_caps(Buffer buffer, uint32_t* flags);   // the description's flags
void release(Buffer buffer);
int32_t live_buffer_count();

// The simulator's engine sound service, reached through the gauge API's service query.
extern const Guid kSoundProviderInterface;   // {8874D8EB-0E1A-4989-9D46-65A60D0BFE7B}
extern const Guid kSoundServiceId;           // {B134D215-544E-470B-A00D-8E65F9552B26}
extern const Guid kSoundServiceInterface;    // {53693F90-E8FC-43AB-BC0F-7A4F866F2128}
bool guid_equal(const Guid& a, const Guid& b);

using Provider = struct ProviderRec*;
using Service = struct ServiceRec*;
using EngineSound = struct EngineSoundRec*;

// The provider the simulator's query_service returns for kSoundProviderInterface; one per process.
Provider sound_provider();
// kOk with the service for (kSoundServiceId, kSoundServiceInterface), else kErrFail and null.
int32_t provider_query_service(Provider provider, const Guid* service, const Guid* interface_id, Service* out);
void provider_release(Provider provider);
// A looping sound from a WAV file (Windows-style wide path); kErrFail when the file is missing or not
// 8- or 16-bit PCM.
int32_t service_create_sound(Service service, const char16_t* path, int32_t a, int32_t b, uint8_t flag1,
                             uint8_t flag2, uint8_t flag3, EngineSound* out);
void service_release(Service service);
int32_t engine_sound_state(EngineSound sound);   // 1 not playing, 0 playing
int32_t engine_sound_start(EngineSound sound);
int32_t engine_sound_set_volume(EngineSound sound, double level);   // 0..10000, 10000 full level
int32_t engine_sound_set_frequency_ratio(EngineSound sound, float ratio);
void engine_sound_release(EngineSound sound);

// What the module asked of the service, in order (the simulator's side prints or checks it).
enum ServiceOp : int32_t { kOpCreate, kOpStart, kOpVolume, kOpFrequency, kOpRelease };
struct ServiceCall {
    ServiceOp op;
    int32_t sound;          // creation number of the sound, from 1
    double value;           // the level or the ratio
    std::string path;       // create only
};
std::vector<ServiceCall> service_calls();
int32_t live_engine_sound_count();

// Resources of the process's executable (name and type), as a WAV reader looks them up; empty unless the
// simulator's side or a test registers one. The bytes must outlive the registration.
void register_resource(const char* name, const char* type, const void* bytes, size_t size);
const void* find_resource(const char* name, const char* type, size_t* size);

// The mixer, driven by the simulator's side. Without a sink, advancing still moves every play position.
bool open_wav_sink(const char* path);
void advance(uint32_t ms);
// Patches the WAV header sizes and closes the file.
void close_sink();
uint64_t mixed_frames();

// The simulator's side watching the cockpit's sounds: called when a buffer starts (looping or once) and when
// a playing buffer is stopped, with the sound file the buffer was made from ("" when none is known: a
// buffer takes the last WAV file or resource its thread opened before creating it).
using SoundObserver = void (*)(const char* source, bool start, bool looping);
void set_sound_observer(SoundObserver observer);
// Called by the file layer on each WAV file a thread opens, and by find_resource.
void note_sound_source(const char* source);

// As a new process finds it: no buffer, engine sound, recorded call, resource or sink, the device available.
void reset();

}  // namespace plat::audio
