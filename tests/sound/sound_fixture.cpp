/*
 * Builds WAV files as byte strings and prepares the folders and globals that the sound code reads.
 * SetUp makes a temporary directory, enters it, points the add-on path at a folder inside it and
 * connects the fake simulator. The write helpers then fill that folder before a test loads
 * anything. TearDown releases the sounds, the device and the directory, in that order.
 */
#include "sound_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>

#include "frame/gauge_table.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "frame/startup.h"
#include "platform/paths.h"
#include "sound/sound_buffer.h"
#include "sound/sound_table.h"

namespace wav {

// WAV numbers are little-endian, so 8000 (0x1F40) becomes the bytes 40 1F.
std::string u16(uint16_t v) { return std::string{char(v & 0xFF), char(v >> 8)}; }

std::string u32(uint32_t v) { return u16(uint16_t(v & 0xFFFF)) + u16(uint16_t(v >> 16)); }

// With the default of -1 the size is that of the body without its pad byte: a 3-byte body gets
// size 3 and takes 12 bytes in total. A declared size is written as given, which lets a test make
// a header that disagrees with its data.
std::string chunk(const char* id, const std::string& body, int64_t declared) {
    uint32_t size = declared >= 0 ? uint32_t(declared) : uint32_t(body.size());
    std::string c = std::string(id, 4) + u32(size) + body;
    if (declared < 0 && (body.size() & 1)) c += '\0';
    return c;
}

// The RIFF size counts the 4-byte form id and the chunks, but not the 8 bytes before them.
std::string riff(const std::string& chunks, const char* form) {
    return "RIFF" + u32(uint32_t(4 + chunks.size())) + std::string(form, 4) + chunks;
}

// For 16-bit mono at 22050 Hz the block size is 2 bytes and the byte rate 44100.
std::string pcm_format(uint16_t channels, uint32_t rate, uint16_t bits) {
    uint16_t align = uint16_t(channels * bits / 8);
    return u16(1) + u16(channels) + u32(rate) + u32(rate * align) + u16(align) + u16(bits);
}

std::string mono16(uint32_t rate, uint32_t frames, int16_t sample) {
    std::string data;
    for (uint32_t i = 0; i < frames; ++i) data += u16(uint16_t(sample));
    return riff(chunk("fmt ", pcm_format(1, rate, 16)) + chunk("data", data));
}

}  // namespace wav

namespace {

void copy_wide(const std::string& s) {
    size_t n = std::min(s.size(), size_t(kPathSize - 1));
    // Going through unsigned char keeps bytes above 0x7F from being sign-extended into wrong
    // 16-bit units.
    for (size_t i = 0; i < n; ++i) g_addon_dir_w[i] = char16_t(static_cast<unsigned char>(s[i]));
    g_addon_dir_w[n] = 0;
}

}  // namespace

void SoundTest::SetUp() {
    // mkdtemp replaces the X characters in place, so this has to be a writable array.
    char tmpl[] = "/tmp/jexa_sound_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root = tmpl;
    addon = root + "/addon";
    // The Morse tones are found through paths that start with ".", so the working directory has to
    // be the test's own root.
    ASSERT_EQ(chdir(root.c_str()), 0);
    std::snprintf(g_addon_dir, kPathSize, "%s", addon.c_str());
    copy_wide(addon);
    ImportTable.entries[0].table = &sim.api;
    g_sim_hwnd = sim.window;
}

void SoundTest::TearDown() {
    // The buffers go before the device they were created on.
    release_cockpit_sounds();
    plat::audio::release_device(g_dsound);
    g_dsound = nullptr;
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

void SoundTest::write_file(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

void SoundTest::write_sound(const std::string& relative, const std::string& bytes) {
    write_file(addon + "/Sound/" + relative, bytes);
}

void SoundTest::write_all_table_sounds(std::initializer_list<const char*> except) {
    char path[1024];
    for (int32_t slot = 0; slot < kSoundSlotCount; ++slot) {
        const char* word = sound_slot_word(slot);
        if (std::any_of(except.begin(), except.end(), [&](const char* e) { return std::strcmp(e, word) == 0; }))
            continue;
        ASSERT_TRUE(sound_slot_path(slot, path, sizeof path));
        write_file(plat::native_path(path), wav::mono16(22050, 64));
    }
}

void SoundTest::make_device() { ASSERT_EQ(plat::audio::create_device(&g_dsound), plat::audio::kOk); }

void SoundTest::offer_sound_service() {
    sim.api.query_service = [](const plat::Guid*, const plat::Guid* iid) -> void* {
        return iid && plat::audio::guid_equal(*iid, plat::audio::kSoundProviderInterface)
                   ? plat::audio::sound_provider()
                   : nullptr;
    };
}
