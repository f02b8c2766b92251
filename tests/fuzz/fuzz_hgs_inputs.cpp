// What the HGS data step takes of the simulator and the switches: the tokens, needles and frequencies any
// value at all (not a number, infinite, huge), the switch and state words any byte. Whatever the updates
// gave, every value of the record the HUD draws is a number.
#include <cmath>
#include <cstring>
#include <limits>

#include "fuzz_support.h"
#include "hud/hgs_compute.h"
#include "hud/hgs_data.h"

namespace {

// An aircraft in the air, both IRSs navigating, the HGS powered, both receivers on a localizer.
HgsInputs base_inputs() {
    // Value initialisation zeroes every input not set below, so an update never reads an
    // indeterminate value.
    HgsInputs in{};
    in.now_ms = 100000;
    in.powered = 1;
    in.irs_transfer = in.vhf_nav_switch = in.control_panel_switch = in.source_switch = 1;
    for (int s = 0; s < 2; ++s) {
        in.irs_state[s] = 6;
        in.irs_nav[s] = in.alt_valid[s] = in.efis_valid[s] = in.radio_side_valid[s] = 1;
        in.fcc_operational[s] = in.fcc_valid[s] = in.ra_valid[s] = in.adf_powered[s] = 1;
        in.airspeed[s] = 140;
        in.radio_altitude[s] = 45;
        // The loop index goes into the fifth member; all else set in this loop is the same for
        // both sides.
        in.apch[s] = HgsApproachSide{1, 1, 1, 1, s, 0, 0};
        in.nav[s].frequency_bcd = 0x1030;
        in.nav[s].signal = 1;
        in.nav[s].code_bits = 0x81;
        in.nav[s].receiver_state = 3;
    }
    in.vs_valid = 1;
    in.selected_mode = 2;
    in.vr = 140;
    in.vr_set = in.takeoff_bugs_shown = 1;
    in.active_route = 1;
    in.dest_valid = 1;
    in.dest_threshold = in.fmc_threshold = LatLon{47.0, -122.0};
    // 0.01 degree of latitude north of the threshold on the same meridian, about 0.6 nautical
    // miles.
    in.position = LatLon{47.01, -122.0};
    in.dest_length_ft = 9843;
    return in;
}

// Set by the first input, so the state is saved before any update has changed it; a later save
// would keep what an earlier input left.
bool saved = false;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!saved) {
        fuzz::save_module_state(&g_hgs);
        saved = true;
    }
    // Each input starts from the same saved state, so a failing input fails again when run alone.
    fuzz::restore_module_state();
    HgsInputs in = base_inputs();
    // The entries point into the local inputs, so a written value stays for all later updates
    // until overwritten. The index is taken modulo the table's length: adding an entry changes
    // what existing inputs select.
    double* const values[] = {
        &in.pitch, &in.slip, &in.mach, &in.aoa_rad, &in.aoa_indicator, &in.wind_speed, &in.wind_dir, &in.marker,
        &in.cas, &in.cas_prev, &in.ground_speed, &in.ground_speed_prev, &in.heading_cmp_a, &in.airspeed[0],
        &in.airspeed[1], &in.irs_vs[0], &in.irs_bank[0], &in.irs_bank[1], &in.nav[0].cdi, &in.nav[0].gsi,
        &in.nav[0].dme_nm, &in.nav[0].signal, &in.nav[1].cdi, &in.nav[1].gsi, &in.nav[0].vor_rel_bearing,
        &in.adf_rel_bearing[0], &in.radio_altitude[0], &in.along_track_accel, &in.fd_pitch_cmd, &in.fd_roll_cmd,
        &in.fpa, &in.baro_alt,
    };
    int32_t* const words[] = {&in.irs_transfer, &in.selected_mode, &in.adf_test_countdown[0],
                              &in.nav[0].ils_test_countdown, &in.lights_test, &in.flap_detent, &in.afds_pitch_code};
    fuzz::Reader r{data, size};
    int updates = 0;
    // Each round uses up at least its operation byte. Changes after the last update are never
    // computed or checked.
    while (r.left > 0 && updates < 100) {
        const uint8_t op = r.byte();
        if (op % 4 == 0) {
            *values[r.byte() % (sizeof values / sizeof values[0])] = r.odd_number();
        } else if (op % 4 == 1) {
            // Zero stands if fewer than four bytes are left. The value comes before the byte that
            // picks the word.
            int32_t w = 0;
            r.take(&w, sizeof w);
            *words[r.byte() % (sizeof words / sizeof words[0])] = w;
        } else if (op % 4 == 2) {
            uint32_t bits = 0;
            r.take(&bits, sizeof bits);
            // The two fields overlap: 0x00051030 gives the frequency all 32 bits and the flags 5.
            // The second receiver keeps its base frequency.
            in.nav[0].frequency_bcd = bits;
            in.nav[0].flag_bits = bits >> 16;
        } else {
            // Time moves on before the computation: the first update sees 100055 ms, the hundredth
            // 105500.
            in.now_ms += 55;
            hgs_compute(in);
            ++updates;
            const HgsData& h = g_hgs;
            const float fields[] = {
                h.ias_kt, h.mach, h.ground_speed_kt, h.wind_speed_kt, h.wind_dir_deg, h.pitch_deg, h.roll_deg,
                h.toga_pitch_cue, h.vor1_bearing_deg, h.adf1_bearing_deg, h.guidance_pitch, h.guidance_lateral,
                h.fpv_pitch, h.drift_deg, h.radio_alt_ft, h.aoa_deg, h.aoa_indicator, h.slip_pct, h.baro_alt_ft,
                h.vertical_speed_fpm, h.dme_nm, h.loc_dev, h.loc_dev_2, h.gs_dev, h.gs_dev_2, h.track_deg,
                h.heading_a_deg, h.heading_b_deg,
            };
            for (float f : fields) FUZZ_CHECK(std::isfinite(f));
            // These two are doubles, tested without narrowing: a huge finite value could turn
            // infinite as a float.
            FUZZ_CHECK(std::isfinite(h.stop_scale_ft));
            FUZZ_CHECK(std::isfinite(h.rotation_cue));
        }
    }
    return 0;
}
