#include <gtest/gtest.h>

#include "state/option_files.h"
#include "state/options.h"

namespace {

// The options whose readers count on them being on when no option file says otherwise.
TEST(OptionDefaults, TheOnesThatStartOn) {
    g_options = Options{};
    set_option_defaults();
    struct Case {
        const char* name;
        uint8_t value;
    } cases[] = {
        {"WithIAN", g_options.WithIAN},
        {"WithVnavAlt", g_options.WithVnavAlt},
        {"AutoFlightLandingAltitude", g_options.AutoFlightLandingAltitude},
        {"FailOperatrionalAutoland", g_options.FailOperatrionalAutoland},
        {"CaptureGS", g_options.CaptureGS},
        {"CWSDeactivatedOnApp", g_options.CWSDeactivatedOnApp},
        {"BankLimitBelow200ft", g_options.BankLimitBelow200ft},
        {"WithLNAVArmed", g_options.WithLNAVArmed},
        {"AutoThrustReduction", g_options.AutoThrustReduction},
        {"EngineBump", g_options.EngineBump},
        {"QuietClimb", g_options.QuietClimb},
        {"FD", g_options.FD},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value, 1) << c.name;
    for (const Case& c : {Case{"PlanFuel", g_options.PlanFuel}, Case{"ACARS", g_options.ACARS},
                          Case{"EnableHUD", g_options.EnableHUD}, Case{"NPS", g_options.NPS},
                          Case{"SingleEFIS", g_options.SingleEFIS}, Case{"ResetPERF", g_options.ResetPERF}})
        EXPECT_EQ(c.value, 1) << c.name;
    EXPECT_EQ(g_options.JoystickSensitivity, 1400);
    EXPECT_EQ(g_options.IRS_Second, 30);
    EXPECT_EQ(g_options.IntelligentCruiseAccelRate, 4);
    EXPECT_EQ(g_options.PauseBeforeTD_Distance, 10);
    EXPECT_EQ(g_options.PauseBeforeFuelLow_Kg, 1000);
    EXPECT_EQ(g_options.IntelligentLVLCHG, 0);
    EXPECT_EQ(g_options.TakeoffHeadingSelect, 0);
    EXPECT_EQ(g_options.AutoRadioTuning, 0);
}

}  // namespace
