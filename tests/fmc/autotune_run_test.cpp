// The FMC's radio auto-tuning through jexa-sim: the demo's first frames with the manager's AutoRadioTuning on.
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/sim_run.h"

namespace {

// The NAV frequency key events of the log, "frame N: key ID VALUE", in order.
std::vector<std::pair<int, std::pair<unsigned, unsigned>>> nav_keys(const std::string& log) {
    std::vector<std::pair<int, std::pair<unsigned, unsigned>>> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        int frame = 0;
        unsigned id = 0, value = 0;
        if (std::sscanf(line.c_str(), "frame %d: key %u %u", &frame, &id, &value) != 3) continue;
        if (id == 65708 || id == 65709) out.push_back({frame, {id, value}});
    }
    return out;
}

constexpr const char* kRunwayFile = "Prepar3D v5 Add-ons/JexaData/navdata/Permanent/wpNavAPT.txt";

// The demo's runway file with no ILS on any runway: columns 60-65 "000.00", 66-68 "000".
std::string runways_without_ils() {
    std::istringstream in(sim_run::read_file(std::string(JEXA_SOURCE_DIR) + "/data/Documents/" + kRunwayFile));
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (line.size() > 69 && line[0] != ';') line.replace(60, 9, "000.00000");
        out += line + "\n";
    }
    return out;
}

}  // namespace

// NAV 2, never tuned by hand, receives no station at the gate: 270 frames after the FMC's tuning starts (frame
// 11) it returns to auto. On ground power its receiver has none, and one without power goes back to the dead
// frequency at once: the FMC sends it nothing (a frequency would come back as a hand tuning, and the receiver
// would be tuned again every 271 frames). Nor does it seek the nearest VOR, SEA on 116.80, for a receiver whose
// frequency the FMC never set: the approach's runway has no ILS in this database.
TEST(AutotuneRun, AnUnpoweredNavTwoIsNotTuned) {
    std::string scenario = sim_run::scenario_file("demo.txt");
    scenario += "at 5 manager_write 427633 u8 1    # AutoRadioTuning\nat 5 manager_write 427672 i32 1\n";
    sim_run::RunInputs inputs{scenario, 290, "--companion", sim_run::kCduOnly};
    inputs.documents.emplace_back(kRunwayFile, runways_without_ils());
    const sim_run::Shared& run = sim_run::shared_run(inputs);
    ASSERT_EQ(run.status, 0) << run.problem;
    std::vector<std::pair<int, std::pair<unsigned, unsigned>>> keys = nav_keys(run.log());
    bool nav1_tuned = false;
    for (const auto& k : keys) {
        if (k.second.first == 65709) {
            EXPECT_LE(k.first, 1) << "NAV 2 tuned at frame " << k.first << " with " << std::hex << k.second.second;
        } else {
            EXPECT_EQ(k.first, 40) << "NAV 1 stays as the pilot tuned it, receiving SEA";
            nav1_tuned = true;
        }
    }
    EXPECT_TRUE(nav1_tuned) << "the pilot's tuning is in the log";
}
