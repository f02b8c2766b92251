// The engine sound configuration (sound8.cfg) into its chains, then one sound update over them. The first
// 24 bytes are the engines' N1 (percent) and the altitude as doubles (non-finite ones count as 0); the
// rest is the file. A small WAV "a" sits beside it for the sections' filename=.
#include <cmath>
#include <cstring>
#include <string>

#include "frame/startup.h"
#include "fuzz_support.h"
#include "sim/simconnect_link.h"
#include "sim/sim_mirror.h"
#include "sound/engine_sounds.h"
#include "sound/sound_table.h"

namespace {

std::string g_cfg;

void set_up() {
    std::string addon = fuzz::scratch_dir() + "/addon";
    std::snprintf(g_addon_dir, sizeof g_addon_dir, "%s", addon.c_str());
    size_t i = 0;
    for (; i < addon.size() && i + 1 < static_cast<size_t>(kPathSize); ++i) g_addon_dir_w[i] = static_cast<char16_t>(addon[i]);
    g_addon_dir_w[i] = 0;
    plat::audio::provider_query_service(plat::audio::sound_provider(), &plat::audio::kSoundServiceId,
                                        &plat::audio::kSoundServiceInterface, &g_sound_service);
    // 8 bytes of 16-bit mono PCM at 22050 Hz.
    const uint8_t wav[] = {'R', 'I', 'F', 'F', 44, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                           1, 0, 1, 0, 0x22, 0x56, 0, 0, 0x44, 0xAC, 0, 0, 2, 0, 16, 0, 'd', 'a', 't', 'a', 8, 0,
                           0, 0, 0, 0, 0x10, 0, 0x20, 0, 0x10, 0};
    fuzz::write_file(addon + "/Sound/Engine/a.wav", wav, sizeof wav);
    g_cfg = addon + "/Sound/Engine/sound8.cfg";
    g_view_mode = ViewMode::kCockpit2D;
}

double finite_or_zero(double v) { return std::isfinite(v) ? v : 0.0; }

void check_table(const SoundTable& t, int lo, int hi) {
    FUZZ_CHECK(t.count >= lo && t.count <= hi);
    for (int i = 0; i < t.count; ++i) FUZZ_CHECK(!std::isnan(t.x[i]) && !std::isnan(t.y[i]));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (set_up(), true);
    (void)ready;
    fuzz::Reader in{data, size};
    double n1[2] = {0, 0}, altitude = 0;
    if (!in.take(&n1[0], 8) || !in.take(&n1[1], 8) || !in.take(&altitude, 8)) return 0;
    g_tok_eng1_n1.value.n = finite_or_zero(n1[0]);
    g_tok_eng2_n1.value.n = finite_or_zero(n1[1]);
    g_tok_altitude.value.n = finite_or_zero(altitude);
    fuzz::write_file(g_cfg, in.p, in.left);

    load_engine_sound_config(0);
    load_engine_sound_config(1);
    engine_sounds_update();
    for (auto& list : g_engine_sound_lists) {
        int n = 0;
        for (const EngineSoundNode* node = list.load(); node; node = node->next) {
            FUZZ_CHECK(++n <= kMaxChainSections);
            FUZZ_CHECK(node->sound != nullptr);
            check_table(node->pitch_table, 1, kPitchPairs);
            check_table(node->volume_table, 1, kTablePairs);
            check_table(node->altitude_table, 0, kTablePairs);
            FUZZ_CHECK(node->pitch >= 0.0 && node->pitch <= 10.0);
            FUZZ_CHECK(node->volume >= 0.0 && node->volume <= 10000.0);
        }
    }
    free_engine_sound_list(0);
    free_engine_sound_list(1);
    return 0;
}
