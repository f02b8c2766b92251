// CMD A dropped by the DISENGAGE bar through jexa-sim: the disconnect wailer in the cockpit sound and the
// flashing A/P disconnect lights in the SDK block.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "support/sim_run.h"

namespace {

constexpr size_t kApLights = 290;   // captain, first officer

// The wailer's tone power over a stretch of seconds.
double tone_power(const std::vector<int16_t>& pcm, uint32_t rate, double hz, double from_s, double to_s) {
    const size_t a = static_cast<size_t>(from_s * rate), b = std::min(pcm.size(), static_cast<size_t>(to_s * rate));
    if (a >= b) return 0;
    const double k = 2.0 * std::cos(2.0 * 3.14159265358979 * hz / rate);
    double s1 = 0, s2 = 0;
    for (size_t i = a; i < b; ++i) {
        const double s = pcm[i] + k * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return (s1 * s1 + s2 * s2 - k * s1 * s2) / static_cast<double>(b - a);
}

}  // namespace

TEST(DisengageRun, TheBarDropsCmdAWithTheWailerAndTheFlashingLights) {
    // Two runs ending five frames apart: the lights flash on the tick, lit in one and dark in the other.
    const sim_run::Shared* runs[2];
    uint8_t lights[2][2];
    for (int run = 0; run < 2; ++run) {
        const int frames = 400 + 5 * run;
        const sim_run::RunInputs inputs = sim_run::disengage_at(frames, sim_run::kSystemOnly);
        runs[run] = &sim_run::shared_run(run == 0 ? sim_run::with_audio(inputs) : inputs);
        ASSERT_EQ(runs[run]->status, 0) << runs[run]->problem;
        const std::string block = runs[run]->file("sdk.bin");
        ASSERT_GE(block.size(), kApLights + 2);
        lights[run][0] = static_cast<uint8_t>(block[kApLights]);
        lights[run][1] = static_cast<uint8_t>(block[kApLights + 1]);
    }
    // CMD A flies the elevator up to the drop and not after it.
    int last_elevator = -1;
    for (const sim_run::KeyLine& k : sim_run::key_lines(runs[1]->log()))
        if (k.id == 65694) last_elevator = k.frame;
    EXPECT_EQ(last_elevator, 299) << "CMD A dropped at the bar";
    for (int side = 0; side < 2; ++side) {
        EXPECT_NE(lights[0][side] == 0, lights[1][side] == 0) << side;
        EXPECT_GT(std::max(lights[0][side], lights[1][side]), 0) << side;
    }

    const std::string file = runs[0]->file("cockpit.wav");
    ASSERT_GE(file.size(), 44u);
    uint32_t rate;
    std::memcpy(&rate, file.data() + 24, 4);
    const std::vector<int16_t> pcm = sim_run::wav_left_channel(file);
    const double hz = 360;   // the wailer's tone
    const double before = tone_power(pcm, rate, hz, 240 / 18.0, 299 / 18.0);
    const double after = tone_power(pcm, rate, hz, 300 / 18.0, 360 / 18.0);
    EXPECT_GT(after, 1000 * before) << "the wailer sounds from the drop";
    EXPECT_GT(after, 1000 * tone_power(pcm, rate, 500, 300 / 18.0, 360 / 18.0)) << "its own tone, not noise";
}
