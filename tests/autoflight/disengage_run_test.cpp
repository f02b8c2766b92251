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

// Readied at the gate, in the air at 5000 ft with CMD A; the bar pulled down at frame 300.
constexpr const char* kScenario =
    "at 0 token 60 1.0\nat 0 token 336 256\nat 0 title \"Jexa 737-8\"\nat 0 simvar \"UNLIMITED FUEL\" bool 1\n"
    "at 0 weight 65000\nat 0 elevation 433\nat 0 place 47.4436 -122.3016 433 160 0 ground\nat 0 engines 1\n"
    "at 2 send 710 1 1 0\nat 2 send 712 1 1 0\n"
    "at 5 manager_write 427636 u8 2\nat 5 manager_write 427640 i32 5\nat 5 manager_write 427672 i32 1\n"
    "at 20 send 668 1 0 0\nat 21 send 669 1 2 1\nat 30 send 654 1 0 0\nat 30 send 657 1 0 0\n"
    "at 40 send 1007 1 2 0\nat 40 send 1010 1 2 0\nat 60 send 249 1 1 0\nat 60 send 251 1 1 0\n"
    "at 200 place 47.20 -122.31 5000 105 250 air\nat 201 send 1352 1 0 0\n"
    "at 230 send 244 1 0 0\nat 231 send 244 1 1 0\n"
    "at 300 send 253 1 1 0\n";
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

class DisengageRun : public SimRun {};

}  // namespace

TEST_F(DisengageRun, TheBarDropsCmdAWithTheWailerAndTheFlashingLights) {
    const std::string wav = (tmp / "cockpit.wav").string(), sdk = (tmp / "sdk.bin").string();
    // Two runs ending five frames apart: the lights flash on the tick, lit in one and dark in the other.
    uint8_t lights[2][2];
    for (int run = 0; run < 2; ++run) {
        const int frames = 400 + 5 * run;
        std::string extra = "--companion --dump-sdk '" + sdk + "'";
        if (run == 0) extra += " --audio-out '" + wav + "'";
        ASSERT_EQ(this->run(kScenario, frames, extra), 0);
        const std::string block = sim_run::read_file(sdk);
        ASSERT_GE(block.size(), kApLights + 2);
        lights[run][0] = static_cast<uint8_t>(block[kApLights]);
        lights[run][1] = static_cast<uint8_t>(block[kApLights + 1]);
    }
    // CMD A flies the elevator up to the drop and not after it.
    int last_elevator = -1;
    for (const sim_run::KeyLine& k : sim_run::key_lines(log()))
        if (k.id == 65694) last_elevator = k.frame;
    EXPECT_EQ(last_elevator, 299) << "CMD A dropped at the bar";
    for (int side = 0; side < 2; ++side) {
        EXPECT_NE(lights[0][side] == 0, lights[1][side] == 0) << side;
        EXPECT_GT(std::max(lights[0][side], lights[1][side]), 0) << side;
    }

    const std::string file = sim_run::read_file(wav);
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
