#include "platform/audio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "platform/diag.h"
#include "platform/paths.h"

namespace plat::audio {

// What the mixer plays: the PCM of a buffer or an engine sound, with its cursor in frames.
struct Voice {
    std::vector<uint8_t> pcm;
    WaveFormat format{};
    bool playing = false;
    bool looping = false;
    double position = 0.0;
    double gain = 1.0;
    double ratio = 1.0;
};

struct DeviceRec {
    Window window = nullptr;
};

struct BufferRec {
    Voice voice;
    uint32_t flags = 0;
    int32_t volume = 0;
    bool locked = false;
    std::string source;
};

struct EngineSoundRec {
    Voice voice;
    int32_t number = 0;
};

struct ProviderRec {};
struct ServiceRec {};

const Guid kSoundProviderInterface = {0x8874D8EB, 0x0E1A, 0x4989, {0x9D, 0x46, 0x65, 0xA6, 0x0D, 0x0B, 0xFE, 0x7B}};
const Guid kSoundServiceId = {0xB134D215, 0x544E, 0x470B, {0xA0, 0x0D, 0x8E, 0x65, 0xF9, 0x55, 0x2B, 0x26}};
const Guid kSoundServiceInterface = {0x53693F90, 0xE8FC, 0x43AB, {0xBC, 0x0F, 0x7A, 0x4F, 0x86, 0x6F, 0x21, 0x28}};

namespace {

struct Resource {
    std::string name;
    std::string type;
    const void* bytes;
    size_t size;
};

struct Sink {
    FILE* file = nullptr;
    uint64_t data_bytes = 0;
};

std::mutex s_lock;   // guards everything below; the module's threads and the mixer meet here
bool s_device_available = true;
std::vector<BufferRec*> s_buffers;
std::vector<EngineSoundRec*> s_engine_sounds;
std::vector<ServiceCall> s_calls;
std::vector<Resource> s_resources;
int32_t s_sound_numbers = 0;
ProviderRec s_provider;
ServiceRec s_service;
Sink s_sink;
SoundObserver s_sound_observer = nullptr;
thread_local std::string t_sound_source;
uint64_t s_advanced_ms = 0;
uint64_t s_mixed_frames = 0;

bool iequal(const std::string& a, const char* b) {
    size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x -= 32;
        if (y >= 'a' && y <= 'z') y -= 32;
        if (x != y) return false;
    }
    return true;
}

bool playable_format(const WaveFormat& f) {
    if (f.format_tag != kFormatPcm || (f.channels != 1 && f.channels != 2)) return false;
    if (f.bits_per_sample != 8 && f.bits_per_sample != 16) return false;
    return f.samples_per_sec > 0 && f.block_align == f.channels * f.bits_per_sample / 8;
}

uint32_t frame_count(const Voice& v) { return static_cast<uint32_t>(v.pcm.size() / v.format.block_align); }

template <int kChannels, int kBits>
double sample_at(const uint8_t* pcm, uint32_t frame, int channel) {
    const int c = kChannels == 2 ? channel : 0;
    const size_t at = static_cast<size_t>(frame) * (kChannels * kBits / 8);
    if (kBits == 8) return (pcm[at + c] - 128) / 128.0;
    const uint8_t* p = &pcm[at + 2 * c];
    return static_cast<int16_t>(p[0] | p[1] << 8) / 32768.0;
}

// The voice's part of `n` output frames, added into `sum` (left and right in turn) when there is one, and its
// cursor moved one step a frame; a one-shot that passes its end stops at 0 and adds nothing after. A voice at a
// time over the whole span, with the invariants out of the loop: each frame still takes its voices in the
// order they are mixed in and each cursor moves by the same additions, so the sums and positions are those of
// mixing frame by frame.
template <int kChannels, int kBits>
void mix_span(Voice& v, uint32_t frames, double* sum, size_t n) {
    // Held here: the sums could alias the voice, which would keep its cursor in memory.
    const double step = v.format.samples_per_sec * v.ratio / kMixRate, gain = v.gain;
    const bool looping = v.looping;
    const uint8_t* pcm = v.pcm.data();
    double position = v.position;
    for (size_t k = 0; k < n; ++k) {
        if (sum) {
            const uint32_t i = static_cast<uint32_t>(position);
            const double t = position - i;
            const uint32_t j = i + 1 < frames ? i + 1 : (looping ? 0 : i);
            for (int c = 0; c < 2; ++c)
                sum[2 * k + c] += gain * ((1.0 - t) * sample_at<kChannels, kBits>(pcm, i, c) +
                                          t * sample_at<kChannels, kBits>(pcm, j, c));
        }
        position += step;
        if (position < frames) continue;
        if (looping) {
            position = std::fmod(position, static_cast<double>(frames));
            continue;
        }
        v.playing = false;
        v.position = 0.0;
        return;
    }
    v.position = position;
}

void mix_voice(Voice& v, double* sum, size_t n) {
    const uint32_t frames = frame_count(v);
    if (frames == 0) {
        v.playing = false;
        return;
    }
    const bool stereo = v.format.channels == 2, wide = v.format.bits_per_sample == 16;
    if (stereo && wide) mix_span<2, 16>(v, frames, sum, n);
    else if (stereo) mix_span<2, 8>(v, frames, sum, n);
    else if (wide) mix_span<1, 16>(v, frames, sum, n);
    else mix_span<1, 8>(v, frames, sum, n);
}

int16_t to_pcm16(double x) {
    double s = std::clamp(x, -1.0, 1.0) * 32767.0;
    return static_cast<int16_t>(std::lround(s));
}

void put_u32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

void write_header(FILE* f, uint64_t data_bytes) {
    uint8_t h[44] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                     1,   0,   2,   0,   0, 0, 0, 0, 0,   0,   0,   0,   4,   0,   16,  0,  'd', 'a', 't', 'a'};
    uint32_t size = static_cast<uint32_t>(std::min<uint64_t>(data_bytes, 0xFFFFFFFFull - 36));
    put_u32(h + 4, 36 + size);
    put_u32(h + 24, kMixRate);
    put_u32(h + 28, kMixRate * 4);
    put_u32(h + 40, size);
    std::fseek(f, 0, SEEK_SET);
    std::fwrite(h, 1, sizeof h, f);
}

// A PCM WAV file of the engine sound service: the first "fmt " and "data" chunks of the RIFF form.
bool read_wav(const char* path, Voice& voice) {
    FILE* f = open_file(path, "rb");
    if (!f) return false;
    std::vector<uint8_t> bytes;
    uint8_t chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(f);
    auto u32 = [&](size_t at) {
        return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t(bytes[at + 3]) << 24;
    };
    if (bytes.size() < 12 || std::memcmp(&bytes[0], "RIFF", 4) != 0 || std::memcmp(&bytes[8], "WAVE", 4) != 0)
        return false;
    bool have_format = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        uint32_t size = u32(at + 4);
        size_t body = at + 8;
        size_t avail = std::min<size_t>(size, bytes.size() - body);
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && avail >= 16) {
            std::memcpy(&voice.format, &bytes[body], 16);
            voice.format.extra_size = 0;
            have_format = true;
        } else if (std::memcmp(&bytes[at], "data", 4) == 0 && have_format) {
            if (!playable_format(voice.format)) return false;
            avail -= avail % voice.format.block_align;
            voice.pcm.assign(bytes.begin() + body, bytes.begin() + body + avail);
            return true;
        }
        at = body + size + (size & 1);
    }
    return false;
}

std::string narrow(const char16_t* w) {
    std::string s;
    for (; *w; ++w) {
        char16_t c = *w;
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else if (c < 0x800) {
            s += static_cast<char>(0xC0 | c >> 6);
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            s += static_cast<char>(0xE0 | c >> 12);
            s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return s;
}

double gain_of_volume(int32_t hundredths_db) {
    return hundredths_db <= kVolumeMin ? 0.0 : std::pow(10.0, hundredths_db / 2000.0);
}

void record(ServiceOp op, int32_t sound, double value, std::string path = {}) {
    s_calls.push_back(ServiceCall{op, sound, value, std::move(path)});
}

}  // namespace

void set_device_available(bool available) {
    std::lock_guard<std::mutex> lock(s_lock);
    s_device_available = available;
}

int32_t create_device(Device* out) {
    if (!out) return kErrInvalidArg;
    std::lock_guard<std::mutex> lock(s_lock);
    *out = s_device_available ? new DeviceRec : nullptr;
    return *out ? kOk : kErrFail;
}

int32_t set_cooperative_level(Device device, Window window, uint32_t level) {
    if (!device || !window || level != kCoopNormal) return kErrInvalidArg;
    device->window = window;
    return kOk;
}

void release_device(Device device) { delete device; }

int32_t create_buffer(Device device, const BufferDesc* desc, Buffer* out) {
    if (!out) return kErrInvalidArg;
    *out = nullptr;
    if (!device || !desc || desc->size != sizeof(BufferDesc) || !desc->format) return kErrInvalidArg;
    const WaveFormat& f = *desc->format;
    if (!playable_format(f) || desc->buffer_bytes < 4 || desc->buffer_bytes % f.block_align != 0) return kErrInvalidArg;
    BufferRec* b = new BufferRec;
    b->voice.format = f;
    b->voice.format.extra_size = 0;
    b->voice.pcm.assign(desc->buffer_bytes, f.bits_per_sample == 8 ? 0x80 : 0);
    b->flags = desc->flags;
    b->source = std::move(t_sound_source);
    t_sound_source.clear();
    std::lock_guard<std::mutex> lock(s_lock);
    s_buffers.push_back(b);
    *out = b;
    return kOk;
}

int32_t lock(Buffer buffer, uint32_t offset, uint32_t bytes, uint32_t flags, void** region, uint32_t* region_bytes) {
    if (!buffer || !region || !region_bytes) return kErrInvalidArg;
    std::lock_guard<std::mutex> guard(s_lock);
    uint32_t size = static_cast<uint32_t>(buffer->voice.pcm.size());
    if (flags & kLockEntireBuffer) {
        offset = 0;
        bytes = size;
    }
    if (buffer->locked || offset >= size || bytes == 0 || bytes > size - offset) return kErrInvalidArg;
    buffer->locked = true;
    *region = buffer->voice.pcm.data() + offset;
    *region_bytes = bytes;
    return kOk;
}

int32_t unlock(Buffer buffer, void* region, uint32_t region_bytes) {
    if (!buffer) return kErrInvalidArg;
    std::lock_guard<std::mutex> guard(s_lock);
    uint8_t* base = buffer->voice.pcm.data();
    uint8_t* p = static_cast<uint8_t*>(region);
    if (!buffer->locked || p < base || p + region_bytes > base + buffer->voice.pcm.size()) return kErrInvalidArg;
    buffer->locked = false;
    return kOk;
}

int32_t play(Buffer buffer, uint32_t flags) {
    if (!buffer) return kErrInvalidArg;
    SoundObserver observer = nullptr;
    {
        std::lock_guard<std::mutex> guard(s_lock);
        buffer->voice.playing = true;
        buffer->voice.looping = (flags & kPlayLooping) != 0;
        observer = s_sound_observer;
    }
    if (observer) observer(buffer->source.c_str(), true, (flags & kPlayLooping) != 0);
    return kOk;
}

int32_t stop(Buffer buffer) {
    if (!buffer) return kErrInvalidArg;
    SoundObserver observer = nullptr;
    {
        std::lock_guard<std::mutex> guard(s_lock);
        if (buffer->voice.playing) observer = s_sound_observer;
        buffer->voice.playing = false;
    }
    if (observer) observer(buffer->source.c_str(), false, false);
    return kOk;
}

void set_sound_observer(SoundObserver observer) {
    std::lock_guard<std::mutex> guard(s_lock);
    s_sound_observer = observer;
}

void note_sound_source(const char* source) { t_sound_source = source ? source : ""; }

int32_t set_current_position(Buffer buffer, uint32_t position) {
    if (!buffer) return kErrInvalidArg;
    std::lock_guard<std::mutex> guard(s_lock);
    Voice& v = buffer->voice;
    if (position >= v.pcm.size()) return kErrInvalidArg;
    v.position = position / v.format.block_align;
    return kOk;
}

int32_t get_current_position(Buffer buffer, uint32_t* play_cursor) {
    if (!buffer || !play_cursor) return kErrInvalidArg;
    std::lock_guard<std::mutex> guard(s_lock);
    *play_cursor = static_cast<uint32_t>(buffer->voice.position) * buffer->voice.format.block_align;
    return kOk;
}

int32_t set_volume(Buffer buffer, int32_t volume) {
    if (!buffer || volume < kVolumeMin || volume > kVolumeMax) return kErrInvalidArg;
    std::lock_guard<std::mutex> guard(s_lock);
    buffer->volume = volume;
    buffer->voice.gain = gain_of_volume(volume);
    return kOk;
}

int32_t get_volume(Buffer buffer, int32_t* volume) {
    if (!buffer || !volume) return kErrInvalidArg;
    std::lock_guard<std::mutex> guard(s_lock);
    *volume = buffer->volume;
    return kOk;
}

int32_t get_status(Buffer buffer, uint32_t* status) {
    if (!buffer || !status) return kErrInvalidArg;
    std::lock_guard<std::mutex> guard(s_lock);
    uint32_t looping = buffer->voice.looping ? uint32_t{kStatusLooping} : 0u;
    *status = buffer->voice.playing ? kStatusPlaying | looping : 0u;
    return kOk;
}

int32_t get_caps(Buffer buffer, uint32_t* flags) {
    if (!buffer || !flags) return kErrInvalidArg;
    *flags = buffer->flags;
    return kOk;
}

void release(Buffer buffer) {
    if (!buffer) return;
    std::lock_guard<std::mutex> guard(s_lock);
    s_buffers.erase(std::remove(s_buffers.begin(), s_buffers.end(), buffer), s_buffers.end());
    delete buffer;
}

int32_t live_buffer_count() {
    std::lock_guard<std::mutex> guard(s_lock);
    return static_cast<int32_t>(s_buffers.size());
}

bool guid_equal(const Guid& a, const Guid& b) {
    return a.d1 == b.d1 && a.d2 == b.d2 && a.d3 == b.d3 && std::memcmp(a.d4, b.d4, sizeof a.d4) == 0;
}

Provider sound_provider() { return &s_provider; }

int32_t provider_query_service(Provider provider, const Guid* service, const Guid* interface_id, Service* out) {
    if (!out) return kErrInvalidArg;
    *out = nullptr;
    if (provider != &s_provider || !service || !interface_id) return kErrFail;
    if (!guid_equal(*service, kSoundServiceId) || !guid_equal(*interface_id, kSoundServiceInterface)) return kErrFail;
    *out = &s_service;
    return kOk;
}

void provider_release(Provider) {}

int32_t service_create_sound(Service service, const char16_t* path, int32_t, int32_t, uint8_t, uint8_t, uint8_t,
                             EngineSound* out) {
    if (!out) return kErrInvalidArg;
    *out = nullptr;
    if (service != &s_service || !path) return kErrFail;
    std::string narrow_path = narrow(path);
    EngineSoundRec* s = new EngineSoundRec;
    if (!read_wav(narrow_path.c_str(), s->voice)) {
        if (file_exists(narrow_path.c_str())) report_bad_file(narrow_path.c_str(), "not a playable PCM WAV file");
        delete s;
        return kErrFail;
    }
    s->voice.looping = true;
    std::lock_guard<std::mutex> guard(s_lock);
    s->number = ++s_sound_numbers;
    s_engine_sounds.push_back(s);
    record(kOpCreate, s->number, 0.0, narrow_path);
    *out = s;
    return kOk;
}

void service_release(Service) {}

int32_t engine_sound_state(EngineSound sound) {
    if (!sound) return kErrInvalidArg;
    std::lock_guard<std::mutex> guard(s_lock);
    return sound->voice.playing ? 0 : 1;
}

int32_t engine_sound_start(EngineSound sound) {
    if (!sound) return kErrInvalidArg;
    std::lock_guard<std::mutex> guard(s_lock);
    sound->voice.playing = true;
    record(kOpStart, sound->number, 0.0);
    return kOk;
}

int32_t engine_sound_set_volume(EngineSound sound, double level) {
    if (!sound || !(level >= 0.0 && level <= 10000.0)) return kErrInvalidArg;
    std::lock_guard<std::mutex> guard(s_lock);
    sound->voice.gain = level <= 0.0 ? 0.0 : std::pow(10.0, (level - 10000.0) / 2000.0);
    record(kOpVolume, sound->number, level);
    return kOk;
}

int32_t engine_sound_set_frequency_ratio(EngineSound sound, float ratio) {
    if (!sound || !(ratio >= 0.0f && ratio <= 10.0f)) return kErrInvalidArg;
    std::lock_guard<std::mutex> guard(s_lock);
    sound->voice.ratio = ratio;
    record(kOpFrequency, sound->number, ratio);
    return kOk;
}

void engine_sound_release(EngineSound sound) {
    if (!sound) return;
    std::lock_guard<std::mutex> guard(s_lock);
    record(kOpRelease, sound->number, 0.0);
    s_engine_sounds.erase(std::remove(s_engine_sounds.begin(), s_engine_sounds.end(), sound), s_engine_sounds.end());
    delete sound;
}

std::vector<ServiceCall> service_calls() {
    std::lock_guard<std::mutex> guard(s_lock);
    return s_calls;
}

int32_t live_engine_sound_count() {
    std::lock_guard<std::mutex> guard(s_lock);
    return static_cast<int32_t>(s_engine_sounds.size());
}

void register_resource(const char* name, const char* type, const void* bytes, size_t size) {
    std::lock_guard<std::mutex> guard(s_lock);
    s_resources.push_back(Resource{name, type, bytes, size});
}

const void* find_resource(const char* name, const char* type, size_t* size) {
    std::lock_guard<std::mutex> guard(s_lock);
    for (const Resource& r : s_resources) {
        if (!iequal(r.name, name) || !iequal(r.type, type)) continue;
        if (size) *size = r.size;
        t_sound_source = r.name;
        return r.bytes;
    }
    return nullptr;
}

bool open_wav_sink(const char* path) {
    std::lock_guard<std::mutex> guard(s_lock);
    if (s_sink.file) return false;
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    write_header(f, 0);
    s_sink = Sink{f, 0};
    return true;
}

void advance(uint32_t ms) {
    std::lock_guard<std::mutex> guard(s_lock);
    s_advanced_ms += ms;
    uint64_t target = s_advanced_ms * kMixRate / 1000;
    std::vector<Voice*> voices;
    for (BufferRec* b : s_buffers)
        if (b->voice.playing && !b->locked) voices.push_back(&b->voice);
    for (EngineSoundRec* s : s_engine_sounds)
        if (s->voice.playing) voices.push_back(&s->voice);
    // In blocks, so that a long step never needs more than one block of memory. With no sink only the
    // cursors move.
    constexpr size_t kBlock = 4096;
    static double sum[2 * kBlock];
    int16_t block[2 * kBlock];
    while (s_mixed_frames < target) {
        size_t n = static_cast<size_t>(std::min<uint64_t>(target - s_mixed_frames, kBlock));
        double* into = s_sink.file ? sum : nullptr;
        if (into) std::fill(into, into + 2 * n, 0.0);
        for (Voice* v : voices)
            if (v->playing) mix_voice(*v, into, n);
        s_mixed_frames += n;
        if (!into) continue;
        for (size_t i = 0; i < 2 * n; ++i) block[i] = to_pcm16(sum[i]);
        std::fwrite(block, sizeof(int16_t), 2 * n, s_sink.file);
        s_sink.data_bytes += 2 * n * sizeof(int16_t);
    }
}

void close_sink() {
    std::lock_guard<std::mutex> guard(s_lock);
    if (!s_sink.file) return;
    write_header(s_sink.file, s_sink.data_bytes);
    std::fclose(s_sink.file);
    s_sink = Sink{};
}

uint64_t mixed_frames() {
    std::lock_guard<std::mutex> guard(s_lock);
    return s_mixed_frames;
}

void reset() {
    close_sink();
    std::lock_guard<std::mutex> guard(s_lock);
    for (BufferRec* b : s_buffers) delete b;
    s_buffers.clear();
    for (EngineSoundRec* s : s_engine_sounds) delete s;
    s_engine_sounds.clear();
    s_device_available = true;
    s_calls.clear();
    s_resources.clear();
    s_sound_numbers = 0;
    s_advanced_ms = 0;
    s_mixed_frames = 0;
    s_sound_observer = nullptr;
}

}  // namespace plat::audio
