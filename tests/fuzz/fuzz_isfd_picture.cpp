// What the standby instrument's picture reads: the simulator's attitude, airspeed, altitude and needles any value
// at all (not a number, infinite, huge), the instrument's state, countdown, modes and the surface's size any
// word. Whatever it was given, the picture places no figure at a point that is not a number.
#include <cmath>
#include <limits>

#include "displays/du_surface_state.h"
#include "fmc/path/runway_lookup_records.h"
#include "fuzz_support.h"
#include "hud/isfd_draw.h"
#include "hud/isfd_state.h"
#include "platform/gfx.h"
#include "sim/altimeter_mirror.h"
#include "sim/sim_mirror.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"
#include "systems/pfd_nd_annunciations.h"

namespace {

namespace gfx = plat::gfx;

// The first byte picks the kind: 0 to 7 index the special table, 8 to 127 turn one more signed
// byte into a multiple of ten from -1280 to 1270, and 128 up read eight raw bytes as a double of
// any bit pattern, NaN included.
double value_of(fuzz::Reader& in) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    // 4294967296.0 is one past the largest uint32_t and -2147483649.0 one below the smallest
    // int32_t, so a conversion to a 32-bit integer that lacks a range check goes out of range on
    // either.
    const double special[] = {std::nan(""), inf, -inf, 1e308, -1e308, 4294967296.0, -2147483649.0, 0.0};
    const uint8_t kind = in.byte();
    if (kind < 8) return special[kind];
    if (kind < 128) return static_cast<double>(static_cast<int8_t>(in.byte())) * 10.0;
    double raw = 0.0;
    in.take(&raw, sizeof raw);
    return raw;
}

gfx::Dc g_dc = nullptr;
gfx::Graphics g_g = nullptr;

// Operating on an ILS with every part of the picture shown.
void operating() {
    // Index 6 is the surface that draw_isfd is called with below, and the size matches the device
    // context made for it.
    g_du_width[6] = 460;
    g_du_height[6] = 470;
    g_isfd.state = kIsfdOperating;
    g_isfd.app_mode = 1;
    g_irs_state[0] = IrsState::kNavigating;
    g_irs_heading = 100.0;
    g_loc_source[0] = g_gs_source[0] = 1;
    token_record(kTokNav1Signal)->value.n = 1.0;
    token_record(kTokNav1Code)->value.n = 0x80;
    token_record(kTokNav1GsFlag)->value.n = 1.0;
    token_record(kTokNav1Frequency)->value.n = 0x1010;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The surface and its recording outlive an input. The module state is saved once, before the
    // first restore needs it.
    if (!g_dc) {
        g_dc = gfx::create_surface_dc(460, 470);
        gfx::dc_start_recording(g_dc);
        g_g = gfx::graphics_from_dc(g_dc);
        fuzz::save_module_state(&g_isfd);
    }
    fuzz::restore_module_state();
    // This must follow the restore: each input starts from the same full picture, and a single
    // changed value is then enough to disturb a part that is drawn.
    operating();
    double* const values[] = {
        &token_record(kTokPitch)->value.n,       &token_record(kTokBank)->value.n,
        &token_record(kTokSlipBall)->value.n,    &g_tok_cas.value.n,
        &g_indicated_altitude[3].value,          &g_irs_heading,
        &token_record(kTokNav1Needle)->value.n,  &token_record(kTokNav1GsNeedle)->value.n,
        &token_record(kTokNav1Frequency)->value.n, &g_ian_lateral_dev_scaled,
        &g_ian_vertical_dev_scaled,              &g_altimeter_mb[3],
        &g_altimeter_inhg[3],                    &g_isfd.preselect,
        &g_irs_att_heading,                      &token_record(kTokAttitudeFailure)->value.n,
    };
    int32_t* const words[] = {&g_isfd.state,          &g_isfd.align_countdown, &g_isfd.app_mode,
                              &g_mmr_test_timer[0],   &g_irs_display_test[0],  &g_irs_att_timer[0],
                              &g_du_width[6],         &g_du_height[6],         &g_isfd.baro_unit};
    uint8_t* const flags[] = {&g_loc_flag[0], &g_gs_flag[0],   &g_loc_source[0],       &g_gs_source[0],
                              &g_isfd.std_flag, &g_isfd.failed, &g_isfd.preselect_active, &g_loc_invalid[0]};
    fuzz::Reader r{data, size};
    int draws = 0;
    while (r.left > 0 && draws < 50) {
        const uint8_t op = r.byte();
        // Under C++17 rules the right side of the assignment is evaluated first, so the value's
        // bytes precede the index byte: 00 01 04 is op 0, special[1] (plus infinity), stored in
        // values[4], the altitude.
        if (op % 4 == 0) {
            *values[r.byte() % (sizeof values / sizeof values[0])] = value_of(r);
        } else if (op % 4 == 1) {
            int32_t w = 0;
            r.take(&w, sizeof w);
            // The remainder keeps its sign, so a surface side ranges from -1999 to 1999, with zero
            // and negative sizes among them.
            const size_t i = r.byte() % (sizeof words / sizeof words[0]);
            // The surface's size is a gauge element's: pixels, not billions of them.
            *words[i] = words[i] == &g_du_width[6] || words[i] == &g_du_height[6] ? w % 2000 : w;
        } else if (op % 4 == 2) {
            *flags[r.byte() % (sizeof flags / sizeof flags[0])] = r.byte();
            // This op takes a further byte, so a flag change also moves the IRS state away from
            // kNavigating.
            g_irs_state[0] = static_cast<IrsState>(r.byte() % 8);
        } else {
            // Records still waiting are dropped first, so that the loop below judges this draw
            // alone.
            gfx::dc_take_records(g_dc);
            draw_isfd(g_g, 6);
            ++draws;
            for (const gfx::DrawRecord& d : gfx::dc_take_records(g_dc))
                for (const gfx::PointF& p : d.points) FUZZ_CHECK(std::isfinite(p.x) && std::isfinite(p.y));
        }
    }
    return 0;
}
