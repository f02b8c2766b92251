// The demo in flight inside jexa-sim: MENU leading to HGS DATA on the captain's CDU, as the SDK block exports
// the screen.
#include <string>

#include "support/sim_run.h"

namespace {

using sim_run::read_file;

std::string text_row(const std::string& text, int row) { return text.substr(static_cast<size_t>(row) * 25, 24); }

TEST_F(SimRun, DemoShowsHgsDataFromMenu) {
    ASSERT_EQ(run_file(source / "data/scenarios/demo.txt", 525, "--companion"), 0);
    std::string hgs_data = read_file(tmp / "out/CDU1_00520.txt");
    ASSERT_EQ(hgs_data.size(), 42u * 25u);
    EXPECT_EQ(text_row(hgs_data, 0), "        HGS DATA        ");
    EXPECT_EQ(text_row(hgs_data, 1), " RWY LENGTH             ");
    EXPECT_EQ(text_row(hgs_data, 2), std::string(24, ' ')) << "no values without the HGS's runway data";
    EXPECT_EQ(text_row(hgs_data, 12), "<HGS MODES     HGS TEST>");
    EXPECT_EQ(text_row(hgs_data, 13), std::string(24, ' ')) << "the held CLR left an empty scratchpad";
    EXPECT_EQ(text_row(hgs_data, 14 + 1), "LssssssssssLLLLLLLLLLLLL") << "the labels small";
}

}  // namespace
