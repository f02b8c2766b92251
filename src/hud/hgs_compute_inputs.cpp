// What the HGS reads of the module each update. A term with no record in the module yet is given the value
// that leaves its feature idle, named here so that its source is plain when it comes.
#include "hud/hgs_compute.h"

#include <cmath>
#include <cstring>

#include "autoflight/autoflight.h"
#include "autoflight/fd_checks.h"
#include "cdu/keys/vnav_entries.h"
#include "controls/fmc_source_switch_records.h"
#include "controls/mcp/efis_panel_records.h"
#include "displays/nd/nd_inputs.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "controls/panel_switches.h"
#include "controls/radios/transponder_panel_records.h"
#include "controls/systems_panels/irs_panel_records.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "autoflight/mcp_records.h"
#include "base/numeric.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/mcp_course_records.h"
#include "fmc/core/path_deviation_records.h"
#include "fmc/route/active_route.h"
#include "fmc/route/route_list.h"
#include "hud/hgs_data.h"
#include "sim/altimeter_mirror.h"
#include "sim/magvar.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "platform/win.h"
#include "state/options.h"
#include "surveillance/attitude_alert_records.h"
#include "surveillance/gpws_records.h"
#include "surveillance/raas.h"
#include "surveillance/speed_limits.h"
#include "systems/air_ground.h"
#include "systems/electrical.h"
#include "systems/failures.h"
#include "systems/flaps.h"
#include "systems/irs_model.h"
#include "systems/lever_records.h"
#include "systems/map_display_records.h"
#include "systems/nav_radios.h"
#include "systems/power_gate.h"
#include "systems/radio_panels.h"
#include "systems/speedbrake.h"

namespace {

// The HGS computer's two supplies: either keeps it running.
constexpr int kBrkHgs1 = 572, kBrkHgs2 = 573;

// Saturating first keeps the double-to-integer conversion in range; the mask then keeps the low
// four hex digits. A token of 0x11030 gives 0x1030, so a leading fifth digit is dropped. The code
// and flag words pass through here too, and their tested bits 0, 2 and 7 lie below the cut.
uint32_t bcd_token(int32_t id) { return static_cast<uint32_t>(saturate_to_i32(tok(id))) & 0xFFFFu; }

// Fills one receiver from two kinds of source: simulator tokens picked through the tables, and the
// module's own radio records. The same n indexes both, so it must be 0 or 1; nothing checks it.
void gather_receiver(HgsNavReceiver& r, int n) {
    static constexpr int32_t kFreq[2] = {kTokNav1Frequency, kTokNav2Frequency};
    static constexpr int32_t kSignal[2] = {kTokNav1Signal, kTokNav2Signal};
    static constexpr int32_t kCode[2] = {kTokNav1Code, kTokNav2Code};
    static constexpr int32_t kFlags[2] = {kTokNav1Flags, kTokNav2Flags};
    static constexpr int32_t kGsFlag[2] = {kTokNav1GsFlag, kTokNav2GsFlag};
    static constexpr int32_t kNeedle[2] = {kTokNav1Needle, kTokNav2Needle};
    static constexpr int32_t kGsNeedle[2] = {kTokNav1GsNeedle, kTokNav2GsNeedle};
    static constexpr int32_t kDme[2] = {kTokDme1Distance, kTokDme2Distance};
    static constexpr int32_t kBearing[2] = {kTokVor1Bearing, kTokVor2Bearing};
    r.frequency_bcd = bcd_token(kFreq[n]);
    // A negative selection means no GLS channel; index 0 is a real one, so the test is >= 0 and
    // not non-zero.
    r.gls = g_gls_selected[n] >= 0;
    r.signal = tok(kSignal[n]);
    r.code_bits = bcd_token(kCode[n]);
    r.flag_bits = bcd_token(kFlags[n]);
    r.gs_valid = tok(kGsFlag[n]);
    r.cdi = tok(kNeedle[n]);
    r.gsi = tok(kGsNeedle[n]);
    r.dme_nm = tok(kDme[n]);
    r.vor_rel_bearing = tok(kBearing[n]);
    r.receiver_state = g_vor_status[n];
    r.receiver_down = g_vor_inop[n];
    // Neither 1 nor 2, so this field does not hide the distance.
    r.display_state = 0;
    r.vor_test_countdown = g_vor_test_timer[n];
    r.ils_test_countdown = g_mmr_test_timer[n];
    r.lat_test = g_loc_invalid[n];
    r.vert_test = g_gs_invalid[n];
    r.to_from = g_nav_tofrom[n];
}

// Threshold and course are copied even when the threshold is not a valid position, so a reader
// must test valid before using them. The variation is looked up only for a valid threshold and is
// otherwise 0. It keeps the sign of magvar_at, the opposite of HgsInputs::magvar.
void gather_runway(const RouteRunwayData& d, LatLon& threshold, int32_t& course, uint8_t& valid, double& magvar) {
    threshold = d.runway.threshold;
    course = d.runway.heading;
    valid = latlon_valid(&threshold);
    magvar = valid ? magvar_at(&threshold) : 0.0;
}

}  // namespace

// Overwrites the whole of in from the module's records and simulator tokens. Some lines read
// fields of in that were set earlier in the same call (adiru_failed, fd_valid, active_route), so
// the order of those assignments matters.
void hgs_gather_inputs(HgsInputs& in) {
    // Clears what the previous update left. Fields assigned only on some paths, such as the first
    // leg and the route's path angle, rely on this zero, and a field newly added to HgsInputs
    // reads 0 until it is assigned below.
    std::memset(&in, 0, sizeof in);
    // One time stamp serves the whole update. A 32-bit millisecond count wraps after about 49.7
    // days, so intervals need unsigned subtraction: 5 - 0xFFFFFFFB gives 10.
    in.now_ms = plat::get_tick_count();
    in.powered = elec_powered(kBrkHgs1, kBusDc1Section722) || elec_powered(kBrkHgs2, kBusDc2Section838);
    in.failed = g_fail_hud;

    in.irs_transfer = IRS_Switch_Status;
    in.source_switch = Source_Switch_Status;
    in.vhf_nav_switch = VHF_NAV_Switch_Status;
    in.control_panel_switch = Control_Panel_Switch_Status;
    in.adf_mode_switch[0] = ADF_1_Mode_Switch_Status;
    in.adf_mode_switch[1] = ADF_2_Mode_Switch_Status;
    in.lights_test = Lights_Test_Status;

    const uint8_t irs_failed[2] = {g_fail_irs_1, g_fail_irs_2};
    for (int s = 0; s < 2; ++s) {
        in.irs_state[s] = static_cast<int32_t>(g_irs_state[s]);
        in.irs_att_delay[s] = g_irs_att_select_delay[s];
        // Either cause marks the side failed: the power state or the injected failure. irs_fault
        // below carries the injected failure alone.
        in.adiru_failed[s] = g_irs_power[s] == 1 || irs_failed[s];
        in.adiru_test[s] = g_irs_test_state[s] == IrsTestState::kTestPosition;
        in.adc_test[s] = 0;   // the air data computers have no self-test of their own yet
        in.adc_failed[s] = g_adr_unpowered[s];
        // Uses the adiru_failed value set above for the same side, so it has to stay after that
        // line.
        in.irs_nav[s] = g_irs_nav[s] && !in.adiru_failed[s];
        // The record says the instruments are good, the input says attitude has failed, hence the
        // inversion.
        in.att_failed[s] = !g_side_instrument_ok[s];
        in.alt_valid[s] = g_adr_altitude_valid[s];
        in.airspeed[s] = g_adiru[s].ias;
        in.irs_vs[s] = g_adiru[s].vertical_speed;
        in.irs_bank[s] = g_adiru[s].bank;
        in.on_ground[s] = g_on_ground[s];
        // This and fcc_valid come from one flag, so the two inputs cannot differ for a side.
        in.fcc_operational[s] = g_fcc_available[s];
        in.fcc_valid[s] = g_fcc_available[s];
        in.irs_fault[s] = irs_failed[s];
        in.radio_side_valid[s] = g_deu_ready[s];
        in.ra_valid[s] = g_radio_altimeter_valid[s];
        in.radio_altitude[s] = g_radio_altitude[s];
        in.adf_powered[s] = g_adf_powered[s];
        in.adf_test_countdown[s] = g_adf_test_timer[s];
        in.efis_valid[s] = s == 0 ? !g_fail_efis_cp_capt : !g_fail_efis_cp_fo;
        in.efis_vor_adf[s][0] = g_efis_vor_adf_l[s];
        in.efis_vor_adf[s][1] = g_efis_vor_adf_r[s];
        in.mins_selector[s] = static_cast<int32_t>(g_efis_mins_mode[s]);
        in.radio_mins[s] = g_efis_radio_mins[s];
        in.baro_mins[s] = g_efis_baro_mins[s];
        // -1000 marks minimums that are not set; any other value, 0 included, counts as set. The
        // raw -1000 still reaches radio_mins, so readers must test this flag first. The baro pair
        // works the same way.
        in.radio_mins_set[s] = g_efis_radio_mins[s] != -1000;
        in.baro_mins_set[s] = g_efis_baro_mins[s] != -1000;
        // The altimeter records are indexed one higher than the sides: side 0 reads element 1,
        // side 1 reads element 2. The captain's indicated altitude below is likewise element 1.
        in.altimeter_hpa[s] = g_altimeter_mb[s + 1];
        in.baro_std[s] = g_efis_baro_std[s];
        in.baro_units[s] = g_efis_baro_units[s];
        gather_receiver(in.nav[s], s);
    }
    in.ap_engaged[0] = g_ap_cmd_a;
    in.ap_engaged[1] = g_ap_cmd_b;
    in.cws_engaged[0] = g_ap_cws_a;
    in.cws_engaged[1] = g_ap_cws_b;
    in.vs_valid = g_irs_vs_valid[0];
    in.instr_fail = tok(kTokAttitudeFailure) != 0.0;
    in.baro_alt = g_indicated_altitude[1].value;
    in.irs_heading = g_irs_heading;
    in.irs_track = g_irs_track;
    in.fpa = g_flight_path_angle;
    in.heading_ref_flag = g_heading_is_magnetic;
    in.position = g_position;
    // The sign is flipped to meet the header's rule, magnetic = true - magvar. If magvar_at
    // returns -10, magvar is 10 and a true heading of 100 becomes 90 magnetic. With no valid
    // position it is 0, which leaves true and magnetic equal.
    in.magvar = latlon_valid(&g_position) ? -magvar_at(&g_position) : 0.0;

    in.pitch = tok(kTokPitch);
    in.slip = tok(kTokSlipBall);
    in.mach = tok(kTokMach);
    in.aoa_rad = tok(kTokAoa);
    in.aoa_indicator = tok(kTokAoaMargin);
    in.wind_speed = tok(kTokWindSpeed);
    in.wind_dir = tok(kTokWindDirection);
    in.marker = tok(kTokMarker);
    // Value and previous come from the same token record, so their difference is the change over
    // one refresh; the ground speed pair is read likewise.
    in.cas = g_tok_cas.value.n;
    in.cas_prev = g_tok_cas.previous.n;
    in.ground_speed = g_tok_ground_speed.value.n;
    in.ground_speed_prev = g_tok_ground_speed.previous.n;
    // Both comparison headings take one token reading, so their difference is zero.
    in.heading_cmp_a = in.heading_cmp_b = tok(kTokHeading);

    in.on_ground_at_start = g_on_ground_prev[0];
    in.ground_update_count = g_ground_frames[0];
    in.paused = g_sim_paused != 0;
    in.slewing = g_slew_active != 0;
    in.along_track_accel = g_accel_long;
    in.tailwind_kt = 0;   // no tailwind component is kept yet: the stopping distance uses the airspeed alone

    in.vmax = g_vmax_speed;
    in.vmax_manoeuvre = g_max_manoeuvre_speed;
    in.min_manoeuvre = g_min_manoeuvre_speed;
    in.stick_shaker = g_stick_shaker_speed;
    in.min_manoeuvre_shown = g_min_manoeuvre_shown;
    in.airborne_settled = g_airborne_settled;
    in.mcp_speed = g_mcp_speed;
    in.mcp_ias = g_mcp_ias_mach;
    // Any negative speed is folded into the single "none" value: -5 becomes -1, while 0 stays 0.
    in.vref = g_approach_vref < 0 ? -1 : g_approach_vref;
    in.variant = g_variant;
    in.v1 = g_v1;
    in.vr = g_vr;
    in.v2 = g_v2;
    in.v1_set = g_v1_set;
    in.vr_set = g_vr_set;
    in.v2_set = g_v2_set;
    in.takeoff_bugs_shown = 1;
    in.speed_ref_selector = 0;
    in.bug80_active = 0;
    // Both weights are read from the same record, so they agree on every update.
    in.gross_weight_fmc = g_gross_weight_kg;
    in.gross_weight_kg = g_gross_weight_kg;
    in.flap_detent = g_flap_lever;
    in.flap_valid = 1;
    in.flap_position = g_te_flap_left;

    in.mcp_course = g_mcp_course_1;
    in.mcp_heading = g_mcp_heading;
    in.mcp_altitude = g_mcp_altitude;

    // The bearings as the ND takes them: each token or radial added to its base.
    in.adf_signal[0] = g_adf_signal != 0;
    in.adf_rel_bearing[0] = tok(kTokAdf1Bearing);
    in.adf_rel_bearing[1] = g_adf_radial;
    // The order is fixed by index: the two VOR bases first, then the two ADF bases.
    in.bearing_ref[0] = g_vor1_bearing_base;
    in.bearing_ref[1] = g_vor2_bearing_base;
    in.bearing_ref[2] = g_adf1_bearing_base;
    in.bearing_ref[3] = g_adf2_bearing_base;

    // Each side is set to show both deviations from a receiver (source 1), side 0 from NAV 1 and
    // side 1 from NAV 2. The unavailable flags keep the zero of the initial clear.
    for (int k = 0; k < 2; ++k) {
        HgsApproachSide& a = in.apch[k];
        a.lat_display = a.vert_display = 1;
        a.lat_source = a.vert_source = 1;
        a.receiver = k;
    }

    in.gpws_alert_code = g_gpws_alert_code;
    in.gpws_bank_alert = g_gpws_bank_alert;

    // Guidance on either side is enough, and roll guidance follows the same result.
    in.fd_valid = g_fd_guidance[0] || g_fd_guidance[1];
    in.roll_guidance_valid = in.fd_valid;
    in.fma_thrust = static_cast<int32_t>(g_fma_at_mode);
    in.fma_pitch = static_cast<int32_t>(g_fma_pitch_mode);
    in.fma_roll = static_cast<int32_t>(g_fma_roll_mode);
    in.pitch_armed = g_pitch_mode;
    in.lateral_armed = g_lateral_mode;
    in.cws_pitch = g_fma_cws_p;
    in.afds_pitch_code = static_cast<int32_t>(g_afds_pitch_mode);
    in.afds_roll_code = g_afds_roll_mode;
    // Only two states are produced here: 3 while the flare flag is set, otherwise 0.
    in.flare_state = g_flare_flag ? 3 : 0;
    in.fd_pitch_cmd = g_fd_pitch_bar;
    in.fd_roll_cmd = g_fd_roll_bar;

    in.active_route = g_active_route;
    // Switch position 2 selects the second FMC's failure flag; every other position reads the
    // first.
    in.fmc_failed = g_fmc_failed[FMC_Switch_Status == 2 ? 1 : 0];
    // Route 2 uses slot 2 of the runway tables. Any other value, including no active route, falls
    // back to slot 0, so runway data can be present without an active route.
    const int32_t slot = in.active_route == 2 ? 2 : 0;
    // The list head is looked up only while a route is active. Otherwise head is null and
    // has_first_leg, first_leg and route_gs_angle stay zero.
    const FlightPlanLeg* head = route_active() ? g_route_heads[route_list_of(in.active_route, 0)] : nullptr;
    if (head) {
        in.has_first_leg = 1;
        in.first_leg = {head->lat, head->lon};
        for (const FlightPlanLeg* l = head; l; l = l->next) {
            // Runway legs without a positive path angle are passed over. With a runway leg at 0, a
            // waypoint, then a runway leg at 3.0, the result is 3.0; if none qualifies it stays 0,
            // meaning none.
            if (l->type == LegType::kRunway && l->vpath_angle > 0) {
                in.route_gs_angle = l->vpath_angle;
                break;
            }
        }
    }
    const RouteRunwayData& dest = g_dest_runway_data[slot];
    in.dest_length_ft = dest.runway.length_ft;
    in.dest_elevation_ft = dest.runway.elevation_ft;
    // The same threshold is copied again into dest_threshold below, and dest_valid is the flag
    // that tells whether it can be used.
    in.fmc_threshold = dest.runway.threshold;
    in.fmc_runway_heading = dest.runway.heading;
    gather_runway(g_origin_runway_data[slot], in.origin_threshold, in.origin_course, in.origin_valid, in.origin_magvar);
    gather_runway(dest, in.dest_threshold, in.dest_course, in.dest_valid, in.dest_magvar);
    in.vnav_path_dev = g_vnav_path_dev;
    in.flight_phase = static_cast<int32_t>(g_flight_phase);

    in.simconnect_open = g_simconnect_open;
    in.tcas_failed = g_tcas_failed;
    in.tcas_mode = static_cast<int32_t>(g_tcas_mode);
    in.tcas_test_countdown = g_tcas_test_timer;
    in.ra_climb_vs = g_ra_climb_vs;
    in.ra_descend_vs = g_ra_descend_vs;
    in.combiner = g_hud_combiner;
    in.raas_max_brakes = g_raas_max_brakes;
    in.raas_overrun = g_raas_overrun;
    in.speedbrake_alert = g_speedbrake_alert;

    // The option stores kilograms as 0, so the flag is the inverse of the stored number.
    in.opt_units_kg = g_options.UNIT == 0;
    in.opt_speed_bug_80 = g_options.SpeedBug_80;
    in.opt_cmp_flashing = g_options.AttitudeComparatorFlashing;
    in.opt_fail_op_autoland = g_options.FailOperatrionalAutoland;

    // From here on the inputs are results of the previous update. They must be read before
    // hgs_compute runs, since it may change the mode records.
    in.selected_mode = static_cast<int32_t>(g_hgs_selected_mode);
    in.armed_mode = static_cast<int32_t>(g_hgs_armed_mode);
    in.aiii_conditions_ok = g_aiii_conditions_ok;
    in.aiii_approach_ok = g_aiii_approach_ok;
    in.aiii_armed = g_aiii_armed;
    // These last two are read back from g_hgs, the record hgs_compute fills, so clearing it before
    // gathering would lose the state carried from one update to the next.
    in.approach_state = g_hgs.approach_state;
    in.aiii_capable = g_hgs.aiii_capable;
}
