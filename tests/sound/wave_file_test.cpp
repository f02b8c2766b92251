/*
 * Builds wave files byte by byte, opens them through the reader and checks the status, the format,
 * the data size and the bytes read. A reader is created, opened, read, and then closed or
 * destroyed; after a close it can be opened again. The later tests go one step up and create audio
 * buffers from whole files, which needs a device first. Sizes are counted in bytes, and with the
 * mono 16-bit format used here a frame is 2 of them.
 */
#include <cstring>

#include "sound/sound_buffer.h"
#include "sound/wave_file.h"
#include "sound_fixture.h"
#include "state/options.h"

using namespace wav;

namespace {

// These are the 16 bytes of a PCM format without the trailing size field; tests append u16(n) to
// get the 18-byte form.
const std::string kPcm = pcm_format(1, 22050, 16);
const std::string kData4 = std::string("\x01\x02\x03\x04", 4);

struct OpenCase {
    const char* name;
    std::string bytes;
    int32_t status;
    uint32_t data_size;
};

}  // namespace

class WaveFileTest : public SoundTest {
protected:
    // Opens the bytes as a file; the reader stays for the test to look at.
    WaveFile* open(const std::string& bytes, int32_t* status) {
        // Each call overwrites the same t.wav. The caller gets the reader even when the open fails
        // and has to destroy it in both cases.
        write_file(root + "/t.wav", bytes);
        WaveFile* r = wave_file_create();
        *status = wave_file_open(r, (root + "/t.wav").c_str());
        return r;
    }
};

TEST_F(WaveFileTest, ChunkRules) {
    // A third argument to chunk declares a size that differs from the bytes given. With 4000
    // declared and 5 bytes present, the reader settles on 4, the two whole frames. The chunks of 3
    // bytes and 1 byte check that the search for the next chunk copes with odd sizes, and the
    // order of format and data does not matter.
    const OpenCase cases[] = {
        {"plain", riff(chunk("fmt ", kPcm) + chunk("data", kData4)), kWaveOk, 4},
        {"not RIFF", "RIFX" + riff(chunk("fmt ", kPcm) + chunk("data", kData4)).substr(4), kWaveFail, 0},
        {"not WAVE", riff(chunk("fmt ", kPcm) + chunk("data", kData4), "AVI "), kWaveFail, 0},
        {"fmt of 14 bytes", riff(chunk("fmt ", kPcm.substr(0, 14)) + chunk("data", kData4)), kWaveFail, 0},
        {"no data", riff(chunk("fmt ", kPcm)), kWaveFail, 0},
        {"no fmt", riff(chunk("data", kData4)), kWaveFail, 0},
        {"odd chunk before data", riff(chunk("fmt ", kPcm) + chunk("LIST", "abc") + chunk("data", kData4)), kWaveOk, 4},
        {"odd chunk before fmt", riff(chunk("junk", "x") + chunk("fmt ", kPcm) + chunk("data", kData4)), kWaveOk, 4},
        {"data before fmt", riff(chunk("data", kData4) + chunk("fmt ", kPcm)), kWaveOk, 4},
        {"data declared longer than the file", riff(chunk("fmt ", kPcm) + chunk("data", kData4 + "\x05", 4000)),
         kWaveOk, 4},
        {"data size beyond 4 GB", riff(chunk("fmt ", kPcm) + chunk("data", kData4, 0xFFFFFFFF)), kWaveOk, 4},
        {"fmt declared past the end", riff(chunk("fmt ", kPcm, 0x7FFFFFF0)), kWaveFail, 0},
        {"empty file", "", kWaveFail, 0},
        {"truncated header", "RIFF\x10", kWaveFail, 0},
    };
    for (const OpenCase& c : cases) {
        int32_t status = 0;
        WaveFile* r = open(c.bytes, &status);
        EXPECT_EQ(status, c.status) << c.name;
        // A failed open must leave the size at 0, so a caller that looks only at the size finds
        // nothing to read.
        EXPECT_EQ(r->data_size, c.data_size) << c.name;
        if (c.status == kWaveOk) {
            EXPECT_NE(r->handle, nullptr) << c.name;
        }
        wave_file_destroy(r);
    }
}

TEST_F(WaveFileTest, PcmFormatOf18BytesGetsNoExtraBytes) {
    int32_t status = 0;
    // The size field claims 7 extra bytes, but none follow it. For PCM the claim is ignored, so
    // the open succeeds with extra_size 0 where another format would fail.
    WaveFile* r = open(riff(chunk("fmt ", kPcm + u16(7)) + chunk("data", kData4)), &status);
    ASSERT_EQ(status, kWaveOk);
    EXPECT_EQ(r->format->extra_size, 0);
    EXPECT_EQ(r->format->samples_per_sec, 22050u);
    EXPECT_EQ(r->format->block_align, 2);
    wave_file_destroy(r);
}

TEST_F(WaveFileTest, OtherFormatsKeepTheirExtraBytes) {
    // Only the leading two-byte format tag changes, from 1 to 2; the rates and the block size stay
    // those of kPcm.
    std::string adpcm = u16(2) + kPcm.substr(2);
    int32_t status = 0;
    WaveFile* r = open(riff(chunk("fmt ", adpcm + u16(3) + "xyz") + chunk("data", kData4)), &status);
    ASSERT_EQ(status, kWaveOk);
    ASSERT_EQ(r->format->extra_size, 3);
    // The extra bytes lie directly behind the format structure, so format + 1 is their first byte.
    // The structure and its extra bytes must stay in one block.
    EXPECT_EQ(std::memcmp(r->format + 1, "xyz", 3), 0);
    wave_file_destroy(r);
    // Two ways to be incomplete: 16 bytes with no size field at all, and a field that promises 9
    // bytes where 3 are present. Both must fail with no format left behind.
    for (const std::string& fmt : {adpcm, adpcm + u16(9) + "xyz"}) {
        r = open(riff(chunk("fmt ", fmt) + chunk("data", kData4)), &status);
        EXPECT_EQ(status, kWaveFail);
        EXPECT_EQ(r->format, nullptr);
        wave_file_destroy(r);
    }
}

TEST_F(WaveFileTest, ReadsCountDownTheDataChunk) {
    int32_t status = 0;
    WaveFile* r = open(riff(chunk("fmt ", kPcm) + chunk("data", "abcdef")), &status);
    ASSERT_EQ(status, kWaveOk);
    uint8_t out[8] = {};
    // 99 is a count no read here can return, so each checked count must have been written by the
    // call.
    uint32_t got = 99;
    EXPECT_EQ(wave_file_read(r, out, 4, &got), kWaveOk);
    EXPECT_EQ(got, 4u);
    // Asking for more than is left is no error: of 6 bytes 4 are gone, so a request for 8 succeeds
    // and reports 2.
    EXPECT_EQ(wave_file_read(r, out + 4, 8, &got), kWaveOk);
    EXPECT_EQ(got, 2u);
    EXPECT_EQ(std::memcmp(out, "abcdef", 6), 0);
    EXPECT_EQ(wave_file_read(r, nullptr, 8, &got), kWaveInvalidArg);
    // A reset goes back to the start of the data chunk and restores the count, so the next read
    // gets all 6 bytes again.
    EXPECT_EQ(wave_file_reset(r), kWaveOk);
    EXPECT_EQ(wave_file_read(r, out, 8, &got), kWaveOk);
    EXPECT_EQ(got, 6u);
    wave_file_close(r);
    EXPECT_EQ(wave_file_read(r, out, 8, &got), kWaveNotInitialized);
    // A read on a closed reader still writes the count, and writes 0, so a caller that ignores the
    // status sees no stale number.
    EXPECT_EQ(got, 0u);
    EXPECT_EQ(wave_file_reset(r), kWaveNotInitialized);
    wave_file_destroy(r);
}

TEST_F(WaveFileTest, NamesThatAreNoFileComeFromTheResources) {
    // The resources are registered by pointer and size. Static storage keeps these bytes valid
    // after the test has returned.
    static const std::string wave = mono16(22050, 3, 1);
    static const std::string wav_ = mono16(22050, 5, 2);
    WaveFile* r = wave_file_create();
    EXPECT_EQ(wave_file_open(r, nullptr), kWaveInvalidArg);
    EXPECT_EQ(wave_file_open(r, "CHIME"), kWaveFail);
    plat::audio::register_resource("CHIME", "WAV", wav_.data(), wav_.size());
    // The name matches regardless of case. 5 frames of 2 bytes make the 10 expected below.
    EXPECT_EQ(wave_file_open(r, "chime"), kWaveOk);
    EXPECT_EQ(r->data_size, 10u);
    wave_file_close(r);
    // Both resources now answer to the same name. The size of 6, from 3 frames, shows that the
    // WAVE type is preferred to WAV.
    plat::audio::register_resource("Chime", "WAVE", wave.data(), wave.size());
    EXPECT_EQ(wave_file_open(r, "CHIME"), kWaveOk);
    EXPECT_EQ(r->data_size, 6u);
    wave_file_destroy(r);
}

TEST_F(WaveFileTest, BuffersHoldTheWholeFile) {
    EXPECT_EQ(create_sound_buffer((root + "/none.wav").c_str()), nullptr);   // no device yet
    make_device();
    std::string data;
    // 50 samples of 2 bytes give 100 bytes, all whole frames, so nothing may be cut from this
    // file.
    for (int i = 0; i < 50; ++i) data += u16(uint16_t(i * 100));
    write_file(root + "/a.wav", riff(chunk("fmt ", kPcm) + chunk("data", data)));
    write_file(root + "/bad.wav", riff(chunk("fmt ", kPcm)));
    // Declared longer than the file, and ending inside a frame: only the whole frames present are kept.
    write_file(root + "/short.wav", riff(chunk("fmt ", kPcm) + chunk("data", data.substr(0, 7), 100)));
    plat::audio::Buffer a = create_sound_buffer((root + "/a.wav").c_str());
    ASSERT_NE(a, nullptr);
    void* region = nullptr;
    uint32_t bytes = 0;
    ASSERT_EQ(plat::audio::lock(a, 0, 0, plat::audio::kLockEntireBuffer, &region, &bytes), plat::audio::kOk);
    EXPECT_EQ(std::string(static_cast<char*>(region), bytes), data);
    plat::audio::unlock(a, region, bytes);
    EXPECT_EQ(create_sound_buffer((root + "/bad.wav").c_str()), nullptr);
    EXPECT_EQ(create_sound_buffer((root + "/missing.wav").c_str()), nullptr);
    plat::audio::Buffer s = create_sound_buffer((root + "/short.wav").c_str());
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(plat::audio::lock(s, 0, 0, plat::audio::kLockEntireBuffer, &region, &bytes), plat::audio::kOk);
    // 7 bytes are present of the 100 declared; the seventh is half a frame and is dropped, which
    // leaves 6.
    EXPECT_EQ(std::string(static_cast<char*>(region), bytes), data.substr(0, 6));
    plat::audio::unlock(s, region, bytes);
    // Only a and s count: the failed creations for the bad and the missing file must not leave a
    // buffer behind.
    EXPECT_EQ(plat::audio::live_buffer_count(), 2);
    plat::audio::release(a);
    plat::audio::release(s);
}

TEST_F(WaveFileTest, MuteOnLostFocusTakesEffectForBuffersMadeLater) {
    make_device();
    write_file(root + "/a.wav", mono16(22050, 4));
    const uint8_t options[] = {1, 0};
    const uint32_t expected[] = {0xA0, 0x80A0};   // the default mutes while the simulator is not in front
    for (int i = 0; i < 2; ++i) {
        g_options.MuteOnLostFocus = options[i];
        // The order matters: the option is set, then taken, and only then is the buffer created
        // whose flags are checked. Option 0 adds the bit 0x8000, and option 1 leaves it out.
        sound_focus_option_take();   // as the sound start's launch does
        plat::audio::Buffer b = create_sound_buffer((root + "/a.wav").c_str());
        uint32_t flags = 0;
        plat::audio::get_caps(b, &flags);
        EXPECT_EQ(flags, expected[i]);
        plat::audio::release(b);
    }
}
