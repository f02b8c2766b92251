// The ND tests' canvas: unit 0 at the frame's size with an aircraft navigating near Seattle, the map heading
// 357, MAP at 10 NM, and look-ups over what one draw_nd call drew.
#pragma once
#include <cmath>
#include "autoflight/mcp_records.h"
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>
#include <cstring>
#include <string>

#include "controls/mcp/efis_panel.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/panel_switches.h"
#include "controls/radios/transponder_panel.h"
#include "controls/systems_panels/hydraulics_gear_panel.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_records.h"
#include "controls/warning_panel.h"
#include "display_drawing.h"
#include "displays/display_unit.h"
#include "displays/du_draw_kit.h"
#include "displays/du_map_layers.h"
#include "displays/map_geometry.h"
#include "displays/nd/nd.h"
#include "displays/nd/nd_inputs.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/fmc_messages.h"
#include "fmc/route/route_list.h"
#include "frame/graphics_state.h"
#include "perf/wind_components.h"
#include "sim/token_ids.h"
#include "state/options.h"
#include "support/golden.h"
#include "surveillance/map_picture_records.h"
#include "surveillance/pws_records.h"
#include "surveillance/weather_link.h"
#include "surveillance/wxr_records.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"
#include "systems/nav_radios.h"
#include "systems/pfd_nd_annunciations.h"
#include "systems/nd_nearby.h"
#include "systems/radio_panels.h"

namespace nd_test {

using drawing::DrawRecord;
using drawing::has_text;
using drawing::text_record;
namespace gfx = plat::gfx;

constexpr double kPi = 3.14159265358979323846;
const LatLon kHere{47.45, -122.30};

// The point at radius r and angle a (clockwise from up) about (cx, cy).
inline gfx::PointF polar(double cx, double cy, double r, double a) {
    // Canvas y grows downward, hence the minus: radius 361 about (175, 445) gives (175, 84) at 0
    // degrees and (536, 445) at 90.
    return {float(cx + r * std::sin(a * kPi / 180)), float(cy - r * std::cos(a * kPi / 180))};
}

// Tolerance applies to each axis separately, so with tol 1 a point 0.9 off in both still passes. A
// NaN coordinate fails, since its comparison is false. The result serves both as a condition and
// as an assertion that prints the two points.
inline testing::AssertionResult near_point(gfx::PointF p, gfx::PointF q, double tol = 0.3) {
    if (std::fabs(p.x - q.x) <= tol && std::fabs(p.y - q.y) <= tol) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << p.x << ", " << p.y << ") is not (" << q.x << ", " << q.y << ")";
}

// Puts back, at its end, every record it was given (trivially copyable ones, byte for byte).
class Restore {
public:
    // Call this before the record is changed, as the bytes are copied at once. Only a reference to
    // the record is held, so it must outlive this object, as globals do.
    template <typename T>
    void keep(T& v) {
        // Writing raw bytes back over a type that owns memory would corrupt that ownership, so
        // such a record is refused at compile time.
        static_assert(std::is_trivially_copyable_v<T>);
        // The bytes are shared because std::function needs a copyable callable; copies of the undo
        // step then use one buffer.
        auto copy = std::make_shared<std::vector<unsigned char>>(sizeof v);
        std::memcpy(copy->data(), &v, sizeof v);
        undo_.push_back([&v, copy] { std::memcpy(static_cast<void*>(&v), copy->data(), sizeof v); });
    }
    template <typename... T>
    void keep_all(T&... v) {
        (keep(v), ...);
    }
    ~Restore() {
        // Newest first, so that a record kept twice ends at its oldest value: kept at 5, changed
        // to 7 and kept again, it is set to 7 and then to 5.
        for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) (*it)();
    }

private:
    std::vector<std::function<void()>> undo_;
};

// Every record the ND tests write.
inline void keep_nd_inputs(Restore& r) {
    // Arrays are passed by reference, so each is saved whole, both sides included. A test that
    // writes a further global needs it added here, or the value leaks into the tests that follow.
    r.keep_all(g_irs_state, g_irs_test_state, g_irs_display_test, g_irs_att_heading, g_position, g_heading_is_magnetic,
               g_map_heading, g_nd_mode, EFIS_1_ND_Range, EFIS_1_full_compass_rose, EFIS_1_VSD, EFIS_1_TFC,
               EFIS_1_ND_ARPT, EFIS_1_ND_WPT, EFIS_1_ND_STA, g_efis_terr, g_efis_wxr, g_efis_vor_adf_l,
               g_efis_vor_adf_r, g_options, g_drift_angle, g_mcp_heading, g_adiru, g_token_vars, g_wind_shown);
    r.keep_all(g_gpws_alert_code, g_gpws_test_long_timer, g_gpws_test_cursor, g_gpws_obstacle_alert, g_pws_state,
               g_pws_position, g_pws_range, g_wxr_active, g_wxr_available, g_tcas_test_timer, g_tcas_failed,
               g_ipc_traffic_enabled, g_tcas_mode, Transponder_Reply_Selector_Status, g_fmc_failed, g_active_route,
               VHF_NAV_Switch_Status, g_nd_range_timer, g_gpws_inhibit, g_fmc_msg.rnp_alert, g_nd_mode_mismatch,
               g_graphics_started, g_terrain_fail, g_terrain_highest, g_terrain_lowest, g_gear_lever,
               g_short_runway_alert_2, g_on_taxiway_alert, FMC_Switch_Status, g_gls_channel, g_display_units);
    // For the two navaid lists only the counts are saved, which is enough for a setup that empties
    // them by count and leaves the entries untouched.
    r.keep_all(g_vor_status, g_vor_test_timer, g_adf_status, g_adf_status_flag, g_adf_test_timer, g_mmr_test_timer,
               g_nav_loc_inhibit, g_nav_gs_inhibit, g_loc_source, g_gs_source, g_loc_flag, g_gs_flag,
               g_approach_receiver, g_dme_test_display, g_dme_inop, ADF_1_Mode_Switch_Status,
               ADF_2_Mode_Switch_Status, g_adf_signal, g_adf_radial, g_adf_ident, g_nd_far_navaids.count,
               g_nd_near_navaids.count, g_route_heads, g_map_in_pfd);
}

// The unit's work surface on the canvas, terrain layer and picture buffers of the frame's size, graphics up.
inline void make_terrain_surfaces(gfx::Dc work) {
    // The work surface is borrowed from the caller, while the scratch, layer and picture surfaces
    // are created here. Pair each call with release_terrain_surfaces, because keep_nd_inputs does
    // not save these surface tables.
    g_graphics_started = 1;
    g_du_mem_dc[0] = DuSurface{work, nullptr, nullptr};
    g_du_terrain_scratch_dc[0] = DuSurface{gfx::create_surface_dc(700, 525), nullptr, nullptr};
    for (int b = 0; b < 2; ++b) {
        g_terrain_layer_dc[0][b] = DuSurface{gfx::create_surface_dc(700, 525), nullptr, nullptr};
        g_terrain_picture_dc[0][b] = DuSurface{gfx::create_surface_dc(700, 525), nullptr, nullptr};
    }
    g_du_terrain_layers_made[0] = 1;
}
inline void release_terrain_surfaces() {
    // Call this from TearDown before the base class's, while the canvas behind the work surface
    // still exists.
    g_du_mem_dc[0] = DuSurface{};   // the canvas owns it
    du_release_terrain_layers(0);
}

// Each test gets a fresh object: SetUp saves the records and then writes a quiet in-flight state,
// the test changes a few of them, and the saved values return when restore_ is destroyed, after
// TearDown has finished.
class Nd : public drawing::Canvas {
protected:
    Restore restore_;
    void SetUp() override {
        drawing::Canvas::SetUp();
        // Must come before the first assignment below, or the fixture's own values would be saved
        // and put back in place of the originals.
        keep_nd_inputs(restore_);
        g_irs_state[0] = g_irs_state[1] = IrsState::kNavigating;
        g_irs_test_state[0] = g_irs_test_state[1] = IrsTestState::kIdle;
        g_irs_display_test[0] = g_irs_display_test[1] = 0;
        g_irs_att_heading = -1.0;
        g_position = kHere;
        g_map_in_pfd[0] = g_map_in_pfd[1] = 0;
        g_heading_is_magnetic = 0;
        g_map_heading[0] = 357.0;
        g_nd_mode[0] = NdMode::kMap;
        // Index 4 is 10 NM on the expanded MAP; the centred rose and PLAN read the half table,
        // where it is 5 NM.
        EFIS_1_ND_Range = 4;
        EFIS_1_full_compass_rose = EFIS_1_VSD = EFIS_1_TFC = 0;
        EFIS_1_ND_ARPT = EFIS_1_ND_WPT = EFIS_1_ND_STA = 0;
        g_efis_terr[0] = g_efis_wxr[0] = 0;
        g_efis_vor_adf_l[0] = g_efis_vor_adf_r[0] = 1;   // OFF
        g_options.HeadingUp = 0;
        g_options.RangeArcs = 0;
        g_drift_angle = 0;
        g_mcp_heading = 357;
        // Only the air data flag is raised; tests that colour terrain peaks against the altitude
        // set altitude_valid and the altitude themselves.
        g_adiru[0].air_data_valid = 1;
        drawing::set_token(kTokGroundSpeed, 250);
        drawing::set_token(kTokOutsideAirTemp, 15);
        drawing::set_token(kTokMach, 0.4);
        g_wind_shown = 0;
        g_gpws_alert_code = -1;
        g_gpws_test_long_timer = -1;
        g_pws_state = 0;
        // Latitude ends at 90 and longitude at 180, so -200 can match no real place.
        g_pws_position = LatLon{-200, -200};
        g_wxr_active = 0;
        // A negative timer means no test is running; a test that sets 100 gets the TCAS TEST text.
        g_tcas_test_timer = -1;
        g_tcas_failed = 0;
        g_ipc_traffic_enabled = 1;
        // Together with the transponder replying and the IRS navigating, this keeps the TCAS OFF
        // and FAIL texts away, so they appear only when a test causes them.
        g_tcas_mode = TcasMode::kTaRa;
        Transponder_Reply_Selector_Status = 1;
        g_fmc_failed[0] = g_fmc_failed[1] = 0;
        g_active_route = 0;
        VHF_NAV_Switch_Status = 1;
        g_nd_range_timer[0] = -19;
        // From this position the switch's first toggle only opens the guard and the second
        // inhibits terrain, an order the cockpit control test relies on.
        g_gpws_inhibit[kInhibitTerr].lever = 2;
        g_gear_lever = 0;   // in the air, gear up
        g_fmc_msg.rnp_alert = 0;
        g_nd_mode_mismatch[0] = 0;
        for (int n = 0; n < 2; ++n) {
            g_vor_status[n] = 3;
            g_vor_test_timer[n] = -1;
            g_adf_status[n] = 0;
            g_adf_status_flag[n] = 0;
            g_adf_test_timer[n] = g_mmr_test_timer[n] = -1;
            g_nav_loc_inhibit[n] = g_nav_gs_inhibit[n] = 0;
            g_loc_source[n] = g_gs_source[n] = 0;
            g_loc_flag[n] = g_gs_flag[n] = 0;
            g_approach_receiver[n] = 0;
            g_dme_test_display[n] = 0;
            g_dme_inop[n] = 0;
        }
        ADF_1_Mode_Switch_Status = ADF_2_Mode_Switch_Status = 0;
        g_adf_signal = 0;
        g_adf_radial = -10000.0;
        // Zeroing the radio tokens leaves no station, course or needle from an earlier test, so a
        // picture shows only what its own test tunes.
        for (int32_t t : {kTokNav1Frequency, kTokNav2Frequency, kTokNav1Signal, kTokNav2Signal, kTokVor1Bearing,
                          kTokVor2Bearing, kTokNav1Course, kTokNav2Course, kTokNav1Needle, kTokNav2Needle,
                          kTokNav1Flags, kTokNav2Flags, kTokNav1Code, kTokNav2Code, kTokNav1GsNeedle,
                          kTokNav2GsNeedle, kTokNav1GsFlag, kTokNav2GsFlag, kTokDme1Distance, kTokDme2Distance,
                          kTokAdf1Signal, kTokAdf1Bearing})
            drawing::set_token(t, 0);
        set_ident(kTokNav1Ident, "");
        set_ident(kTokNav2Ident, "");
        g_nd_far_navaids.count = g_nd_near_navaids.count = 0;
    }
    static void set_ident(int32_t token, const char* text) {
        // An unknown token is passed over without failing, so a wrong id shows up only as an ident
        // absent from the drawing.
        if (TokenVar* t = token_record(token)) t->value.s = text;
    }
    std::vector<DrawRecord> nd(int32_t format = 4, int32_t unit = 0, int32_t half = 0) {
        // Discards whatever was recorded earlier, so the returned records come from this one draw.
        take();
        draw_nd(g, unit, 0, 0, 0, half, format);
        return take();
    }
    static bool has_text_at(const std::vector<DrawRecord>& rs, const std::string& s, float x, float y) {
        // The text must match exactly and its first point must lie within 0.3 pixel on each axis;
        // one match is enough, so a duplicate elsewhere goes unnoticed.
        for (const DrawRecord& r : rs)
            if (r.op == "text" && r.text == s && near_point(r.points[0], {x, y}, 0.3)) return true;
        return false;
    }
};

}  // namespace nd_test
