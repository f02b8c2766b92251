/*
 * Exercises the VNAV keys for climb, cruise, descent and the descent forecasts, largely from one
 * table of entries. Each entry fills the scratchpad, composes the page, writes over the rows that
 * the keys read, taps a key and steps the FMC. A speed entry that is accepted opens the
 * modification group of its page, 2 for climb, 3 for cruise and 4 for descent, and puts its values
 * in index 1 while index 0 waits for EXEC. The later tests cover execution, erasing, temperatures
 * and the climb constraints of the route.
 */
#include <cstring>
#include <string>

#include "autoflight/autoflight.h"
#include "cdu/keys/pages/vnav_actions.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/route/route_checks.h"
#include "fmc/route/route_winds.h"
#include "navdb/procedures.h"
#include "perf/atmosphere.h"
#include "perf_entry_rig.h"

namespace {

// The VNAV keys in flight (climb phase), with complete performance data, no modification and ECON in every
// phase (its speeds the FMC's own). The rows the keys test are written as each page shows them; the forecast lines follow the list.
class VnavKeys : public PerfEntryRig {
protected:
    void SetUp() override {
        PerfEntryRig::SetUp();
        // The FMC's flags and the simulator token must agree on flight, or the step could see the
        // aircraft on the ground.
        g_on_ground[0] = g_on_ground[1] = 0;
        set_token(kTokOnGround, 0.0);
        g_flight_phase = FlightPhase::Climb;
        g_gross_weight = 60000.0;
        g_gross_weight_kg = 60000.0;
        g_fuel_reserves = 2000.0;
        g_cost_index = 50;
        g_cruise_alt = 35000;
        g_isa_dev = -1000.0;
        g_spd_intv = 0;
        g_n1_limit[0] = 98.0;
        g_transition_level = 18000;
        reset_vnav();
    }
    // Brings the VNAV state back to ECON without modifications. The table calls it between cases,
    // because they all run within one test and share the globals.
    static void reset_vnav() {
        // All groups are marked open first, so that each end call has an open group to close
        // whatever the previous case left.
        g_mod_group2_pending = g_mod_group3_pending = g_mod_group4_pending = 1;
        mod_end_group2(0);
        mod_end_group3(0);
        mod_end_group4(0);
        g_clb_speed_mode[0] = g_crz_speed_mode[0] = g_des_speed_mode[0] = SpeedMode::Econ;
        g_crz_step_state[0] = CruiseStep::Level;
        g_clb_restr_speed[0] = g_clb_restr_alt[0] = -1;
        g_cruise_alt = 35000;
        // -1000 stands for an altitude that is not set; absent speeds and winds use -1.
        g_max_alt = -1000;
        g_descent_isa_dev = -1000.0;
        g_des_now_pending[0] = 0;
        g_step_altitude[0] = -1000;
        g_crz_wind_entries[0][0] = g_crz_wind_entries[0][1] = -1;
        g_descend_now_request = 0;
        // An empty forecast line has no altitude, no wind direction or speed, and none of its
        // three modified flags set.
        for (DesForecast& f : g_des_forecasts) f = {-1000, -1, -1, 0, 0, 0};
        g_cdu_exec_lit[0] = 0;
        clear_messages();
    }

    // Builds a row of fixed width: spaces, then the left text from the first column and the right
    // text flush with the last, so RTA> takes the last four columns. Nothing is terminated, and
    // both texts must fit within kCduColumns.
    static void put(int32_t row, const char* left, const char* right = "") {
        char* r = g_cdu_text[0][row];
        std::memset(r, ' ', kCduColumns);
        std::memcpy(r, left, std::strlen(left));
        size_t n = std::strlen(right);
        std::memcpy(r + kCduColumns - n, right, n);
    }
    // The forecast page shows the modified list while group 4 is open and the active list
    // otherwise, so the rows drawn must come from the same one.
    static const DesForecast* forecasts() { return g_mod_group4_pending ? g_des_forecasts_mod : g_des_forecasts; }
    // The rows of the sub-page that its keys read.
    static void draw(int32_t subpage) {
        const char* erase = nullptr;
        switch (subpage) {
        case kVnavClb:
            // 6R erases while the climb group is open and otherwise leads to the RTA page, so the
            // prompt follows the pending flag.
            erase = g_mod_group2_pending ? "ERASE>" : "RTA>";
            put(6, "---/-----");
            put(8, "<ECON");
            put(10, "<MAX RATE", "ENG OUT>");
            put(12, "<MAX ANGLE", erase);
            break;
        case kVnavCrz:
        case kVnavCrzClb:
            put(1, " CRZ ALT", "STEP");
            put(5, " SPD REST", "ACTUAL WIND");
            put(6, "---/-----");
            put(10, "<ECON", "ENG OUT>");
            put(12, "<LRC", g_mod_group3_pending ? "ERASE>" : "RTA>");
            break;
        case kVnavDes:
            put(5, " SPD REST");
            put(6, "---/-----");
            // This prompt has three states: ERASE while the descent is being modified, otherwise
            // DES NOW in cruise and RTA in the other phases.
            put(12, "<FORECAST", g_mod_group4_pending ? "ERASE>" : g_flight_phase == FlightPhase::Cruise ? "DES NOW>" : "RTA>");
            break;
        case kVnavDesForecasts: {
            int32_t row = 6;
            // The list is kept with the lowest altitude in slot 0 and shown with the highest on
            // top, hence the walk from slot 2 down. Empty slots take no row: a single forecast in
            // slot 0 is drawn on row 6, beside 3L.
            for (int32_t s = 2; s >= 0; --s) {
                if (forecasts()[s].alt < 0) continue;
                char text[16];
                format_altitude_fl(forecasts()[s].alt, text, sizeof text, 1);
                put(row, text, "KT");
                row += 2;
            }
            // Rows left over down to row 10 get dashes, which is how the keys recognise a line
            // without a forecast.
            for (; row <= 10; row += 2) put(row, "-----", "--- /---KT");
            put(12, "<REQUEST", g_mod_group4_pending ? "ERASE>" : "DES>");
            break;
        }
        default: break;
        }
    }
    // The order matters: composing rewrites the page, so the rows are drawn after it and before
    // the tap. The key is an offset from 1L, which makes 6 the first key on the right side.
    static void vnav(int32_t subpage, const char* text, int32_t key) {
        g_cdu_page_group[0] = kCduGroupVnav;
        g_cdu_subpage[0][kCduGroupVnav] = subpage;
        std::snprintf(g_scratchpad[0], kScratchpadSize, "%s", text);
        compose(0);
        draw(subpage);
        tap(0, kRigLsk1L + key);
        step();
    }
};

// One key press with its expected outcome. A case without setup continues from the state of the
// case before it, so such cases cannot be moved or run alone.
struct EntryCase {
    const char* what;
    void (*setup)();   // null: the state the case before left
    int32_t subpage;
    const char* entry;
    int32_t key;       // 0..11: 1L..6L, 1R..6R
    const char* message;   // "" accepted (scratchpad emptied)
    // Called only for accepted entries; refused ones leave it null.
    bool (*check)();
};

// Changes nothing, but being non-null it makes the loop reset the VNAV state first.
void fresh() {}
void max_rate() { g_clb_speed_mode[0] = SpeedMode::ClimbMaxRate; }
void engine_out() { g_clb_speed_mode[0] = SpeedMode::EngineOut; }
// The limit appears as FL374 in the message; 37400 is still accepted and 37500 is not.
void max_fl374() { g_max_alt = 37420; }
void cruise_phase() { g_flight_phase = FlightPhase::Cruise; }

// Offsets from 1L as the table uses them; the right side begins at 6.
constexpr int32_t L1 = 0, L2 = 1, L3 = 2, L4 = 3, R1 = 6, R2 = 7, R3 = 8, R6 = 11;

// Climb pairs are written CAS/Mach and descent pairs Mach/CAS. Half a pair takes the missing value
// from the ECON speeds, except in MAX RATE, where it selects that CAS or Mach alone. The cases
// also pin the limits: .809 passes and .81 does not in climb, and 100 and 340 pass in cruise while
// 99 and 341 do not.
const EntryCase kEntries[] = {
    {"CLB pair", fresh, kVnavClb, "250/.78", L2, "",
     [] { return g_clb_speed_mode[1] == SpeedMode::ClimbCasMach && g_clb_sel_speed[1] == 250 && g_clb_sel_mach[1] == 0.78 && g_cdu_exec_lit[0]; }},
    {"CLB CAS with the ECON Mach", fresh, kVnavClb, "250/", L2, "",
     [] { return g_clb_speed_mode[1] == SpeedMode::ClimbCasMach && g_clb_sel_speed[1] == 250 && g_clb_sel_mach[1] == g_econ_climb[1]; }},
    {"CLB Mach with the ECON CAS", fresh, kVnavClb, "/.78", L2, "",
     [] {
         // The selected CAS is a whole number, so the ECON speed is rounded to the nearest knot by
         // adding 0.5 before the cast.
         return g_clb_speed_mode[1] == SpeedMode::ClimbCasMach && g_clb_sel_speed[1] == static_cast<int32_t>(g_econ_speed[1] + 0.5) &&
                g_clb_sel_mach[1] == 0.78;
     }},
    {"MAX RATE CAS", max_rate, kVnavClb, "250/", L2, "", [] { return g_clb_speed_mode[1] == SpeedMode::SelectedCas && g_clb_sel_speed[1] == 250; }},
    {"MAX RATE Mach", max_rate, kVnavClb, "/.78", L2, "", [] { return g_clb_speed_mode[1] == SpeedMode::SelectedMach && g_clb_sel_mach[1] == 0.78; }},
    {"CLB 105", fresh, kVnavClb, "105", L2, "INVALID ENTRY", nullptr},
    {"CLB 340", fresh, kVnavClb, "340", L2, "INVALID ENTRY", nullptr},
    {"CLB .81", fresh, kVnavClb, ".81", L2, "INVALID ENTRY", nullptr},
    {"CLB .809", fresh, kVnavClb, ".809", L2, "", [] { return g_clb_speed_mode[1] == SpeedMode::SelectedMach && g_clb_sel_mach[1] == 0.809; }},
    {"engine-out pair", engine_out, kVnavClb, "250/.78", L2, "INVALID ENTRY", nullptr},
    {"engine-out CAS", engine_out, kVnavClb, "250", L2, "", [] { return g_clb_speed_mode[1] == SpeedMode::EngineOutCas && g_clb_eo_speed[1] == 250; }},
    {"CRZ .5", fresh, kVnavCrz, ".5", L2, "INVALID ENTRY", nullptr},
    {"CRZ .83", fresh, kVnavCrz, ".83", L2, "INVALID ENTRY", nullptr},
    {"CRZ 99", fresh, kVnavCrz, "99", L2, "INVALID ENTRY", nullptr},
    {"CRZ 341", fresh, kVnavCrz, "341", L2, "INVALID ENTRY", nullptr},
    {"CRZ 100", fresh, kVnavCrz, "100", L2, "", [] { return g_crz_speed_mode[1] == SpeedMode::SelectedCas && g_crz_sel_speed[1] == 100; }},
    {"CRZ 340", fresh, kVnavCrz, "340", L2, "", [] { return g_crz_speed_mode[1] == SpeedMode::SelectedCas && g_crz_sel_speed[1] == 340; }},
    {"CRZ Mach", fresh, kVnavCrz, ".78", L2, "", [] { return g_crz_speed_mode[1] == SpeedMode::SelectedMach && g_crz_sel_mach[1] == 0.78; }},
    {"DES pair", fresh, kVnavDes, ".78/280", L2, "",
     [] { return g_des_speed_mode[1] == SpeedMode::DescentCasMach && g_des_sel_mach[1] == 0.78 && g_des_sel_speed[1] == 280; }},
    {"DES CAS with the ECON Mach", fresh, kVnavDes, "/280", L2, "",
     [] { return g_des_speed_mode[1] == SpeedMode::DescentCasMach && g_des_sel_mach[1] == g_econ_descent[1] && g_des_sel_speed[1] == 280; }},
    {"DES CAS", fresh, kVnavDes, "280", L2, "", [] { return g_des_speed_mode[1] == SpeedMode::SelectedCas && g_des_sel_speed[1] == 280; }},
    {"CRZ ALT feet", fresh, kVnavCrz, "35000", L1, "", [] { return g_cruise_alt_mod == 35000 && g_phase_to_cruise; }},
    {"CRZ ALT level", fresh, kVnavClb, "FL350", L1, "", [] { return g_cruise_alt_mod == 35000 && g_mod_group2_pending; }},
    {"CRZ ALT hundreds", fresh, kVnavCrz, "350", L1, "", [] { return g_cruise_alt_mod == 35000 && g_mod_group3_pending; }},
    {"CRZ ALT two digits", fresh, kVnavCrz, "35", L1, "", [] { return g_cruise_alt_mod == 3500; }},
    {"CRZ ALT above MAX", max_fl374, kVnavCrz, "37500", L1, "MAX ALT FL374", nullptr},
    {"CRZ ALT at MAX", max_fl374, kVnavCrz, "37400", L1, "", [] { return g_cruise_alt_mod == 37400; }},
    {"CRZ ALT DELETE with complete data", fresh, kVnavCrz, "DELETE", L1, "INVALID DELETE", nullptr},
    {"STEP", fresh, kVnavCrz, "FL390", R1, "", [] { return g_step_altitude[1] == 39000 && g_step_altitude[0] == -1000; }},
    {"STEP at the cruise altitude", fresh, kVnavCrz, "350", R1, "INVALID ENTRY", nullptr},
    {"cruise wind", fresh, kVnavCrz, "270/45", R3, "",
     [] { return g_crz_wind_entries[1][0] == 270 && g_crz_wind_entries[1][1] == 45; }},
    {"cruise wind of two digits", fresh, kVnavCrz, "27/45", R3, "INVALID ENTRY", nullptr},
    {"restriction", fresh, kVnavClb, "240/10000", L3, "",
     [] { return g_clb_restr_speed[1] == 240 && g_clb_restr_alt[1] == 10000; }},
    {"restriction altitude alone", nullptr, kVnavClb, "/FL120", L3, "",
     [] { return g_clb_restr_speed[1] == 240 && g_clb_restr_alt[1] == 12000; }},
    {"restriction speed alone", fresh, kVnavClb, "240", L3, "INVALID ENTRY", nullptr},
    {"restriction speed of four digits", fresh, kVnavClb, "2405/10000", L3, "INVALID ENTRY", nullptr},
    {"restriction speed with letters", fresh, kVnavClb, "240XYZ/10000", L3, "INVALID ENTRY", nullptr},
    {"restriction altitude above 45000", fresh, kVnavClb, "240/46000", L3, "INVALID ENTRY", nullptr},
    {"descent restriction altitude alone", fresh, kVnavDes, "/FL120", L3, "",
     [] { return g_speed_restriction[1] == g_speed_restriction[0] && g_speed_restriction_alt[1] == 12000; }},
    {"forecast 10000", fresh, kVnavDesForecasts, "10000", L3, "",
     [] {
         // Only the altitude was typed, so only its flag may be set.
         const DesForecast& f = g_des_forecasts_mod[0];
         return f.alt == 10000 && f.altitude_modified && !f.wind_dir_modified && !f.wind_speed_modified;
     }},
    {"forecast FL240 on line 2", nullptr, kVnavDesForecasts, "FL240", L4, "",
     [] { return g_des_forecasts_mod[0].alt == 10000 && g_des_forecasts_mod[1].alt == 24000; }},
    {"forecast 5000 goes first", nullptr, kVnavDesForecasts, "050", L3, "",
     [] { return g_des_forecasts_mod[0].alt == 5000 && g_des_forecasts_mod[2].alt == 24000; }},
    {"DELETE on a dashed line", [] { g_des_forecasts[0].alt = 10000; }, kVnavDesForecasts, "DELETE", L4,
     "INVALID DELETE", nullptr},
    {"forecast wind speed alone before a wind", [] { g_des_forecasts[0].alt = 24000; }, kVnavDesForecasts, "/40", R3,
     "INVALID ENTRY", nullptr},
    {"forecast wind", nullptr, kVnavDesForecasts, "270/35", R3, "",
     [] {
         // The altitude came from the active list and was not typed, so its flag stays clear while
         // both wind flags are set.
         const DesForecast& f = g_des_forecasts_mod[0];
         return f.wind_dir == 270 && f.wind_speed == 35 && f.wind_dir_modified && f.wind_speed_modified &&
                !f.altitude_modified;
     }},
    {"forecast wind speed alone", nullptr, kVnavDesForecasts, "/40", R3, "",
     [] { return g_des_forecasts_mod[0].wind_dir == 270 && g_des_forecasts_mod[0].wind_speed == 40; }},
    {"forecast wind with a malformed direction", nullptr, kVnavDesForecasts, "27X/45", R3, "INVALID ENTRY", nullptr},
    {"forecast wind with a malformed speed", nullptr, kVnavDesForecasts, "270/4X", R3, "INVALID ENTRY", nullptr},
    {"ISA DEV in F", fresh, kVnavDesForecasts, "27F", R2, "", [] { return g_descent_isa_dev_mod == 15.0; }},
    {"ISA DEV -45", fresh, kVnavDesForecasts, "-45", R2, "INVALID ENTRY", nullptr},
    {"TRANS LVL", fresh, kVnavDesForecasts, "FL180", L1, "", [] { return g_transition_level == 18000 && !g_mod_group4_pending; }},
    {"TRANS LVL 450", fresh, kVnavDesForecasts, "450", L1, "INVALID ENTRY", nullptr},
    {"DES NOW", cruise_phase, kVnavDes, "", R6, "", [] { return g_des_now_pending[1] == 1 && g_cdu_exec_lit[0]; }},
};

TEST_F(VnavKeys, Entries) {
    for (const EntryCase& c : kEntries) {
        SCOPED_TRACE(c.what);
        // The reset comes before the setup because a setup overrides some of the values it writes.
        // The phase is restored separately, since reset_vnav does not touch it and cruise_phase
        // changes it.
        if (c.setup) {
            reset_vnav();
            g_flight_phase = FlightPhase::Climb;
            c.setup();
        }
        clear_messages();
        vnav(c.subpage, c.entry, c.key);
        const bool accepted = c.message[0] == '\0';
        // MAX ALT messages go to list 2 and INVALID ones to list 1; rfind from position 0 only
        // matches at the start of the text. For an accepted entry list 1 must be empty.
        EXPECT_EQ(message(accepted ? 1 : std::string(c.message).rfind("MAX", 0) == 0 ? 2 : 1), c.message);
        EXPECT_EQ(pad(), accepted ? "" : c.entry);
        if (accepted) {
            EXPECT_TRUE(c.check());
        } else if (c.setup) {
            EXPECT_FALSE(g_mod_group2_pending || g_mod_group3_pending || g_mod_group4_pending)
                << "a refused entry begins no modification";
        }
    }
}

// DES NOW only opens the descent group; EXEC then changes the phase, closes the group and keeps
// the descent page on display.
TEST_F(VnavKeys, DesNowExecutesIntoTheDescent) {
    g_flight_phase = FlightPhase::Cruise;
    vnav(kVnavDes, "", R6);
    tap(0, kRigExec);
    step();
    EXPECT_EQ(g_flight_phase, FlightPhase::Descent);
    EXPECT_EQ(g_cdu_subpage[0][kCduGroupVnav], kVnavDes);
    EXPECT_EQ(g_mod_group4_pending, 0);
}

// The ISA deviations entered on PERF INIT (cruise) and DES FORECASTS (descent), once executed, warm or cool the
// temperatures the FMC's paths and predictions take for legs of that phase.
TEST_F(VnavKeys, TheEnteredIsaDeviationsReachThePhasesTemperatures) {
    // Standard temperature at 20000 feet, the baseline to which each deviation is added.
    const double isa = isa_temperature_c(20000.0);
    const struct {
        const char* what;
        int32_t group, subpage;
        const char* entry;
        int32_t key;
        // The phase whose temperature is asked for: 3 takes the descent deviation and 2 the cruise
        // one.
        int selector;
        double deviation;
    } cases[] = {
        {"DES FORECASTS", kCduGroupVnav, kVnavDesForecasts, "12", kRigLsk1R + 1, 3, 12.0},
        {"PERF INIT", kCduGroupInitRef, 5, "-7", kRigLsk1R + 2, 2, -7.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Must be standard before the entry. For the second case this also shows that the descent
        // deviation, already executed, does not reach the cruise.
        EXPECT_DOUBLE_EQ(temperature_at_altitude(c.selector, 20000.0), isa);
        enter(c.group, c.subpage, c.entry, c.key);
        tap(0, kRigExec);
        step();
        EXPECT_DOUBLE_EQ(temperature_at_altitude(c.selector, 20000.0), isa + c.deviation);
        EXPECT_DOUBLE_EQ(temperature_at_altitude(1, 20000.0), isa) << "another phase keeps the standard";
    }
}

// The table accepts .78 with an N1 limit of 98; at 20 the same Mach is out of reach. The message
// goes to list 2, and no cruise group opens.
TEST_F(VnavKeys, CruiseMachBeyondTheThrustIsRefused) {
    g_n1_limit[0] = 20.0;
    vnav(kVnavCrz, ".78", L2);
    EXPECT_EQ(message(2), "UNABLE MACH .78");
    EXPECT_EQ(pad(), ".78");
    EXPECT_EQ(g_mod_group3_pending, 0);
}

// Two groups can be open at once. ERASE on the climb page closes group 2 only, and the descent
// entry stays pending.
TEST_F(VnavKeys, ErasePromptEndsOnlyItsGroup) {
    vnav(kVnavClb, "250", L2);
    vnav(kVnavDes, "280", L2);
    ASSERT_TRUE(g_mod_group2_pending && g_mod_group4_pending);
    vnav(kVnavClb, "", R6);
    EXPECT_EQ(g_mod_group2_pending, 0);
    EXPECT_EQ(g_mod_group4_pending, 1);
    EXPECT_EQ(g_clb_speed_mode[0], SpeedMode::Econ);
}

// Three climb legs are built: AAA without a constraint, BBB with altitude and speed, CCC with
// altitude. DELETE on 1R has to pass over AAA, clear both constraints of BBB in the modified copy
// and leave CCC alone.
TEST_F(VnavKeys, DeleteOnClb1RTakesTheFirstClimbConstraintIntoTheModification) {
    double lat = 47.0;
    for (const char* name : {"AAA", "BBB", "CCC"}) {
        FlightPlanLeg* leg = append_leg(kRte1, name);
        // The latitude grows before it is stored, so the legs lie at 47.2, 47.4 and 47.6.
        leg->lat = lat += 0.2;
        leg->lon = -122.0;
        leg->flt_phase = LegPhase::kClimb;
        std::snprintf(leg->key, sizeof leg->key, "%s+1", name);
    }
    // The leg after the head is BBB, and its next is CCC.
    FlightPlanLeg* bbb = g_route_heads[kRte1]->next;
    bbb->alt_kind = AltitudeConstraint::kAtOrAbove;
    bbb->alt2 = 8000;
    bbb->speed_constraint = 1;
    bbb->speed_kt = 250;
    bbb->next->alt_kind = AltitudeConstraint::kAt;
    g_active_route = 1;
    vnav(kVnavClb, "DELETE", R1);
    ASSERT_EQ(g_rte1_mod_pending, 1);
    // The copy has the same order, so the leg after its head corresponds to BBB.
    const FlightPlanLeg* mod = g_route_heads[kRte1Mod]->next;
    EXPECT_EQ(mod->alt_kind, AltitudeConstraint::kNone);
    EXPECT_EQ(mod->alt2, -1000);
    EXPECT_EQ(mod->speed_constraint, 0);
    // The flags mark altitude and speed as changed by this modification, although both values are
    // now empty.
    EXPECT_EQ(mod->mod_alt, 1);
    EXPECT_EQ(mod->mod_speed, 1);
    EXPECT_EQ(mod->next->alt_kind, AltitudeConstraint::kAt) << "only the first";
    EXPECT_EQ(bbb->alt_kind, AltitudeConstraint::kAtOrAbove) << "the active route waits for EXEC";
    EXPECT_EQ(pad(), "");
    // Takes back the active route and the modification mark that this test set in the shared
    // globals.
    g_active_route = 0;
    g_rte1_mod_pending = 0;
}

}  // namespace
