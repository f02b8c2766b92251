// Files the module reads only when the pilot asks for them (procedures, airport supplement and map) or at the
// first frames (the fuel to load), each damaged in the run's Documents copy: the run goes on and its summary
// names each file with what was wrong with it.
#include <string>
#include <vector>

#include "support/sim_run.h"

namespace damaged_files_run_test {

namespace {

const std::string kNav = "Prepar3D v5 Add-ons/JexaData/navdata/";
const std::string kConfig = "Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ/Config.ini";

struct Damaged {
    std::string path;   // under Documents
    std::string bytes;
    std::string why;    // as the summary gives it
};

const std::vector<Damaged>& damaged() {
    static const std::vector<Damaged> cases = {
        {kNav + "Permanent/SID/KSEA.sid", "", "empty"},
        {kNav + "Permanent/SID/KSEA.sidtrs", "\xff\xfe\x01\x02garbage\r\n", "no [section] with a key"},
        {kNav + "Permanent/STAR/KPDX.star", "[list]\r\nProcedure.0=COLUM1.RW10R\r\n",
         "[list] Procedure.0: no [COLUM1.RW10R.0] with a Leg"},
        {kNav + "Permanent/STAR/KPDX.app", "[list]\r\nCount=0\r\n", "[list] names no Procedure.0"},
        {kNav + "Permanent/Supp/KSEA.supp", "[Transition_Altitude]\r\nAltitude=high\r\n",
         "[Transition_Altitude] Altitude: not an altitude of 0 to 41000 ft"},
        {kNav + "MAP/KPDX.map", "[Airport]\r\nName=Portland\r\n", "no [Runway.N] section with a PrimaryID"},
        {kConfig, "[737-8]\r\nLoadFuel=1\r\nTank_Main_1=lots\r\nTank_Center=2000\r\nTank_Main_2=3000\r\n",
         "[737-8] Tank_Main_1: not a mass of 0 to 100000 kg"},
    };
    return cases;
}

// RTE 1 from KSEA to KPDX made active: the origin and destination bring their procedure files, the
// origin its supplement, the active route's destination runway its map.
sim_run::RunInputs damaged_run() {
    sim_run::RunInputs inputs(
        "at 0 token 60 1.0\n"
        "at 0 token 336 256\n"
        "at 0 title \"Jexa 737-8 Charter Colours\"\n"
        "at 0 place 47.4436 -122.3016 433 270 0 ground\n"
        "at 2 send 668 1 0 0\n"
        "at 3 send 669 1 2 1\n"
        "at 10 cdu-key 1 RTE\n"
        "at 12 cdu-type 1 \"KSEA\"\n"
        "at 12 cdu-key 1 LSK1L\n"
        "at 14 cdu-type 1 \"KPDX\"\n"
        "at 14 cdu-key 1 LSK1R\n"
        "at 18 cdu-key 1 LSK6R\n"
        "at 20 cdu-key 1 EXEC\n"
        "at 22 cdu-key 1 DEP_ARR\n"
        "at 24 cdu-key 1 LSK1L\n"
        "at 28 cdu-key 1 DEP_ARR\n"
        "at 30 cdu-key 1 LSK2R\n"
        "at 36 cdu-text 1\n",
        60, "", sim_run::kCduOnly);
    for (const Damaged& d : damaged()) inputs.documents.emplace_back(d.path, d.bytes);
    return inputs;
}

TEST(DamagedFiles, EachIsNamedWithItsReasonOnce) {
    const sim_run::Shared& run = sim_run::shared_run(damaged_run());
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string summary = run.file("out/summary.txt");
    for (const Damaged& d : damaged()) {
        const std::string line = "    <Documents>/" + d.path + ": " + d.why + "\n";
        const size_t at = summary.find(line);
        EXPECT_NE(at, std::string::npos) << d.path << "\n" << summary;
        if (at != std::string::npos) {
            EXPECT_EQ(summary.find("<Documents>/" + d.path + ":", at + line.size()), std::string::npos)
                << "named twice: " << d.path;
        }
    }
}

}  // namespace

}  // namespace damaged_files_run_test
