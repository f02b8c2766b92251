/*
 * Checks set_option_defaults on the global g_options, first by field name for chosen options and
 * then byte by byte against the key table in option_keys. The second test proves that the table
 * covers the whole record before it relies on the table to check the values. Both tests overwrite
 * g_options, so each puts it in a known state before setting the defaults.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "state/option_files.h"
#include "state/options.h"
#include "support/option_keys.h"

namespace {

// The options whose readers count on them being on when no option file says otherwise.
TEST(OptionDefaults, TheOnesThatStartOn) {
    // Clearing the record first means that a 1 found below can only have come from the defaults.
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

// Every byte of the record is one key's, the variant's or padding; the defaults fill each key and leave the
// variant and the padding as they were; a fresh record's padding is zero.
TEST(OptionDefaults, EveryKeyAtItsPlaceAndNothingElseTouched) {
    const auto* fresh = reinterpret_cast<const uint8_t*>(&g_options);
    for (const auto& range : option_keys::kPadding)
        for (size_t b = range[0]; b <= range[1]; ++b) EXPECT_EQ(fresh[b], 0) << "padding byte " << b;

    // Counts how many owners claim each byte: 0 at the end would be a gap in the table, 2 an
    // overlap.
    int owners[sizeof(Options)] = {};
    // The variant takes the first four bytes and has no entry among the keys.
    for (size_t b = 0; b < 4; ++b) ++owners[b];
    for (const option_keys::Key& k : option_keys::kKeys)
        for (size_t b = k.offset; b < k.offset + k.size; ++b) ++owners[b];
    // Padding ranges include both ends, hence <= here and < for the keys.
    for (const auto& range : option_keys::kPadding)
        for (size_t b = range[0]; b <= range[1]; ++b) ++owners[b];
    for (size_t b = 0; b < sizeof(Options); ++b) EXPECT_EQ(owners[b], 1) << "byte " << b;
    EXPECT_EQ(option_keys::kKeyCount, 141u);

    // With each byte at 0xA5, a key the defaults miss shows up even if its default is 0, and a
    // write outside the keys shows up as well.
    std::memset(&g_options, 0xA5, sizeof g_options);
    set_option_defaults();
    const auto* bytes = reinterpret_cast<const uint8_t*>(&g_options);
    for (const option_keys::Key& k : option_keys::kKeys) {
        double v;
        if (k.size == 1) {
            v = bytes[k.offset];
        } else if (k.size == 4) {
            int32_t i;
            // Copied out with memcpy, since the bytes are reached by offset and not through a
            // field of the right type; an int32_t fits a double exactly, so one comparison serves
            // all sizes.
            std::memcpy(&i, bytes + k.offset, 4);
            v = i;
        } else {
            std::memcpy(&v, bytes + k.offset, 8);
        }
        EXPECT_EQ(v, k.fallback) << k.name;
    }
    for (const auto& range : option_keys::kPadding)
        for (size_t b = range[0]; b <= range[1]; ++b) EXPECT_EQ(bytes[b], 0xA5) << "padding byte " << b;
    EXPECT_EQ(static_cast<uint32_t>(g_options.variant), 0xA5A5A5A5u);

    // Defaults replace values already set, so they have to be applied before an option file is
    // read, not after; only the variant survives.
    g_options.MuteOnLostFocus = 0;
    g_options.variant = 2;
    set_option_defaults();
    EXPECT_EQ(g_options.MuteOnLostFocus, 1);
    EXPECT_EQ(g_options.variant, 2);
}

}  // namespace
