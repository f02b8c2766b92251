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
    EXPECT_EQ(g_options.IntelligentLVLCHG, 0);
    EXPECT_EQ(g_options.TakeoffHeadingSelect, 0);
    EXPECT_EQ(g_options.AutoRadioTuning, 0);
}

}  // namespace
