// The radios in the running module: the tuning panels act without any forced flag, the transponder tells
// the IPC link its standby, and a tuned station's ident sounds in Morse into the cockpit sound.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "support/sim_run.h"

namespace {

constexpr const char* kPowered = "at 0 token 60 1.0\n"
                                 "at 20 send 668 1 0 0\n"    // battery guard open
                                 "at 21 send 669 1 2 1\n";   // battery ON

TEST(RadiosRun, TuningPanelOneTunesAndSwapsCom1AndTheTransponderTellsTheIpcLink) {
    const std::string scenario = std::string(kPowered) +
                                 "at 0 key-event 66371 8528\n"   // COM 1 standby 121.50 as BCD
                                 "at 40 send 286 1 0 0\n"    // RTP 1 outer knob up
                                 "at 45 send 284 1 0 0\n"    // inner knob up
                                 "at 50 send 282 1 0 0\n"    // TFR
                                 "at 51 send 282 1 1 0\n";
    const sim_run::Shared& run = sim_run::shared_run({scenario, 60, "", sim_run::kSystemOnly});
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string l = run.log();
    EXPECT_NE(l.find("frame 40: key 66371 8784"), std::string::npos) << "122.50 as the standby";
    // The simulator took each: the next step starts from the frequency the last one set.
    EXPECT_NE(l.find("frame 45: key 67363 122505000"), std::string::npos) << "one 8.33 kHz channel up";
    EXPECT_NE(l.find("frame 50: key 66372 1"), std::string::npos);
    EXPECT_NE(l.find("ipc write 0x7B91 1 = 1"), std::string::npos);   // standby on the ground
}

// The Morse tone's power in 20 ms windows.
std::vector<double> tone_power(const std::vector<int16_t>& pcm, double hz) {
    const size_t window = 882;
    const double k = 2.0 * std::cos(2.0 * 3.14159265358979 * hz / 44100.0);
    std::vector<double> power;
    for (size_t start = 0; start + window <= pcm.size(); start += window) {
        double s1 = 0, s2 = 0;
        for (size_t i = start; i < start + window; ++i) {
            const double s = pcm[i] + k * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        power.push_back((s1 * s1 + s2 * s2 - k * s1 * s2) / window);
    }
    return power;
}

TEST(RadiosRun, TheTunedStationsIdentSoundsInMorseUntilItsVorFails) {
    // The aircraft named, so that the cockpit sounds load; the Morse samples are in the simulator's folder.
    const std::string scenario = std::string(kPowered) + "at 0 title \"Jexa 737-8 Charter Colours\"\n" +
                                 "at 0 elevation 433\nat 0 place 47.4436 -122.3016 433 270 0 ground\n" +
                                 "at 40 key-event 65708 5760\n"   // NAV 1 to SEA, 116.80
                                 "at 40 send 595 1 1 0\n"         // ACP 3 listens to NAV 1
                                 "at 300 failure 79 1 -1 1\n";    // VOR 1 fails
    const std::string simulator = std::string(JEXA_SOURCE_DIR) + "/data/Simulator";
    const sim_run::Shared& run = sim_run::shared_run(
        {scenario, 500, "--audio-out '@RUN@/cockpit.wav' --sim-dir '" + simulator + "'", sim_run::kSystemOnly});
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::vector<int16_t> pcm = sim_run::wav_left_channel(run.file("cockpit.wav"));
    const std::vector<double> power = tone_power(pcm, 1020.0);
    ASSERT_GT(power.size(), 1000u);
    // A window of the tone itself: far above its neighbours, unlike the cockpit's other sounds.
    std::vector<std::vector<double>> others;
    for (double hz : {600.0, 800.0, 1300.0, 1700.0, 2400.0}) others.push_back(tone_power(pcm, hz));
    auto pure = [&](size_t i) {
        for (const auto& o : others)
            if (power[i] < 20.0 * o[i]) return false;
        return true;
    };
    double peak = 0;
    for (size_t i = 0; i < power.size(); ++i)
        if (pure(i)) peak = std::max(peak, power[i]);
    ASSERT_GT(peak, 0.0) << "no Morse tone at all";
    // Tone bursts (windows above a tenth of the peak) grouped into idents by gaps of more than a second.
    std::vector<double> ident_starts;
    double last = -10.0;
    for (size_t i = 0; i < power.size(); ++i) {
        if (power[i] < peak / 10 || !pure(i)) continue;
        const double t = i * 0.02;
        if (t - last > 1.0) ident_starts.push_back(t);
        last = t;
    }
    ASSERT_GE(ident_starts.size(), 3u);
    // An ident of about a second, then the pause of 90 updates.
    for (size_t i = 1; i < ident_starts.size(); ++i) EXPECT_NEAR(ident_starts[i] - ident_starts[i - 1], 6.4, 0.5);
    EXPECT_GE(ident_starts.front(), 40 / 18.0 - 0.1);
    EXPECT_LT(last, 300 / 18.0 + 0.1) << "silent once the VOR failed";
}

}  // namespace
