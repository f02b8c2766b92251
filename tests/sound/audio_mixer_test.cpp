/*
 * Tests the audio layer by moving its clock by hand: buffers are made and played, advance() mixes
 * a number of milliseconds, and the result is read from status, cursors or a WAV file. The file is
 * read after close_sink(), and the samples are compared with values worked out from levels and
 * rates. Further tests cover the formats that are refused, the engine sound service and the
 * observer of starts and stops. The last one compares the mixer sample by sample with a small
 * mixer of its own.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/paths.h"
#include "sound_fixture.h"

namespace {

using namespace plat::audio;

// Stays all zero and empty when the file can't be opened or is shorter than its header, so the
// size checks of a test then fail.
struct Mixed {
    uint32_t rate = 0, data_bytes = 0, riff_size = 0;
    std::vector<int16_t> samples;   // interleaved left, right
};

Mixed read_mix(const std::string& path) {
    Mixed m;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return m;
    uint8_t h[44];
    if (std::fread(h, 1, 44, f) == 44) {
        // The header is little-endian: bytes 44 AC 00 00 give 0xAC44, or 44100. The top byte is
        // made unsigned before the shift, so it can't run into the sign bit of an int.
        auto u32 = [&](int at) { return h[at] | h[at + 1] << 8 | h[at + 2] << 16 | uint32_t(h[at + 3]) << 24; };
        m.riff_size = u32(4);
        m.rate = u32(24);
        m.data_bytes = u32(40);
        m.samples.resize(m.data_bytes / 2);
        // Cut to what was really read, so a file shorter than its header claims shows up as too
        // few samples.
        m.samples.resize(std::fread(m.samples.data(), 2, m.samples.size(), f));
    }
    std::fclose(f);
    return m;
}

}  // namespace

class AudioMixerTest : public SoundTest {
protected:
    Device device = nullptr;
    // Buffers from buffer_of() belong to the fixture, which releases them in TearDown; a test must
    // not release them itself.
    std::vector<Buffer> made;
    void SetUp() override {
        SoundTest::SetUp();
        ASSERT_EQ(create_device(&device), kOk);
    }
    void TearDown() override {
        // The buffers go before the device that made them, and the base fixture is taken down
        // last.
        for (Buffer b : made) release(b);
        release_device(device);
        SoundTest::TearDown();
    }
    // A buffer of these PCM bytes.
    Buffer buffer_of(uint16_t channels, uint32_t rate, uint16_t bits, const std::vector<uint8_t>& pcm) {
        // Bytes in one frame: two channels of 16 bits give 4, one of 8 bits gives 1.
        const uint16_t align = uint16_t(channels * bits / 8);
        WaveFormat f{kFormatPcm, channels, rate, rate * align, align, bits, 0};
        BufferDesc d{sizeof(BufferDesc), kCapsCtrlVolume, uint32_t(pcm.size()), 0, &f, {}};
        Buffer b = nullptr;
        EXPECT_EQ(create_buffer(device, &d, &b), kOk);
        made.push_back(b);
        void* p = nullptr;
        uint32_t n = 0;
        // With kLockEntireBuffer the offset and length stay 0, and the lock returns the whole size
        // in n. The copy relies on the buffer being as long as pcm, which the descriptor asked
        // for.
        EXPECT_EQ(lock(b, 0, 0, kLockEntireBuffer, &p, &n), kOk);
        std::copy(pcm.begin(), pcm.end(), static_cast<uint8_t*>(p));
        unlock(b, p, n);
        return b;
    }
    // A mono buffer of `frames` frames of one sample value.
    Buffer buffer(uint32_t rate, uint16_t bits, uint32_t frames, int32_t value) {
        std::vector<uint8_t> pcm(size_t(frames) * bits / 8);
        for (uint32_t i = 0; i < frames; ++i) {
            // 8-bit samples are unsigned with silence at 128, so 200 is a positive level. 16-bit
            // ones are signed and stored low byte first: 16000 is 0x3E80, written as 80 3E.
            if (bits == 8) {
                pcm[i] = uint8_t(value);
            } else {
                pcm[2 * i] = uint8_t(value & 0xFF);
                pcm[2 * i + 1] = uint8_t((value >> 8) & 0xFF);
            }
        }
        return buffer_of(1, rate, bits, pcm);
    }
    static bool playing(Buffer b) {
        uint32_t s = 0;
        get_status(b, &s);
        return s & kStatusPlaying;
    }
};

TEST_F(AudioMixerTest, TheSinkHoldsExactlyTheAdvancedTimeAndTheClickWhereItWasPlayed) {
    std::string path = root + "/mix.wav";
    ASSERT_TRUE(open_wav_sink(path.c_str()));
    Buffer click = buffer(44100, 16, 441, 16000);   // 10 ms
    uint32_t ms = 0;
    for (int frame = 0; frame < 90; ++frame) {   // five seconds at 18 Hz, in 55 and 56 ms steps
        if (frame == 18) play(click, 0);
        // 55 ms is 2425.5 output frames and 56 ms is 2469.6, so the mixer has to carry the
        // fraction over. Rounding each step down would end 49 frames short after 90 steps.
        uint32_t step = frame % 2 ? 56 : 55;
        advance(step);
        ms += step;
    }
    close_sink();
    Mixed m = read_mix(path);
    // 4995 ms in all, which gives 220279 whole frames.
    uint64_t frames = uint64_t(ms) * kMixRate / 1000;
    EXPECT_EQ(mixed_frames(), frames);
    EXPECT_EQ(m.rate, kMixRate);
    EXPECT_EQ(m.data_bytes, frames * 4);
    // The RIFF size counts all that follows its own field: 36 bytes of header and then the
    // samples, at 4 bytes a frame.
    EXPECT_EQ(m.riff_size, 36 + frames * 4);
    ASSERT_EQ(m.samples.size(), frames * 2);
    // 999 ms come before the click, so it must begin at frame 44055, not at the start of a later
    // block.
    size_t start = size_t(9 * 111) * kMixRate / 1000;   // 18 frames of 55.5 ms on average
    size_t loud = 0, first = m.samples.size();
    for (size_t i = 0; i < m.samples.size(); ++i)
        if (std::abs(m.samples[i]) > 15000) {
            ++loud;
            first = std::min(first, i / 2);
        }
    // A mono buffer sounds in both channels at full level, so its 441 frames give twice as many
    // loud samples.
    EXPECT_EQ(loud, 2 * 441u);
    EXPECT_EQ(first, start);
    EXPECT_FALSE(playing(click));
}

TEST_F(AudioMixerTest, SlowerBuffersAreResampledAndLoopsWrap) {
    Buffer slow = buffer(22050, 8, 2205, 200);   // 100 ms at half the mixer's rate
    play(slow, 0);
    advance(99);
    EXPECT_TRUE(playing(slow));
    uint32_t pos = 0;
    get_current_position(slow, &pos);
    // The cursor counts bytes, which are frames in an 8-bit mono buffer: 99 ms * 22.05 = 2183.
    EXPECT_NEAR(pos, 2183.0, 2.0);
    // 101 ms is past the end, so the buffer stops by itself and its cursor goes back to the start.
    advance(2);
    EXPECT_FALSE(playing(slow));
    get_current_position(slow, &pos);
    EXPECT_EQ(pos, 0u);
    play(slow, kPlayLooping);
    advance(150);
    EXPECT_TRUE(playing(slow));
    get_current_position(slow, &pos);
    // 150 ms is 3307.5 frames, and one pass of 2205 taken off leaves 1102.5.
    EXPECT_NEAR(pos, 1102.0, 2.0);
}

TEST_F(AudioMixerTest, VolumeInHundredthsOfADecibel) {
    std::string path = root + "/vol.wav";
    Buffer b = buffer(44100, 16, 44100, 20000);
    EXPECT_EQ(set_volume(b, 1), kErrInvalidArg);
    EXPECT_EQ(set_volume(b, -10001), kErrInvalidArg);
    // Starts as 1, so the 0 read back shows that get_volume wrote it and that the refused values
    // changed nothing.
    int32_t v = 1;
    get_volume(b, &v);
    EXPECT_EQ(v, 0);
    ASSERT_EQ(set_volume(b, -600), kOk);
    play(b, kPlayLooping);
    ASSERT_TRUE(open_wav_sink(path.c_str()));
    advance(10);
    set_volume(b, kVolumeMin);
    advance(10);
    close_sink();
    Mixed m = read_mix(path);
    ASSERT_EQ(m.samples.size(), 2 * 882u);
    // -600 is -6 dB, a factor of 10 ^ (-600 / 2000) = 0.501, so 20000 becomes about 10024.
    EXPECT_NEAR(m.samples[0], 20000 * std::pow(10.0, -0.3), 2.0);
    // The lowest volume is true silence, not merely a very small factor.
    EXPECT_EQ(m.samples[2 * 882 - 1], 0);
}

TEST_F(AudioMixerTest, RefusedBuffers) {
    WaveFormat pcm{kFormatPcm, 2, 44100, 176400, 4, 16, 0};
    WaveFormat adpcm{2, 1, 22050, 11025, 512, 4, 0};
    WaveFormat bad_align{kFormatPcm, 2, 44100, 176400, 3, 16, 0};
    struct Case {
        const WaveFormat* format;
        uint32_t bytes;
        int32_t status;
    };
    // Each refused case breaks one rule: no format, no bytes, 402 bytes that are not whole 4-byte
    // frames, a format other than PCM, and an alignment of 3 where two 16-bit channels need 4. The
    // sizes 1024 and 300 fit their own alignments, so size is not what refuses those two.
    const Case cases[] = {{&pcm, 400, kOk}, {nullptr, 400, kErrInvalidArg}, {&pcm, 0, kErrInvalidArg},
                          {&pcm, 402, kErrInvalidArg}, {&adpcm, 1024, kErrInvalidArg}, {&bad_align, 300, kErrInvalidArg}};
    for (const Case& c : cases) {
        BufferDesc d{sizeof(BufferDesc), 0, c.bytes, 0, c.format, {}};
        // Starts as a non-null value, so a refused call has to set it to null itself. The release
        // below would otherwise get a made-up handle.
        Buffer b = reinterpret_cast<Buffer>(1);
        EXPECT_EQ(create_buffer(device, &d, &b), c.status) << c.bytes;
        EXPECT_EQ(b != nullptr, c.status == kOk);
        release(b);
    }
    EXPECT_EQ(live_buffer_count(), 0);
}

TEST_F(AudioMixerTest, EngineSoundService) {
    write_file(root + "/Engine/whine.wav", wav::mono16(44100, 4410));
    Service service = nullptr;
    // The right service asked for through the wrong interface fails.
    EXPECT_EQ(provider_query_service(sound_provider(), &kSoundServiceId, &kSoundProviderInterface, &service), kErrFail);
    ASSERT_EQ(provider_query_service(sound_provider(), &kSoundServiceId, &kSoundServiceInterface, &service), kOk);
    EngineSound s = nullptr;
    EXPECT_EQ(service_create_sound(service, u"Engine\\none.wav", 0, 1, 1, 0, 1, &s), kErrFail);
    // The file was written as Engine/whine.wav, so the lookup has to ignore case and accept
    // backslashes.
    ASSERT_EQ(service_create_sound(service, u"ENGINE\\Whine.wav", 0, 1, 1, 0, 1, &s), kOk);
    // A new sound reports 1 until it is started, and 0 while it runs.
    EXPECT_EQ(engine_sound_state(s), 1);
    engine_sound_start(s);
    EXPECT_EQ(engine_sound_state(s), 0);
    EXPECT_EQ(engine_sound_set_frequency_ratio(s, 2.0f), kOk);
    EXPECT_EQ(engine_sound_set_volume(s, 10001.0), kErrInvalidArg);
    EXPECT_EQ(engine_sound_set_volume(s, 9000.0), kOk);
    std::string path = root + "/engine.wav";
    ASSERT_TRUE(open_wav_sink(path.c_str()));
    advance(100);   // two passes of the 100 ms loop at twice the speed: it keeps going
    close_sink();
    EXPECT_EQ(engine_sound_state(s), 0);
    Mixed m = read_mix(path);
    ASSERT_EQ(m.samples.size(), 2 * 4410u);
    // The service's volume runs up to 10000 in hundredths of a decibel: 9000 is 1000 below the
    // top, or -10 dB, which turns 8000 into about 2530.
    EXPECT_NEAR(m.samples.back(), 8000 * std::pow(10.0, -0.5), 2.0);   // -10 dB
    engine_sound_release(s);
    std::vector<ServiceCall> calls = service_calls();
    // Create, start, frequency, volume and release. The missing file and the refused volume leave
    // no entry, nor do the state queries.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].op, kOpCreate);
    EXPECT_EQ(calls[2].op, kOpFrequency);
    EXPECT_EQ(calls[3].value, 9000.0);
    EXPECT_EQ(calls[4].op, kOpRelease);
    EXPECT_EQ(live_engine_sound_count(), 0);
}

namespace {
// Kept outside the test because the observer is a lambda without captures and can reach only such
// a variable.
std::vector<std::string> g_observed;
}

// The simulator's side sees each buffer by the file its thread opened last before making it: every start, with
// its loop, and the stop of a playing buffer only.
TEST_F(AudioMixerTest, AnObserverSeesEachStartAndStopByTheBuffersFile) {
    g_observed.clear();
    set_sound_observer([](const char* source, bool start, bool looping) {
        g_observed.push_back(std::string(start ? "play " : "stop ") + source + (looping ? " loop" : ""));
    });
    write_file(root + "/Horn.wav", "RIFF");
    // Opened just so that the platform layer notes the path; the next buffer made on this thread
    // takes it as its name.
    std::FILE* f = plat::open_file((root + "/Horn.wav").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    Buffer horn = buffer(22050, 16, 64, 0);
    note_sound_source("Bell");
    Buffer bell = buffer(22050, 16, 64, 0);
    Buffer unnamed = buffer(22050, 16, 64, 0);   // the name goes to one buffer only
    play(horn, kPlayLooping);
    stop(horn);
    // The horn has already stopped, so this second call must not be reported.
    stop(horn);
    play(bell, 0);
    play(unnamed, 0);
    // After this the last start of the bell goes unseen, and no later test can write to
    // g_observed.
    set_sound_observer(nullptr);
    play(bell, 0);
    const std::vector<std::string> expected = {"play " + root + "/Horn.wav loop", "stop " + root + "/Horn.wav",
                                               "play Bell", "play "};
    EXPECT_EQ(g_observed, expected);
}

namespace {

// What one voice is made of, and its part of an output frame as the mixer defines it: the two samples around
// the cursor, weighted by where it lies between them.
struct TestVoice {
    uint16_t channels, bits;
    uint32_t rate, frames;
    bool looping;
    std::vector<uint8_t> pcm;
    double position = 0.0;
    bool playing = true;

    double sample(uint32_t frame, int c) const {
        // The sample's first byte. A mono voice ignores c and gives the same sample to both sides.
        const size_t at = size_t(frame) * channels * bits / 8 + (channels == 2 ? c : 0) * bits / 8;
        if (bits == 8) return (pcm[at] - 128) / 128.0;
        return int16_t(pcm[at] | pcm[at + 1] << 8) / 32768.0;
    }
    void add_frame(double out[2]) {
        if (!playing) return;
        // After the last frame the neighbour is frame 0 for a loop, and the last frame itself for
        // a one-shot, so nothing is read past the data.
        const uint32_t i = uint32_t(position), j = i + 1 < frames ? i + 1 : (looping ? 0 : i);
        // At position 1.5 frames 1 and 2 count half each; at a whole position the later frame has
        // no weight.
        const double t = position - i;
        for (int c = 0; c < 2; ++c) out[c] += (1.0 - t) * sample(i, c) + t * sample(j, c);
        // The cursor moves after the frame is added, so the first output frame is taken at
        // position 0. A 22050 Hz voice moves by 0.5 each time.
        position += rate * 1.0 / kMixRate;
        if (position < frames) return;
        if (looping) {
            // The fraction past the end is kept; going back to exactly 0 would let a resampled
            // loop drift from the mixer.
            position = std::fmod(position, double(frames));
        } else {
            playing = false;
            position = 0.0;
        }
    }
};

int16_t reference_pcm16(double x) {
    // A sum beyond full scale is clamped before rounding, so 1.5 gives 32767 instead of wrapping
    // round. Scaling by 32767 and not 32768 keeps +1.0 within range.
    return int16_t(std::lround(std::clamp(x, -1.0, 1.0) * 32767.0));
}

}  // namespace

// Mixed together, 8- and 16-bit voices of one and two channels, at the mixer's rate and resampled, looping and
// one that ends partway, give each output frame the sum of their parts in the order they were made, and every
// frame is rounded as the sum comes; with no sink every cursor still moves as it would with one.
TEST_F(AudioMixerTest, EachFrameIsTheSumOfItsVoicesAndTheCursorsMoveAloneWithoutASink) {
    // The order counts: make() creates the buffers in it and the reference adds in it, and
    // floating-point sums can depend on the order. The third voice is the one-shot: 777 frames at
    // 32000 Hz end after about 24 ms, within the first step.
    std::vector<TestVoice> voices = {
        {2, 16, 44100, 3001, true, {}},  {1, 8, 22050, 1234, true, {}}, {1, 16, 32000, 777, false, {}},
        {2, 8, 11025, 5000, true, {}},   {1, 16, 48000, 9000, true, {}},
    };
    for (size_t v = 0; v < voices.size(); ++v) {
        TestVoice& t = voices[v];
        t.pcm.resize(size_t(t.frames) * t.channels * t.bits / 8);
        // Each voice gets its own byte pattern, wrapped at 256: byte 30 of voice 2 is 30 * 9 + 62
        // = 332, stored as 76.
        for (size_t k = 0; k < t.pcm.size(); ++k) t.pcm[k] = uint8_t(k * (5 + 2 * v) + 31 * v);
    }
    const auto make = [&] {
        std::vector<Buffer> made_now;
        for (const TestVoice& t : voices) {
            Buffer b = buffer_of(t.channels, t.rate, t.bits, t.pcm);
            play(b, t.looping ? uint32_t(kPlayLooping) : 0u);
            made_now.push_back(b);
        }
        return made_now;
    };
    const uint32_t steps[] = {55, 56, 110};   // 221 ms: past one block of the mixer and the one-shot's end
    const auto cursors = [](const std::vector<Buffer>& buffers) {
        std::vector<uint32_t> out;
        for (Buffer b : buffers) {
            uint32_t p = 0;
            get_current_position(b, &p);
            out.push_back(p);
        }
        return out;
    };

    const std::vector<Buffer> silent = make();
    for (uint32_t ms : steps) advance(ms);
    const std::vector<uint32_t> silent_cursors = cursors(silent);
    // The looping buffers would otherwise go on into the recorded run; they stay allocated until
    // TearDown.
    for (Buffer b : silent) stop(b);

    const std::string path = root + "/sum.wav";
    ASSERT_TRUE(open_wav_sink(path.c_str()));
    const std::vector<Buffer> heard = make();
    for (uint32_t ms : steps) advance(ms);
    close_sink();
    EXPECT_EQ(cursors(heard), silent_cursors);
    EXPECT_FALSE(playing(heard[2]));

    const Mixed m = read_mix(path);
    ASSERT_EQ(m.samples.size(), 2 * size_t(221) * kMixRate / 1000);
    size_t differ = 0, first = m.samples.size();
    for (size_t i = 0; i < m.samples.size() / 2; ++i) {
        double out[2] = {0.0, 0.0};
        // Taken by reference, since add_frame moves the voice's cursor on to the next output
        // frame.
        for (TestVoice& t : voices) t.add_frame(out);
        // The comparison is exact, with no tolerance, so the mixer has to do the same arithmetic
        // in double and round once, at the end.
        for (int c = 0; c < 2; ++c)
            if (m.samples[2 * i + c] != reference_pcm16(out[c])) ++differ, first = std::min(first, i);
    }
    EXPECT_EQ(differ, 0u) << "first at frame " << first;
}
