// The software mixer as the host drives it: one simulator frame (55 ms) of the eight to ten cockpit sounds a
// flight plays at once, 16-bit stereo loops beside 8-bit mono ones at half the rate and resampled engine
// sounds, into a WAV file and with no sink at all.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/audio.h"

namespace {

namespace audio = plat::audio;

struct Voices {
    audio::Device device = nullptr;
    std::vector<audio::Buffer> buffers;

    explicit Voices(int count) {
        audio::create_device(&device);
        for (int i = 0; i < count; ++i) {
            const bool wide = i % 2 == 0;
            const uint16_t channels = wide ? 2 : 1, bits = wide ? 16 : 8;
            const uint32_t rate = wide ? 44100 : 22050;
            const uint16_t align = uint16_t(channels * bits / 8);
            audio::WaveFormat f{audio::kFormatPcm, channels, rate, rate * align, align, bits, 0};
            const uint32_t frames = rate / 3 + 17 * uint32_t(i);
            audio::BufferDesc d{sizeof(audio::BufferDesc), audio::kCapsCtrlVolume | audio::kCapsCtrlFrequency,
                                frames * align, 0, &f, {}};
            audio::Buffer b = nullptr;
            if (audio::create_buffer(device, &d, &b) != audio::kOk) std::abort();
            void* p = nullptr;
            uint32_t n = 0;
            audio::lock(b, 0, 0, audio::kLockEntireBuffer, &p, &n);
            auto* bytes = static_cast<uint8_t*>(p);
            for (uint32_t k = 0; k < n; ++k) bytes[k] = uint8_t(k * 7 + i);
            audio::unlock(b, p, n);
            audio::set_volume(b, -300 * i);
            audio::play(b, audio::kPlayLooping);
            buffers.push_back(b);
        }
    }
    ~Voices() {
        for (audio::Buffer b : buffers) audio::release(b);
        audio::release_device(device);
        audio::reset();
    }
};

void mix_frames(benchmark::State& state, bool sink) {
    Voices voices(int(state.range(0)));
    std::string path;
    if (sink) {
        char tmpl[] = "/tmp/jexa_mix_XXXXXX";
        const int fd = mkstemp(tmpl);
        if (fd < 0) std::abort();
        close(fd);
        path = tmpl;
        audio::open_wav_sink(path.c_str());
    }
    for (auto _ : state) audio::advance(55);
    if (sink) {
        audio::close_sink();
        std::remove(path.c_str());
    }
    state.SetLabel("per 55 ms frame");
}

void BM_MixFrameIntoWav(benchmark::State& state) { mix_frames(state, true); }
void BM_MixFrameWithoutSink(benchmark::State& state) { mix_frames(state, false); }

}  // namespace

BENCHMARK(BM_MixFrameIntoWav)->Arg(8)->Arg(12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixFrameWithoutSink)->Arg(8)->Unit(benchmark::kMicrosecond);
