// The head-up display and the standby instrument drawn from any record at all: the HGS data record as any
// bytes (whole, patched, or its numbers made not a number, infinite or huge), any display flags, the standby
// instrument's state as any bytes, on elements of several sizes for both HUD instances. No sanitizer reports,
// no drawing call gets a point that is not a number, and no line or polygon is refused.
#include <cmath>
#include <cstring>
#include <limits>

#include "controls/fmc_source_switch_records.h"
#include "fmc/core/fmc_cdu.h"
#include "fuzz_support.h"
#include "hud/hgs_cues.h"
#include "hud/hgs_data.h"
#include "hud/hgs_flags.h"
#include "hud/hud_state.h"
#include "hud/isfd_draw.h"
#include "hud/isfd_state.h"
#include "platform/gfx.h"
#include "sim/sim_mirror.h"
#include "systems/pfd_nd_annunciations.h"

namespace gfx = plat::gfx;

namespace {

struct Size {
    int32_t w, h;
};
// The 2-D window's usual sizes, a square element, a tiny one and a wide one.
constexpr Size kHudSizes[] = {{800, 600}, {1000, 750}, {1024, 768}, {800, 800}, {3, 2}, {640, 200}};
constexpr Size kIsfdSizes[] = {{460, 470}, {230, 235}, {1, 1}};

// An aircraft on a PRI approach with the combiner down, so that most symbols have something to draw.
void airborne_record() {
    HgsData& h = g_hgs;
    h.display_state = HgsDisplay::kDeployed;
    h.mode = 0;
    h.pitch_scale = 150.0;
    h.pitch_deg = 1.5f;
    h.roll_deg = -4.0f;
    h.ias_kt = 142.0f;
    h.mach = 0.22f;
    h.selected_speed = 140.0f;
    h.heading_use_a = 1;
    h.heading_a_deg = 87.4f;
    h.track_deg = 89.0f;
    h.mcp_course_deg = 88;
    h.mcp_heading_deg = 90;
    h.baro_alt_ft = 1480.0f;
    h.radio_alt_ft = 1020.0f;
    h.vertical_speed_fpm = -720.0f;
    h.approach_source = 1;
    h.gs_dev = 12.0f;
    h.loc_dev = -8.0f;
    h.vnav_path_dev = -150.0f;
    h.dme_nm = 4.8f;
    h.distance_label = 1;
    h.waypoint_distance_nm = 3.1f;
    h.fma_thrust = 5, h.fma_pitch = 11, h.fma_roll = 2, h.fma_afds = 2;
    h.aoa_deg = 6.0f;
    h.aoa_indicator = 9.0f;
    h.aoa_limit = 12.0f;
    h.flap_angle_deg = 30.0f;
    h.fpv_state = 1;
    h.guidance_valid = 1;
    h.fcc_a_operational = 1;
}

float special(uint8_t b) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float values[] = {std::nanf(""), inf, -inf, 3e38f, -3e38f, 1e-38f, -180.0f, -1.0f};
    return values[b % 8];
}

// One number of the record (any of its floats and doubles) made not a number, infinite, huge or tiny.
void set_special_number(uint8_t place, uint8_t kind) {
    HgsData& h = g_hgs;
    float* const floats[] = {
        &h.ias_kt, &h.accel_ftps2, &h.vmax_kt, &h.vmax_manoeuvre_kt, &h.mach, &h.selected_speed, &h.vref_plus20_kt,
        &h.vref_kt, &h.min_manoeuvre_kt, &h.stick_shaker_kt, &h.v1_kt, &h.vr_kt, &h.v2_plus15_kt,
        &h.manual_ref_speed_kt, &h.ground_speed_kt, &h.flaps_up_speed_kt, &h.flap_speed_kt[0], &h.flap_speed_kt[5],
        &h.wind_speed_kt, &h.wind_dir_deg, &h.track_deg, &h.heading_a_deg, &h.heading_b_deg, &h.pitch_deg,
        &h.roll_deg, &h.toga_pitch_cue, &h.aux_cue, &h.vor1_bearing_deg, &h.vor2_bearing_deg, &h.adf1_bearing_deg,
        &h.adf2_bearing_deg, &h.guidance_pitch, &h.guidance_lateral, &h.fpv_pitch, &h.drift_deg, &h.gs_angle_deg,
        &h.radio_alt_ft, &h.aoa_deg, &h.aoa_indicator, &h.aoa_limit, &h.flap_angle_deg, &h.slip_pct,
        &h.baro_alt_ft, &h.vertical_speed_fpm, &h.baro_setting_hpa, &h.dme_nm, &h.waypoint_distance_nm,
        &h.loc_dev, &h.loc_dev_2, &h.vnav_path_dev, &h.gs_dev, &h.gs_dev_2, &h.fpv_blend_case,
    };
    double* const doubles[] = {
        &h.rwy_lat, &h.rwy_lon, &h.rwy_heading_deg, &h.aircraft_lat, &h.aircraft_lon, &h.stop_scale_ft,
        &h.rotation_cue, &h.view_distance, &h.view_width, &h.view_height, &h.view_y_offset, &h.view_x_offset,
        &h.pitch_scale, &h.heading_coefficient,
    };
    constexpr size_t nf = sizeof floats / sizeof floats[0], nd = sizeof doubles / sizeof doubles[0];
    const float v = special(kind);
    if (place % (nf + nd) < nf) *floats[place % (nf + nd)] = v;
    else *doubles[place % (nf + nd) - nf] = kind % 8 == 3 ? 1e300 : kind % 8 == 4 ? -1e300 : double(v);
}

void set_flags(fuzz::Reader& in) {
    int32_t* const words[] = {
        &g_hgs_trend_shown, &g_hgs_mach_shown, &g_hgs_wind_shown, &g_hgs_declutter, &g_hgs_pitch_compressed,
        &g_hgs_true_ref_ann, &g_hgs_elevation_ann, &g_hgs_length_ann, &g_hgs_mode_ann_timer,
        &g_hgs_ias_disagree_countdown, &g_hgs_alt_disagree_countdown, &g_hgs_caret_fixed, &g_hgs_decel_scale_shown,
        &g_hgs_pli_shown, &g_hgs_low_ra_cue, &g_hgs_flare_cue_shown, &g_hgs_vs_shown, &g_hgs_baro_text_place,
        &g_hgs_ra_text_place, &g_hgs_vs_text_place, &g_hgs_dh_alert, &g_hgs_bank_limit_cue,
        &g_hgs_fma_change_box[0], &g_hgs_fma_change_box[1], &g_hgs_fma_change_box[2], &g_hgs_fma_change_box[3],
        &g_hgs_fma_change_box[4], &g_hgs_fma_change_box[5],
    };
    // One byte says which word, the next four its value; small values are what the steps write.
    const uint8_t which = in.byte();
    int32_t value = 0;
    in.take(&value, sizeof value);
    const size_t n = sizeof words / sizeof words[0];
    if (which < n) *words[which] = value;
    else if (which < 2 * n) *words[which - n] = value & 3;
    else if (which == 2 * n) std::memcpy(&g_hgs_pitch_compression, &value, sizeof value);
    else if (which == 2 * n + 1) g_hgs_tick_ms = uint32_t(value), g_hgs_dh_alert_time = uint32_t(value) >> 3;
    else if (which == 2 * n + 2) std::memcpy(&g_hgs_decel_state, &value, sizeof value);
    else if (which == 2 * n + 3) g_gs_excess[0] = uint8_t(value), g_tok_tick18.value.n = double(value >> 8);
    else if (which == 2 * n + 4) FMC_Switch_Status = uint8_t(value), g_fmc_failed[(value >> 8) & 1] = uint8_t(value >> 9);
}

// Every point recorded is a number, and no figure made of points was refused.
void check_drawn(gfx::Dc dc) {
    for (const gfx::DrawRecord& r : gfx::dc_take_records(dc)) {
        for (const gfx::PointF& p : r.points) FUZZ_CHECK(std::isfinite(p.x) && std::isfinite(p.y));
        if (r.op == "line" || r.op == "lines" || r.op == "polygon" || r.op == "fill_polygon") FUZZ_CHECK(r.ok);
    }
}

void draw_hud_on(uint8_t choice) {
    static gfx::Dc surfaces[sizeof kHudSizes / sizeof kHudSizes[0]] = {};
    const size_t i = choice % (sizeof kHudSizes / sizeof kHudSizes[0]);
    if (!surfaces[i]) {
        surfaces[i] = gfx::create_surface_dc(kHudSizes[i].w, kHudSizes[i].h);
        gfx::dc_start_recording(surfaces[i]);
    }
    gfx::Graphics g = gfx::graphics_from_dc(surfaces[i]);
    gfx::graphics_clear(g, 0);
    draw_hud(g, (choice >> 4) & 1, kHudSizes[i].w, kHudSizes[i].h);
    gfx::graphics_delete(g);
    check_drawn(surfaces[i]);
}

void draw_isfd_on(uint8_t choice) {
    static gfx::Dc surfaces[sizeof kIsfdSizes / sizeof kIsfdSizes[0]] = {};
    const size_t i = choice % (sizeof kIsfdSizes / sizeof kIsfdSizes[0]);
    if (!surfaces[i]) {
        surfaces[i] = gfx::create_surface_dc(kIsfdSizes[i].w, kIsfdSizes[i].h);
        gfx::dc_start_recording(surfaces[i]);
    }
    gfx::Graphics g = gfx::graphics_from_dc(surfaces[i]);
    gfx::graphics_clear(g, 0);
    draw_isfd(g, 6);
    gfx::graphics_delete(g);
    check_drawn(surfaces[i]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool saved = (fuzz::save_module_state(&g_hgs), true);
    (void)saved;
    fuzz::restore_module_state();
    fuzz::Reader in{data, size};
    // The first byte: the airborne record or the load state, and the test pages with their page.
    const uint8_t start = in.byte();
    if (start & 1) airborne_record();
    if (start & 2) g_hgs.test_active = 1, g_hgs.test_page = (start >> 2) % 11;
    int draws = 0;
    while (in.left > 0 && draws < 24) {
        const uint8_t op = in.byte();
        switch (op % 7) {
        case 0: {   // the whole record, as far as the input goes
            const size_t n = in.left < sizeof g_hgs ? in.left : sizeof g_hgs;
            in.take(&g_hgs, n);
            break;
        }
        case 1: {   // a few bytes anywhere in it
            uint16_t at = 0;
            in.take(&at, sizeof at);
            const size_t offset = at % sizeof g_hgs;
            size_t n = in.byte() % 16 + 1;
            if (n > sizeof g_hgs - offset) n = sizeof g_hgs - offset;
            if (n > in.left) n = in.left;
            in.take(reinterpret_cast<unsigned char*>(&g_hgs) + offset, n);
            break;
        }
        case 2: {
            const uint8_t place = in.byte();
            set_special_number(place, in.byte());
            break;
        }
        case 3: set_flags(in); break;
        case 4: {   // the standby instrument's state, as far as the input goes
            const size_t n = in.left < sizeof g_isfd ? in.left : sizeof g_isfd;
            in.take(&g_isfd, n);
            break;
        }
        case 5: draw_hud_on(in.byte()), ++draws; break;
        default: draw_isfd_on(in.byte()), ++draws; break;
        }
    }
    // Whatever the input did, both pictures are drawn once from what it left.
    draw_hud_on(0);
    draw_isfd_on(0);
    return 0;
}
