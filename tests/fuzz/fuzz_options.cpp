// The two option readers on any text, as the add-on's styles file and as a livery's file: whatever the text,
// the rules the readers promise hold, the variant is the module's, and no padding byte changes.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "sim/module_context.h"
#include "state/option_files.h"
#include "state/options.h"

namespace {

constexpr uint8_t kPattern = 0x5A;
// Inclusive first and last byte offsets within g_options, so {14, 15} is two bytes. They follow
// the record's layout and must change with it.
constexpr size_t kPadding[][2] = {{7, 7},     {14, 15},   {39, 39},   {74, 75},   {124, 127},  {137, 139},
                                  {146, 151}, {162, 167}, {178, 183}, {205, 207}, {225, 227}, {237, 239}};

void mark_padding() {
    auto* b = reinterpret_cast<uint8_t*>(&g_options);
    for (const auto& r : kPadding) std::memset(b + r[0], kPattern, r[1] - r[0] + 1);
}

// Shared by both readers. Numbers that parse as NaN or infinity must not end up in the RAAS
// lengths.
void check_record() {
    const auto* b = reinterpret_cast<const uint8_t*>(&g_options);
    for (const auto& r : kPadding)
        for (size_t i = r[0]; i <= r[1]; ++i) FUZZ_CHECK(b[i] == kPattern);
    FUZZ_CHECK(g_options.variant == g_variant);
    for (double d : {g_options.RAAS_InsufficientRwyLengthTakeoff, g_options.RAAS_InsufficientRwyLengthApproach,
                     g_options.RAAS_ApproachingShortRwyLength, g_options.RAAS_DistanceRemainingLength})
        FUZZ_CHECK(std::isfinite(d));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (fuzz::save_module_state(&g_options), true);
    (void)ready;
    fuzz::restore_module_state();
    std::snprintf(g_addon_dir, sizeof g_addon_dir, "%s", fuzz::scratch_dir().c_str());
    g_variant = 1;
    const std::string path = fuzz::scratch_dir() + "/Styles.ini";
    fuzz::write_file(path, data, size);

    set_option_defaults();
    // Marked after the defaults and just before the reading, so a changed byte is a reader's
    // doing. The marks are not renewed before load_myconfig, so the second check covers both
    // readers.
    mark_padding();
    // An arbitrary marker that must survive the styles reader.
    g_options.MuteOnLostFocus = 7;
    load_styles_ini();
    check_record();
    FUZZ_CHECK(g_options.MuteOnLostFocus == 7);   // never read from the styles file
    FUZZ_CHECK(g_options.ACARSWeather != 1);
    // Only the upper end is tested here, so 0 passes; after load_myconfig the value must lie in 1
    // to 4.
    FUZZ_CHECK(g_options.IntelligentCruiseAccelRate <= 4);
    // Reading must leave the file on disk byte for byte as it was, embedded NULs included.
    FUZZ_CHECK(fuzz::read_file(path) == std::string(reinterpret_cast<const char*>(data), size));

    // Starting from a valid 3 means that a 0 found below comes from load_myconfig and not from the
    // styles pass.
    g_options.IntelligentCruiseAccelRate = 3;
    load_myconfig(path.c_str());
    check_record();
    FUZZ_CHECK(g_options.IntelligentCruiseAccelRate >= 1 && g_options.IntelligentCruiseAccelRate <= 4);
    FUZZ_CHECK(fuzz::read_file(path) == std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
