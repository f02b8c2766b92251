// The state files through jexa-sim: the autosave read at start-up and written at shutdown, and the manager
// program's panel-file requests: a save writes the file in the add-on folder, a load brings the cockpit back
// (its FIX INFO pages too), and a name reaching outside the folder does nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/sim_run.h"

namespace state_file_run_test {

namespace {

namespace fs = std::filesystem;

const std::string kAddon = "Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ";
const std::string kPanel = kAddon + "/Panel/";

// A load lands on its own thread once it takes the state lock between two updates, not at a set frame: each
// request after a load leaves it 72 updates, room for a machine under load. The first save waits for the
// electrical step's first update (11), which sets the breakers from the sources it finds: saved before it, the
// breakers the start-up load gave would not be the cockpit that the load brings back.
sim_run::RunInputs requests() {
    sim_run::RunInputs inputs(
        "at 0 token 60 1\n"
        "at 0 place 47.4436 -122.3016 433 270 0 ground\n"
        "at 12 manager_request 2 \"demo_panel\"\n"
        "at 13 manager_request 1 \"edited\"\n"
        "at 85 manager_request 2 \"after\"\n"
        "at 86 manager_request 1 \"demo_panel\"\n"
        "at 158 manager_request 2 \"final\"\n"
        "at 160 manager_request 1 \"..\\Styles\"\n"
        "at 162 manager_request 2 \"..\\Styles\"\n"
        "at 164 manager_request 2 \"a/b\"\n",
        168, "--companion", sim_run::kSystemOnly);
    inputs.documents.push_back({kAddon + "/autosave_Max8.Save",
                                "[General]\r\nCAPT_Chart_Light_Switch_Status=9\r\n[Flight_Controls]\r\nTrim=5.00\r\n"});
    inputs.documents.push_back({kPanel + "edited.PNL",
                                "[General]\r\nTaxi_Light_Switch_Status=1\r\nCAPT_Map_Light_Switch_Status=15\r\n\r\n"
                                "[Air_Systems]\r\nPack_Switch_2_Status=2\r\n\r\n"
                                "[Autopilot]\r\nBank_Limit_Selector_Status=2\r\nIAS_MACH=0\r\nIASMACH_Window=780\r\n"
                                "Altitude_Window_Display=25000\r\nHeading_Window=123\r\n\r\n"
                                "[Anti_Ice]\r\nWindow_Heat_Switch_2_Status=1\r\n\r\n"
                                "[Communications]\r\nVHF1_ActiveFreq=121.500\r\nHF1_FREQ_Active=05.500\r\n\r\n"
                                "[Electrical]\r\nAC_Meters_Selector_Status=3\r\n"
                                "[EnginesAPU]\r\nIgnition_Select_Switch_Status=2\r\n"
                                "[Fire_Protection]\r\nOVHT_DET_2_Switch_Status=0\r\n"
                                "[Flight_Controls]\r\nYaw_Damper_Switch_Status=0\r\nSpoiler_A_Switch_Status=1\r\n"
                                "Trim=1.00\r\n"
                                "[Flight_Instruments]\r\nEFIS_1_ND_Range=5\r\nEFIS_2_ND_Mode_Status=3\r\n"
                                "[Fuel]\r\nFuel_Crossfeed_Selector_Status=1\r\nTank_C_Qty=6000\r\n"
                                "[Hydraulics]\r\nELEC_1_HYD_Switch_Status=0\r\n"
                                "[Landing_Gear]\r\nNose_Wheel_Steering_Switch_Status=1\r\n"
                                "[Flight_Management]\r\nNAV1_ActiveFreq=113.45\r\nCOST_INDEX=45\r\nCRZ_CG=25.75\r\n"
                                "ACCEL_HT_EO=800\r\n"
                                "[FIX.2]\r\nFullName=SEA\r\nName=SEA\r\nLatitude=47.43538889\r\n"
                                "Longitude=-122.3097222\r\ntype=2\r\nData1_BRG=90\r\nData1_BRGmanual=1\r\n"});
    return inputs;
}

// The tanks' fuel is the simulator's, which burns it and fills its own tanks, and the active NAV kinds follow the
// simulator's frequency at each update (the first save comes before the radio step has judged 110.80 a VOR):
// a file without those lines.
std::string without_simulator_lines(std::string text) {
    for (const char* prefix : {"\r\nTank_", "\r\nNAV_1_Actice_Freq_Type=", "\r\nNAV_2_Actice_Freq_Type="})
        for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at))
            text.erase(at, text.find("\r\n", at + 2) - at);
    return text;
}

std::set<std::string> files_under(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) names.insert(fs::relative(e.path(), dir).string());
    return names;
}

}  // namespace

TEST(StateFileRun, AutosaveAndManagerRequestsKeepTheCockpitInTheAddonFolder) {
    const sim_run::Shared& run = sim_run::shared_run(requests());
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string saved = run.file("Documents/" + kPanel + "demo_panel.PNL");
    ASSERT_NE(saved.find("[General]\r\nLights_Test_Status="), std::string::npos);
    EXPECT_NE(saved.find("\r\nTaxi_Light_Switch_Status=0\r\n"), std::string::npos);
    EXPECT_NE(saved.find("\r\nCAPT_Chart_Light_Switch_Status=9\r\n"), std::string::npos) << "the start-up autosave";

    // The edited file's switches came in; the other keys took their defaults.
    const std::string after = run.file("Documents/" + kPanel + "after.PNL");
    EXPECT_NE(after.find("\r\nTaxi_Light_Switch_Status=1\r\n"), std::string::npos);
    EXPECT_NE(after.find("\r\nCAPT_Map_Light_Switch_Status=15\r\n"), std::string::npos);
    EXPECT_NE(after.find("\r\nCAPT_Chart_Light_Switch_Status=0\r\n"), std::string::npos);
    // The unpowered MCP blanks its speed and heading windows at the next update; the bank limit and altitude
    // stay.
    for (const char* line : {"Pack_Switch_2_Status=2", "Bank_Limit_Selector_Status=2", "Altitude_Window_Display=25000",
                             "Window_Heat_Switch_2_Status=1", "VHF1_ActiveFreq=121.500", "HF1_FREQ_Active=05.500"})
        EXPECT_NE(after.find(std::string("\r\n") + line + "\r\n"), std::string::npos) << line;
    // The windows and the radio reached the simulator as the load read them: the Mach window in hundredths,
    // the frequency in hertz.
    std::vector<std::pair<uint32_t, uint32_t>> sent;
    for (const sim_run::KeyLine& k : sim_run::key_lines(run.log()))
        if (k.id == 66038 || k.id == 66124 || k.id == 66042 || k.id == 67361 || k.id == 65708)
            sent.emplace_back(k.id, static_cast<uint32_t>(k.value));
    for (const auto& event : {std::pair<uint32_t, uint32_t>{66038, 78}, {66124, 25000}, {66042, 123}, {67361, 121500000}, {65708, 0x1345}})
        EXPECT_NE(std::find(sent.begin(), sent.end(), event), sent.end()) << event.first << " " << event.second;
    for (const char* line : {"\r\nAC_Meters_Selector_Status=3\r\n", "\r\nIgnition_Select_Switch_Status=2\r\n",
                             "\r\nOVHT_DET_2_Switch_Status=0\r\n", "\r\nYaw_Damper_Switch_Status=0\r\n",
                             "\r\nSpoiler_A_Switch_Status=1\r\n", "\r\nEFIS_1_ND_Range=5\r\n",
                             "\r\nEFIS_2_ND_Mode_Status=3\r\n", "\r\nFuel_Crossfeed_Selector_Status=1\r\n",
                             "\r\nELEC_1_HYD_Switch_Status=0\r\n", "\r\nNose_Wheel_Steering_Switch_Status=1\r\n",
                             "\r\nCOST_INDEX=45\r\n", "\r\nCRZ_CG=25.75\r\n", "\r\nACCEL_HT_EO=800\r\n",
                             "\r\n[FIX.2]\r\nFullName=SEA\r\nName=SEA\r\nLatitude=47.43538889\r\n"
                             "Longitude=-122.3097222\r\ntype=2\r\nData1_BRG=90.\r\nData1_BRGmanual=1\r\n"
                             "Data1_DIS=-1.\r\n"})
        EXPECT_NE(after.find(line), std::string::npos) << line;
    // Only the page in use has its section; the first file's cockpit, loaded again below, had none.
    EXPECT_EQ(after.find("[FIX.0]"), std::string::npos);
    EXPECT_EQ(saved.find("[FIX."), std::string::npos);
    // The centre tank's load reached the simulator as its fraction, and the simulator's tank came back.
    EXPECT_NE(run.log().find("set-data 1 FUEL TANK CENTER LEVEL=0.461894"), std::string::npos);
    EXPECT_EQ(after.find("Trim="), std::string::npos) << "a panel file holds no trim";
    // Loading the first file brought its cockpit back whole.
    EXPECT_EQ(without_simulator_lines(run.file("Documents/" + kPanel + "final.PNL")), without_simulator_lines(saved));
    // The shutdown's autosave holds the same cockpit and the trim, which the start-up's autosave sent to the
    // simulator in place of the takeoff trim; the panel file's trim was never read.
    std::string autosave = run.file("Documents/" + kAddon + "/autosave_Max8.Save");
    const std::string trim = "Trim=5.00\r\n";
    const size_t at = autosave.find("\r\nElevator_Jam_Landing_Assist_Switch_Status=0\r\n" + trim);
    ASSERT_NE(at, std::string::npos) << autosave;
    autosave.erase(autosave.find(trim, at), trim.size());
    EXPECT_EQ(without_simulator_lines(autosave), without_simulator_lines(saved));

    const std::set<std::string> panel = files_under(run.dir / "Documents" / kPanel);
    EXPECT_EQ(panel, (std::set<std::string>{".gitkeep", "demo_panel.PNL", "edited.PNL", "after.PNL", "final.PNL"}));
    for (const std::string& name : files_under(run.dir / "Documents" / kAddon))
        EXPECT_EQ(name.find("Styles.") == 0 && name != "Styles.ini", false) << name;
    EXPECT_EQ(run.file("Documents/" + kAddon + "/Styles.ini"),
              sim_run::read_file(fs::path(JEXA_SOURCE_DIR) / "data/Documents" / kAddon / "Styles.ini"));
}

}  // namespace state_file_run_test
