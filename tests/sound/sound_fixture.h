// Sound tests: a private add-on folder and simulator folder in a temporary directory, WAV files built
// chunk by chunk, and the module's sound device made as the start thread makes it.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/audio.h"
#include "support/fake_sim.h"

namespace wav {

std::string u16(uint16_t v);
std::string u32(uint32_t v);
// An id, its size and the body with the pad byte behind an odd body; with `declared`, that size and no pad.
std::string chunk(const char* id, const std::string& body, int64_t declared = -1);
std::string riff(const std::string& chunks, const char* form = "WAVE");
std::string pcm_format(uint16_t channels, uint32_t rate, uint16_t bits);
// A whole PCM file of `frames` frames of the same 16-bit mono sample.
std::string mono16(uint32_t rate, uint32_t frames, int16_t sample = 8000);

}  // namespace wav

class SoundTest : public ::testing::Test {
protected:
    fake::Sim sim;
    std::string root;        // the temporary directory, also the working directory (the simulator folder)
    std::string addon;       // root + "/addon"

    void SetUp() override;
    void TearDown() override;

    void write_file(const std::string& path, const std::string& bytes);
    // A file under the add-on's Sound folder, e.g. "Misc/Jexa737VIZ_Bell.wav".
    void write_sound(const std::string& relative, const std::string& bytes);
    // One small WAV for every file of the cockpit sound table, except those named.
    void write_all_table_sounds(std::initializer_list<const char*> except = {});
    void make_device();
    // Lets the gauge API's service query answer with the simulator's sound provider.
    void offer_sound_service();
};
