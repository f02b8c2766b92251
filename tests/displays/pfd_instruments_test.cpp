// The PFD's heading scale and flags, approach information, mode annunciations, radio blocks and warnings as
// drawn on the recording backend, the display-data step that prepares them, and the flight information panel.
#include <cmath>
#include "autoflight/mcp_records.h"
#include <string>

#include "autoflight/autoflight.h"
#include "cdu/pages/page_entries.h"
#include "controls/radios/adf_panel.h"
#include "controls/radios/nav_panel.h"
#include "controls/radios/transponder_panel.h"
#include "displays/display_unit.h"
#include "displays/pfd/pfd_display_data.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/dep_arr.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_rnp.h"
#include "hud/hgs_data.h"
#include "sim/aircraft_config.h"
#include "systems/efis_clocks.h"
#include "systems/nav_receivers.h"
#include "pfd_fixture.h"

using namespace pfd_test;

namespace pfd_instruments_test {

namespace {

constexpr double kPi = 3.14159265358979323846;
// kArcY is the centre of the heading scale's circle. With the scale's radius of 118 its top lies
// at y = 470 - 118 = 352.
constexpr double kXc = 230, kYc = 168, kArcY = 470;   // unit 0, wide, left half

// Angles run clockwise from straight up, and the cosine is subtracted because y grows downward:
// polar(118, 0) is (230, 352) and polar(118, 90) is (348, 470).
gfx::PointF polar(double r, double deg) {
    const double a = deg * kPi / 180.0;
    return {float(kXc + r * std::sin(a)), float(kArcY - r * std::cos(a))};
}

// Returns the record itself, so a caller can also check its colour, or null when no such text lies
// within the tolerance.
const DrawRecord* text_near(const std::vector<DrawRecord>& rs, const std::string& s, double x, double y,
                            double tol = 0.05) {
    for (const DrawRecord* r : texts(rs, s))
        if (near(r->points[0].x, x, tol) && near(r->points[0].y, y, tol)) return r;
    return nullptr;
}

// Polygons of n vertices drawn in a colour.
int polygons(const std::vector<DrawRecord>& rs, const std::string& op, uint32_t argb, size_t n) {
    // The vertex count tells shapes of one colour apart: 7 for the selected heading marker, 4 for
    // the rising runway.
    int c = 0;
    for (const DrawRecord& r : rs) c += r.op == op && r.argb == argb && r.points.size() == n;
    return c;
}

class PfdInstruments : public Pfd {
protected:
    void SetUp() override {
        Pfd::SetUp();
        // The token holds the frequency as decimal digits in hex, without the leading 1: 0990
        // reads 109.90, and the 0x1390 used in the VOR test reads 113.90.
        set_token(kTokNav1Frequency, 0x0990);   // 109.90, an ILS frequency
        set_token(kTokNav2Frequency, 0x0990);
        for (int n = 0; n < 2; ++n) {
            g_vor_status[n] = 3;
            g_vor_test_timer[n] = -1;
            g_dme_test_display[n] = 0;
            g_dme_inop[n] = 0;
        }
    }
    uint32_t cyan() const { return colour(3); }
    uint32_t background() const { return colour(0); }
    // An ILS approach on receiver 1: localizer and glide slope received, both needles given.
    void ils(double loc, double gs) {
        // The scale fields choose what kind of deviation is shown and the source fields where it
        // comes from. With 1 in all four, the block reads ILS and the pointers follow the
        // receiver's needles.
        g_loc_scale[0] = g_gs_scale[0] = 1;
        g_loc_source[0] = g_gs_source[0] = 1;
        set_token(kTokNav1Signal, 1);
        // The low bit marks a station with a DME: with 0x80 in its place the distance reads as
        // dashes.
        set_token(kTokNav1Code, 0x81);
        set_token(kTokNav1Flags, 0);
        set_token(kTokNav1GsFlag, 1);
        // The needles have different full scales: 127 for the localizer and 119 for the glide
        // slope both come to 60 drawing units.
        set_token(kTokNav1Needle, loc);
        set_token(kTokNav1GsNeedle, gs);
        set_token(kTokNav1Course, 163);
        set_token(kTokDme1Distance, 7.25);
    }
};

}  // namespace

// ---- Heading scale ---------------------------------------------------------------------------------------

TEST_F(PfdInstruments, HeadingTicksAndLabelsFollowTheHeading) {
    g_pfd_heading[0] = 359.5;
    auto rs = draw();
    // n = 0 gives 350 at -9.5 degrees, not a multiple of 30: no label; the 0 tick sits 0.5 degrees right.
    const gfx::PointF o = polar(118, 0.5), i = polar(109, 0.5);
    // Tick angles are the tick's heading less the aircraft's: 360 - 359.5 = 0.5 to the right and
    // 350 - 359.5 = -9.5 to the left. This checks that the scale carries on across north.
    EXPECT_TRUE(has_line(rs, white(), o.x, o.y, i.x, i.y));
    const gfx::PointF o35 = polar(118, -9.5), i35 = polar(109, -9.5);
    EXPECT_TRUE(has_line(rs, white(), o35.x, o35.y, i35.x, i35.y));
    const gfx::PointF label0 = polar(99, 0.5);   // the label's anchor (0, -1) after the rotation
    EXPECT_TRUE(text_near(rs, "0", label0.x, label0.y, 0.1));
    EXPECT_FALSE(has_text(rs, "35"));
    // Labels stand at multiples of 30 and drop the last zero, so 30 and 330 read 3 and 33, at 30.5
    // and -29.5 degrees.
    EXPECT_TRUE(has_text(rs, "3") && has_text(rs, "33"));

    // The scale turns with the heading: 120 now sits 3 degrees left of the pointer.
    g_pfd_heading[0] = 123;
    rs = draw();
    const gfx::PointF l12 = polar(99, -3);
    EXPECT_TRUE(text_near(rs, "12", l12.x, l12.y, 0.1));
}

TEST_F(PfdInstruments, SelectedHeadingMarkerWithin92Degrees) {
    g_pfd_heading[0] = 100;
    g_lnav_hdg_display_timer = 10;
    // With heading 100, 191 and 9 are 91 degrees away and keep the marker; 193 and 7 are 93
    // degrees away and lose it. The two sides are tried separately to catch a mistake in the sign
    // of the difference.
    const struct {
        int32_t selected;
        bool marker;
    } cases[] = {{191, true}, {193, false}, {9, true}, {7, false}, {100, true}};
    for (const auto& c : cases) {
        g_mcp_heading = c.selected;
        auto rs = draw();
        EXPECT_EQ(polygons(rs, "polygon", magenta(), 7), c.marker ? 1 : 0) << c.selected;
        // The dashed line is not held to 92 degrees. For 193 it ends at polar(118, 93), slightly
        // below the centre of the circle, while the marker is gone.
        const gfx::PointF end = polar(118, c.selected - 100);
        bool dashed = false;
        for (const DrawRecord& r : rs)
            if (r.op == "line" && r.argb == magenta() && !r.dash.empty() && near(r.points.back().x, end.x, 0.1) &&
                near(r.points.back().y, end.y, 0.1))
                dashed = true;
        EXPECT_TRUE(dashed) << "the dashed line still points to " << c.selected;
        EXPECT_TRUE(text_at(rs, "SEL HDG", kXc - 7, 518));
    }
    g_mcp_heading = 7;
    EXPECT_TRUE(text_at(draw(), "007", kXc - 5, 519));
    // At 0 the dashed line is gone, although the selected heading of 7 is still set.
    g_lnav_hdg_display_timer = 0;
    auto rs = draw();
    for (const DrawRecord& r : rs) EXPECT_FALSE(r.op == "line" && !r.dash.empty() && r.argb == magenta());
}

TEST_F(PfdInstruments, McpUnpoweredAndInvalidHeading) {
    g_mcp_powered = 0;
    auto rs = draw();
    // Without MCP power the selected heading's place is still painted with the background, while
    // its text and marker are left out. MAG stays, as it does not depend on the MCP.
    EXPECT_EQ(count_at(rs, "fill_rectangle", background(), kXc - 45, 505), 1);
    EXPECT_FALSE(has_text(rs, "SEL HDG"));
    EXPECT_EQ(polygons(rs, "polygon", magenta(), 7), 0);
    EXPECT_TRUE(text_at(rs, "MAG", kXc + 26, 518));

    g_mcp_powered = 1;
    // -1 is what update_pfd_display_data() writes when a side has no usable heading. NaN and
    // infinity must give the same flag, without any position being worked out from them.
    for (double h : {-1.0, double(NAN), double(INFINITY)}) {
        g_pfd_heading[0] = h;
        rs = draw();
        EXPECT_TRUE(text_at(rs, "HDG", kXc, 357)) << h;
        EXPECT_EQ(count_at(rs, "rectangle", amber(), kXc - 15, 347), 1) << h;
        EXPECT_FALSE(has_text(rs, "MAG") || has_text(rs, "TRU") || has_text(rs, "SEL HDG")) << h;
        // This rectangle is the scale's own background, so its absence shows that the whole scale
        // gave way to the flag.
        EXPECT_EQ(count_at(rs, "fill_rectangle", colour(4), kXc - 118, 352), 0) << h;
    }
    // The map on the PFD replaces the scale, flag included.
    g_map_in_pfd[0] = 1;
    // The heading is still infinite from the loop's last pass, so without the map the flag would
    // be drawn here.
    EXPECT_FALSE(has_text(draw(), "HDG"));
}

TEST_F(PfdInstruments, TrueReferenceAndItsBox) {
    g_heading_is_magnetic = 0;
    g_tru_box_timer = 5;
    auto rs = draw();
    EXPECT_TRUE(text_at(rs, "TRU", kXc + 26, 518));
    EXPECT_EQ(count_at(rs, "rectangle", white(), kXc + 25, 506), 1);
    g_tru_box_timer = 0;
    EXPECT_EQ(count_at(draw(), "rectangle", white(), kXc + 25, 506), 0);
}

// ---- Flags -----------------------------------------------------------------------------------------------

TEST_F(PfdInstruments, DisplaySourceFlag) {
    // A selector at 0 or 2 names that source even with both units ready. At 1 the text names the
    // unit that is not ready, and source 1 when neither is.
    const struct {
        uint8_t selector, ready1, ready2;
        const char* text;
    } cases[] = {{0, 1, 1, "DSPLY SOURCE 1"}, {2, 1, 1, "DSPLY SOURCE 2"}, {1, 0, 1, "DSPLY SOURCE 1"},
                 {1, 1, 0, "DSPLY SOURCE 2"}, {1, 0, 0, "DSPLY SOURCE 1"}, {1, 1, 1, nullptr}};
    for (const auto& c : cases) {
        Source_Switch_Status = c.selector;
        g_deu_ready[0] = c.ready1;
        g_deu_ready[1] = c.ready2;
        auto rs = draw();
        if (c.text)
            EXPECT_TRUE(text_at(rs, c.text, 108, 330)) << int(c.selector) << int(c.ready1) << int(c.ready2);
        else
            EXPECT_FALSE(has_text(rs, "DSPLY SOURCE 1") || has_text(rs, "DSPLY SOURCE 2"));
    }
}

TEST_F(PfdInstruments, ComparisonAndSwitchFlags) {
    g_aoa_disagree = g_ias_disagree = g_alt_disagree = 1;
    g_efis_panel_ok[0] = 0;
    IRS_Switch_Status = 0;
    auto rs = draw();
    EXPECT_TRUE(text_at(rs, "AOA", 337, 300) && text_at(rs, "DISAGREE", 337, 310));
    EXPECT_TRUE(text_at(rs, "IAS", 87, 280) && text_at(rs, "DISAGREE", 87, 290));
    EXPECT_TRUE(text_at(rs, "ALT", 346, 280) && text_at(rs, "DISAGREE", 346, 290));
    EXPECT_TRUE(text_at(rs, "DISPLAYS", 368, 300) && text_at(rs, "CONTROL PANEL", 368, 310));
    EXPECT_TRUE(text_at(rs, "INSTR", 332, 320) && text_at(rs, "SWITCH", 332, 330));
    IRS_Switch_Status = 1;
    g_efis_panel_ok[0] = 1;
    // The comparison flags are still set here; the two that were put right must go without the
    // others having to clear.
    rs = draw();
    EXPECT_FALSE(has_text(rs, "INSTR") || has_text(rs, "DISPLAYS"));
}

TEST_F(PfdInstruments, PitchComparatorFlashesFiveTicksOnFiveOff) {
    g_hgs.pitch_disagree = 1;
    g_options.AttitudeComparatorFlashing = 1;
    g_att_compare_timer[0] = 40;
    std::string seen;
    for (int tick = 0; tick < 10; ++tick) {
        set_token(kTokTick18, tick);
        seen += has_text(draw(), "PITCH") ? '1' : '0';
    }
    // The readout is off for ticks 0 to 4 and on for 5 to 9.
    EXPECT_EQ(seen, "0000011111");
    // Tick 2 is an off phase, so a row that still shows the text proves it steady. A timer of -1
    // has finished flashing, while 0 still counts as running; with the option off the timer has no
    // effect.
    const struct {
        uint8_t option;
        int32_t timer;
        bool shown;
    } steady[] = {{1, -1, true}, {1, 0, false}, {0, 0, true}, {0, 40, true}};
    set_token(kTokTick18, 2);   // an off phase
    for (const auto& c : steady) {
        g_options.AttitudeComparatorFlashing = c.option;
        g_att_compare_timer[0] = c.timer;
        EXPECT_EQ(text_at(draw(), "PITCH", kXc - 50, 255), c.shown) << int(c.option) << " " << c.timer;
    }
    // The last row left the option at 0, so ROLL is steady as well, even in the off phase.
    g_hgs.roll_disagree = 1;
    g_att_compare_timer[1] = -1;
    EXPECT_TRUE(text_at(draw(), "ROLL", kXc + 50, 255));
}

// ---- Approach information --------------------------------------------------------------------------------

TEST_F(PfdInstruments, SourceBlockLabels) {
    ils(0, 0);
    // Equal sources give one name, and a localizer with source 2 vertically gives LOC/G/P in the
    // smaller size. Scale 2 on both axes gives LNAV/VNAV although the sources are 1, so the scale
    // is looked at before the source. With no vertical scale the line is left out.
    const struct {
        uint8_t lmode, lsource, vmode, vsource;
        const char* label;
        float size;
    } cases[] = {
        {1, 1, 1, 1, "ILS", 14.4f},      {1, 2, 1, 2, "FMC", 14.4f},  {1, 3, 1, 3, "GLS", 14.4f},
        {1, 1, 1, 2, "LOC/G/P", 10.8f},  {2, 1, 2, 1, "LNAV/VNAV", 10.8f}, {1, 1, 0, 0, nullptr, 0},
    };
    for (const auto& c : cases) {
        g_loc_scale[0] = c.lmode;
        g_loc_source[0] = c.lsource;
        g_gs_scale[0] = c.vmode;
        g_gs_source[0] = c.vsource;
        auto rs = draw();
        // Counting the texts at this position also catches two labels drawn on top of each other,
        // which a plain search by text would miss.
        int line3 = 0;
        for (const DrawRecord& r : rs)
            if (r.op == "text" && near(r.points[0].x, 150) && near(r.points[0].y, 64)) {
                ++line3;
                if (c.label) {
                    EXPECT_EQ(r.text, c.label);
                    EXPECT_EQ(r.font_size, c.size) << c.label;
                }
            }
        EXPECT_EQ(line3, c.label ? 1 : 0) << (c.label ? c.label : "none");
    }
}

TEST_F(PfdInstruments, SourceBlockIdentFrequencyCourseAndDme) {
    ils(0, 0);
    static char ident[] = "IBFI";
    // The token stores a pointer to the text, not the text. The buffer is static so that it
    // outlives the block, and later changes to it reach the next drawing without setting the token
    // again.
    if (TokenVar* t = token_record(kTokNav1Ident)) t->value.s = ident;
    auto rs = draw();
    EXPECT_TRUE(text_at(rs, "IBFI", 150, 40));
    EXPECT_TRUE(has_text(rs, "/163"));
    EXPECT_TRUE(text_at(rs, "DME 7.3", 150, 52) || text_at(rs, "DME 7.2", 150, 52));
    // An empty ident falls back to the frequency even with a signal; a failed source too.
    ident[0] = '\0';
    EXPECT_TRUE(text_at(draw(), "109.90", 150, 40));
    // Putting back the first letter restores the whole identifier, as the letters after it were
    // not touched. The frequency that follows is then due to the failed localizer alone.
    ident[0] = 'I';
    g_loc_flag[0] = 1;
    rs = draw();
    EXPECT_TRUE(text_at(rs, "109.90", 150, 40));
    EXPECT_TRUE(text_at(rs, "LOC", kXc - 75, 324));
    g_loc_flag[0] = 0;
    // The DME: dashes without the station's DME, a flag when it failed.
    set_token(kTokNav1Code, 0x80);
    EXPECT_TRUE(has_text(draw(), "DME ---"));
    g_dme_inop[0] = 1;
    // The station code is still 0x80, so the failure flag is seen to come before the dashes.
    rs = draw();
    EXPECT_TRUE(text_at(rs, "DME", 153, 53));
    EXPECT_EQ(count_at(rs, "rectangle", amber(), 152, 52), 1);
    // A frequency or course that disagrees is amber and struck through.
    g_dme_inop[0] = 0;
    // Only the frequency timer changes, so the identifier turns amber while the course stays
    // white: the two have separate timers.
    g_nav_freq_disagree_timer = -1;
    rs = draw();
    const DrawRecord* a = text_record(rs, "IBFI");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->argb, amber());
    EXPECT_EQ(text_record(rs, "/163")->argb, white());
    // Non-printable bytes of an ident become '?', and a long one is cut to 15 characters.
    static char odd[] = "AB\x01\xff" "CDEFGHIJKLMNOPQRS";
    if (TokenVar* t = token_record(kTokNav1Ident)) t->value.s = odd;
    // The literal is split after the hex escape because C, D, E and F would otherwise be read as
    // more hex digits. Four characters, two of them shown as ?, and the eleven from C to M make up
    // the 15.
    g_nav_freq_disagree_timer = 1080;
    EXPECT_TRUE(has_text(draw(), "AB??CDEFGHIJKLM"));
    // Takes the pointer out of the global token, so that later tests do not read this buffer.
    if (TokenVar* t = token_record(kTokNav1Ident)) t->value.s = nullptr;
}

TEST_F(PfdInstruments, DeviationPointersAndNavTest) {
    ils(127, 119);
    auto rs = draw();
    // Full scale: the outline diamonds, the glide slope 60 below the centre, the localizer 60 right.
    EXPECT_EQ(count_at(rs, "polygon", magenta(), 330, kYc + 60 - 8), 1);
    EXPECT_EQ(count_at(rs, "polygon", magenta(), kXc + 60, 323 - 6), 1);
    // Half deflections: -63.5 / 127 * 60 is 30 to the left and 59.5 / 119 * 60 is 30 down. Away
    // from full scale the pointers are filled, and the glide slope's reaches 9 above its middle
    // where the outline reaches 8.
    ils(-63.5, 59.5);
    rs = draw();
    EXPECT_EQ(count_at(rs, "fill_polygon", magenta(), 330, kYc + 30 - 9), 1);
    EXPECT_EQ(count_at(rs, "fill_polygon", magenta(), kXc - 30, 323 - 6), 1);
    // At least eight, not exactly eight, so that other white ellipses on the display do not break
    // the check.
    EXPECT_EQ(count(rs, "ellipse", white()) >= 8, true);
    // NAV TEST pressed on an ILS frequency, the receivers' step counting it: +-50 vertically and +-53 laterally
    // in its two phases, the receiver's own deviations before and after them.
    NAV1_ActiveFreq = 0x0990;
    power_every_bus();
    // The real button handler starts the count, and the receivers' step below runs it down, so
    // this covers the timing as well as the drawing. The buses are powered beforehand.
    ctl_nav_test_press(1, 0, 0);
    ASSERT_EQ(g_mmr_test_timer[0], 612);
    // Rows must stay in falling order, as the countdown is never turned back. They sit on both
    // sides of each change: the first phase covers counts 602 to 549 and the second 548 to 495, 54
    // updates each. On the display 50 comes to 50 / 119 * 60 = 25.2 units and 53 to 53 / 127 * 60
    // = 25.0.
    const struct {
        int32_t timer;
        double v, l;
    } tests[] = {{603, 59.5, -63.5}, {602, -50, -53}, {549, -50, -53}, {548, 50, 53}, {495, 50, 53},
                 {494, 59.5, -63.5}, {-1, 59.5, -63.5}};
    for (const auto& c : tests) {
        while (g_mmr_test_timer[0] > c.timer) nav_receivers_step();
        ASSERT_EQ(g_mmr_test_timer[0], c.timer);
        rs = draw();
        EXPECT_EQ(count_at(rs, "fill_polygon", magenta(), 330, kYc + c.v / 119 * 60 - 9, 0.01), 1) << c.timer;
        EXPECT_EQ(count_at(rs, "fill_polygon", magenta(), kXc + c.l / 127 * 60, 323 - 6, 0.01), 1) << c.timer;
    }
    // The excessive-deviation alerts turn the marks amber and flash the pointers.
    g_gs_excess[0] = g_loc_excess[0] = 1;
    // Tick 3 is an off phase for the pointers and tick 7 an on phase. The dots turn amber and do
    // not flash, so they are counted in the off phase.
    set_token(kTokTick18, 3);
    rs = draw();
    EXPECT_EQ(count(rs, "fill_polygon", magenta()), 0);
    EXPECT_GE(count(rs, "ellipse", amber()), 8);
    set_token(kTokTick18, 7);
    EXPECT_EQ(count(draw(), "fill_polygon", magenta()), 2);
    // A failed glide slope: the flag, no pointer.
    g_gs_excess[0] = g_loc_excess[0] = 0;
    g_gs_flag[0] = 1;
    rs = draw();
    EXPECT_TRUE(text_at(rs, "G", 331, 240) && text_at(rs, "/", 331, 253) && text_at(rs, "S", 331, 266));
    // The pointer that remains is the localizer's; the tick is still 7, so it is not in an off
    // phase.
    EXPECT_EQ(count(rs, "fill_polygon", magenta()), 1);
}

TEST_F(PfdInstruments, VnavPathBarsAndPointer) {
    g_gs_scale[0] = 2;
    // 400 ft corresponds to 50 units. An anp of 80 therefore makes a bar of 80 / 400 * 50 = 10,
    // whose inner end is at 50 - 10 = 40 from the centre, and a deviation of 200 puts the pointer
    // at 25.
    g_vert_rnp_ft = 400;
    g_vertical_anp = 80;   // bars of 10
    g_rnp = 1;
    g_flight_phase = FlightPhase::Descent;
    g_vnav_path_dev_display = 200;   // 25 below
    // 360 is the value the data step keeps while the deviation is inside the bars, so nothing is
    // amber yet.
    g_vpath_alert_timer = 360;
    auto rs = draw();
    EXPECT_TRUE(has_line(rs, white(), 324, kYc - 55, 324, kYc - 40));
    EXPECT_TRUE(has_line(rs, white(), 324, kYc + 55, 324, kYc + 40));
    EXPECT_EQ(count_at(rs, "fill_polygon", magenta(), 326, kYc + 25), 1);
    // While the alert timer runs below 180 the bars are amber and the pointer flashes by the timer.
    g_vpath_alert_timer = 100;   // 100 mod 8 = 4: off
    rs = draw();
    EXPECT_TRUE(has_line(rs, amber(), 324, kYc - 55, 324, kYc - 40));
    EXPECT_EQ(count_at(rs, "fill_polygon", magenta(), 326, kYc + 25), 0);
    g_vpath_alert_timer = 99;
    // 99 mod 8 is 3, in the on part of the cycle, so the pointer is back one count later.
    EXPECT_EQ(count_at(draw(), "fill_polygon", magenta(), 326, kYc + 25), 1);
    // Beyond the scale: an outline at 50; out of descent neither bars nor pointer.
    g_vnav_path_dev_display = 4000;
    // 4000 would come to 500 units. The pointer is held at the end of the scale and changes to an
    // outline, so it cannot be taken for a true reading of 50.
    rs = draw();
    EXPECT_EQ(count_at(rs, "polygon", magenta(), 326, kYc + 50), 1);
    EXPECT_EQ(count_at(rs, "fill_polygon", magenta(), 326, kYc + 50), 0);
    g_flight_phase = FlightPhase::Cruise;
    rs = draw();
    EXPECT_EQ(count_at(rs, "polygon", magenta(), 326, kYc + 50), 0);
    EXPECT_FALSE(has_line(rs, white(), 324, kYc - 55, 324, kYc - 40));
    // The end mark of the scale belongs to the scale itself and stays when the pointer goes.
    EXPECT_TRUE(has_line(rs, white(), 322, kYc - 50, 330, kYc - 50));
}

TEST_F(PfdInstruments, RisingRunwayClimbsWithTheRadioAltitude) {
    ils(0, 0);
    g_options.RisingRunway = 1;
    // The top edge stands at 10 below the centre plus 0.4 units per foot: 100 ft gives 10 + 40 =
    // 50. From 200 ft it rests at 90, which is why 1000 ft gives the same place.
    const struct {
        double ra, top;
    } cases[] = {{200, kYc + 90}, {1000, kYc + 90}, {100, kYc + 50}, {0, kYc + 10}};
    for (const auto& c : cases) {
        g_radio_altitude[0] = c.ra;
        EXPECT_EQ(count_at(draw(), "polygon", green(), kXc - 40, c.top), 1) << c.ra;
    }
    g_radio_altitude[0] = 2600;
    EXPECT_EQ(polygons(draw(), "polygon", green(), 4), 0);
    // Back to a height at which the runway was drawn, so that its absence is due to the option.
    g_radio_altitude[0] = 100;
    g_options.RisingRunway = 0;
    EXPECT_EQ(polygons(draw(), "polygon", green(), 4), 0);
}

TEST_F(PfdInstruments, RadioAltitudeSteps) {
    // Low readings go in steps of 2 with ties going up, so 3 reads 4 and 99 reads 100. Higher up
    // the steps are 20: 505 is 25.25 steps and reads 500, while 511 is 25.55 steps and reads 520.
    // 2500 itself is still shown.
    const struct {
        double ra;
        const char* text;
    } cases[] = {{2500.0, "2500"}, {99, "100"}, {101, "100"}, {505, "500"}, {511, "520"}, {3, "4"}, {0, "0"}};
    for (const auto& c : cases) {
        g_radio_altitude[0] = c.ra;
        EXPECT_TRUE(text_at(draw(), c.text, kXc, 299)) << c.ra;
    }
    // Just above the limit both the number and its background disappear, without a flag.
    g_radio_altitude[0] = 2500.1;
    auto rs = draw();
    EXPECT_EQ(count_at(rs, "fill_rectangle", background(), kXc - 22, 288), 0);
    EXPECT_FALSE(has_text(rs, "RA"));
    // The reading is still 2500.1, so an invalid altimeter is flagged even where a valid one would
    // show nothing.
    g_radio_altimeter_valid[0] = 0;
    EXPECT_TRUE(text_at(draw(), "RA", kXc, 300));
}

// The annunciation step outlines the readout for 180 updates from the one where the radio altitude passes down
// through 2500 ft (the mirror keeps the previous reading); a reading already below 2500 gets no outline.
TEST_F(PfdInstruments, RadioAltitudeOutlineAfterPassingDownThrough2500) {
    // Moves the present reading to the previous one before storing the new one, then runs the
    // step. The step compares the two, so setting the present value alone would not show it a
    // passage through 2500.
    auto reading = [](double ra) {
        for (int s = 0; s < 2; ++s) {
            g_radio_altitude_prev[s] = g_radio_altitude[s];
            g_radio_altitude[s] = ra;
        }
        update_pfd_nd_annunciations();
    };
    auto outlined = [&] { return count_at(draw(), "rectangle", white(), kXc - 22, 288) == 1; };
    // Gives the first call a previous reading that is already below 2500.
    g_radio_altitude[0] = g_radio_altitude[1] = 2400;
    reading(2390);
    EXPECT_FALSE(outlined()) << "below 2500 without passing it";
    reading(2600);
    EXPECT_FALSE(outlined());
    reading(2499);
    EXPECT_TRUE(outlined());
    // The reading of 2499 was the first of the 180 updates and these are the other 179. They run
    // from 2499 down to 2321, so none passes 2500 again and restarts the count.
    for (int i = 0; i < 179; ++i) reading(2499 - i);
    EXPECT_TRUE(outlined()) << "the 180th update";
    reading(2300);
    EXPECT_FALSE(outlined());
    // 2501 to 2500 counts as a passage: the previous reading must be above 2500 and the new one
    // may be equal to it.
    reading(2501);
    reading(2500);
    EXPECT_TRUE(outlined()) << "passing down again";
}

TEST_F(PfdInstruments, MarkerBeacons) {
    // The outer marker flashes, shown at tick 11 and not at tick 10. Code 5 has no text, even at a
    // tick where the others are on.
    const struct {
        int32_t code, tick;
        const char* text;
    } cases[] = {{1, 11, "OM"}, {2, 11, "MM"}, {3, 11, "IM"}, {4, 3, "FT"}, {1, 10, nullptr}, {5, 11, nullptr}};
    for (const auto& c : cases) {
        set_token(kTokMarker, c.code);
        set_token(kTokTick18, c.tick);
        auto rs = draw();
        // All four texts are checked at the one position, so a wrong or additional marker fails as
        // well as a missing one.
        for (const char* m : {"OM", "MM", "IM", "FT"})
            EXPECT_EQ(text_at(rs, m, kXc + 75.5, 92.5), c.text && std::string(c.text) == m) << c.code << m;
    }
    set_token(kTokMarker, 1);
    set_token(kTokTick18, 11);
    EXPECT_EQ(text_record(draw(), "OM")->argb, cyan());
}

TEST_F(PfdInstruments, AbsurdSourceValuesStayOnTheGlass) {
    ils(NAN, 1e300);
    // Source 2 takes the vertical deviation from g_ian_vertical_dev_scaled. The needle's +1e300
    // plays no part, and the pointer goes up, not down.
    g_gs_source[0] = 2;
    g_ian_vertical_dev_scaled = -1e300;
    g_pfd_track = NAN;
    g_radio_altitude[0] = -INFINITY;
    g_efis_vor_adf_l[0] = 0;
    set_token(kTokDme1Distance, 1e300);
    set_token(kTokNav1Course, 1e300);
    set_token(kTokMarker, 1e300);
    g_mcp_heading = -2147483647;
    auto rs = draw();
    // 1000 / 119 * 60 is 504.2, so the top vertex is at 168 - 504.2 - 8 = -344.2: above the
    // display, but a finite number that can be drawn.
    EXPECT_EQ(count_at(rs, "polygon", magenta(), 330, kYc - 1000.0 / 119 * 60 - 8, 0.01), 1) << "held at 1000";
    EXPECT_EQ(count(rs, "fill_polygon", magenta()), 0) << "no localizer pointer from a NaN needle";
    EXPECT_TRUE(text_at(rs, "-2147483647", kXc - 5, 519));
    EXPECT_TRUE(has_text(rs, "/000"));
    // This covers every point of the drawing, so a bad value passed on by an element not checked
    // above also fails.
    for (const DrawRecord& r : rs)
        for (const gfx::PointF& pt : r.points) ASSERT_TRUE(std::isfinite(pt.x) && std::isfinite(pt.y)) << r.op;
}

// ---- Mode annunciations ----------------------------------------------------------------------------------

TEST_F(PfdInstruments, LatchBoxesEachChangeToANonZeroCode) {
    // One code per column. Only the roll entry changes in this test, so the last line can show
    // that the columns are latched independently.
    int32_t src[kFmaColumns] = {};
    g_fma_shown = FmaShown{};
    src[kFmaRoll] = 1;
    pfd_fma_latch(src);
    EXPECT_EQ(g_fma_shown.code[kFmaRoll], 1);
    EXPECT_EQ(g_fma_shown.box[kFmaRoll], 180);
    // The code stays the same, so the box just counts down: 180 - 100 = 80.
    for (int i = 0; i < 100; ++i) pfd_fma_latch(src);
    EXPECT_EQ(g_fma_shown.box[kFmaRoll], 80);
    src[kFmaRoll] = 3;   // a change restarts the box
    pfd_fma_latch(src);
    EXPECT_EQ(g_fma_shown.box[kFmaRoll], 180);
    src[kFmaRoll] = 0;   // a change to 0 clears it at once
    pfd_fma_latch(src);
    EXPECT_EQ(g_fma_shown.code[kFmaRoll], 0);
    EXPECT_EQ(g_fma_shown.box[kFmaRoll], 0);
    // More updates than a full box lasts: at 0 the count stays there and does not go negative.
    for (int i = 0; i < 200; ++i) pfd_fma_latch(src);
    EXPECT_EQ(g_fma_shown.box[kFmaRoll], 0);
    for (int32_t c : {kFmaAt, kFmaPitch, kFmaCwsRoll, kFmaCwsPitch, kFmaApStatus}) EXPECT_EQ(g_fma_shown.box[c], 0);
}

TEST_F(PfdInstruments, ModeColumnsTextsAndBoxes) {
    // Drawing reads the latched codes, so a test can set them directly without running
    // pfd_fma_latch().
    g_fma_shown.code[kFmaAt] = 7;
    auto rs = draw();
    EXPECT_EQ(text_record(rs, "ARM")->argb, white());
    EXPECT_TRUE(text_at(rs, "ARM", kXc - 67, 10));
    g_fma_shown.code[kFmaAt] = 5;
    // Any count above 0 draws the box; its length of 180 matters to the latch, not to the drawing.
    g_fma_shown.box[kFmaAt] = 3;
    rs = draw();
    EXPECT_EQ(text_record(rs, "MCP SPD")->argb, green());
    EXPECT_EQ(count_at(rs, "rectangle", green(), kXc - 96, 2), 1);
    g_fma_shown.code[kFmaAt] = 9;
    rs = draw();
    EXPECT_TRUE(text_at(rs, "", kXc - 67, 10)) << "codes outside 1..8 draw an empty text";

    // The roll and pitch columns need an engaged autopilot or the side's flight director.
    g_fma_shown.code[kFmaRoll] = 1;
    g_fma_shown.code[kFmaPitch] = 4;
    g_lateral_mode = 2;
    g_pitch_mode = 1;
    // The codes are set but no autopilot or flight director is on, so both the engaged and the
    // armed lines stay empty.
    rs = draw();
    EXPECT_FALSE(has_text(rs, "HDG SEL") || has_text(rs, "LNAV") || has_text(rs, "ALT HOLD") || has_text(rs, "G/S"));
    // The roll part of the flight director opens the roll column alone; pitch has its own flag.
    g_fd_roll_ok[0] = 1;
    rs = draw();
    EXPECT_TRUE(text_at(rs, "HDG SEL", kXc, 10) && text_at(rs, "LNAV", kXc, 23));
    EXPECT_FALSE(has_text(rs, "ALT HOLD"));
    g_fd_roll_ok[0] = 0;
    // One autopilot in CMD is enough, here B, with the flight director off again.
    g_ap_cmd_b = 1;
    rs = draw();
    EXPECT_TRUE(text_at(rs, "ALT HOLD", kXc + 71, 10) && text_at(rs, "G/S", kXc + 70, 23));
    g_lateral_mode = 6;
    EXPECT_TRUE(text_at(draw(), "LNAV", kXc, 23)) << "armed 2 and 6 both read LNAV";
    g_lateral_mode = 7;
    EXPECT_TRUE(has_text(draw(), "LNAV VOR/LOC"));
}

TEST_F(PfdInstruments, AutopilotStatusAndCws) {
    // One engaged autopilot satisfies the condition of the pitch column, which the CWS text needs
    // as well.
    g_ap_cmd_a = 1;
    const struct {
        int32_t code;
        const char* text;
        double y;
    } cases[] = {{1, "CMD", 65}, {2, "FD", 65}, {3, "SINGLE", 50}, {4, "CH", 64}, {6, "LAND 3", 65},
                 {7, "LAND 2", 65}, {8, "AUTOLAND", 64}, {9, "TEST", 65}};
    for (const auto& c : cases) {
        g_fma_shown.code[kFmaApStatus] = c.code;
        EXPECT_TRUE(text_at(draw(), c.text, kXc, c.y)) << c.code;
    }
    g_fma_shown.code[kFmaApStatus] = 1;
    g_fma_shown.box[kFmaApStatus] = 1;
    EXPECT_EQ(count_at(draw(), "rectangle", green(), kXc - 28, 54), 1);
    // Code 5 flashes 8 ticks on, 8 off; a negative tick keeps the C remainder's sign.
    g_fma_shown.code[kFmaApStatus] = 5;
    // The text is on where tick % 16 is 8 or more. -8 % 16 is -8 in C++, so it is off there,
    // though a remainder that was always positive would give 8 and show it.
    const struct {
        int32_t tick;
        bool shown;
    } ticks[] = {{7, false}, {8, true}, {15, true}, {16, false}, {-8, false}, {-1, false}, {24, true}};
    for (const auto& t : ticks) {
        set_token(kTokTick18, t.tick);
        EXPECT_EQ(has_text(draw(), "AUTOPILOT"), t.shown) << t.tick;
    }
    // CWS R drawn twice; its box on while the timer's last digit is 6 to 9.
    g_fma_shown.code[kFmaCwsRoll] = 1;
    g_fma_shown.box[kFmaCwsRoll] = 176;
    // 176 ends in 6 and draws the box; 175 ends in 5 and does not.
    auto rs = draw();
    EXPECT_EQ(texts(rs, "CWS R").size(), 2u);
    EXPECT_EQ(count_at(rs, "rectangle", amber(), kXc - 32.5, 28), 1);
    g_fma_shown.box[kFmaCwsRoll] = 175;
    EXPECT_EQ(count_at(draw(), "rectangle", amber(), kXc - 32.5, 28), 0);
    // The CWS code and its box count are still set, so the text goes because the column closes.
    g_ap_cmd_a = 0;
    EXPECT_FALSE(has_text(draw(), "CWS R")) << "CWS follows the pitch column";
}

TEST_F(PfdInstruments, HalfWidthFormatKeepsTheModeTextsAtTheTop) {
    g_fd_roll_ok[0] = g_fd_pitch_ok[0] = 1;
    g_fma_shown.code[kFmaRoll] = 1;
    auto rs = draw(3, 0);
    // The half-width picture lies 84 units further left, which puts its centre at x = 146.
    const double xc = -84 + 230;
    // The rectangle has the palette colour with its alpha replaced by 0x80, about half
    // transparent, so it is compared with the colour bits and the new alpha put together.
    EXPECT_EQ(count_at(rs, "fill_rectangle", (colour(5) & 0x00FFFFFFu) | 0x80000000u, xc - 99, 75), 1);
    EXPECT_TRUE(text_at(rs, "HDG SEL", xc, 10));
    EXPECT_TRUE(text_at(rs, "FLT #", xc + 5, 10)) << "the information strip is painted over the top";
}

// ---- Radio blocks ----------------------------------------------------------------------------------------

TEST_F(PfdInstruments, VorBlocksByTheVhfNavSwitch) {
    g_efis_vor_adf_l[0] = g_efis_vor_adf_r[0] = 0;
    set_token(kTokNav1Frequency, 0x1390);   // 113.90
    set_token(kTokNav2Frequency, 0x1670);
    // Without a signal the block shows the frequency in place of an identifier.
    set_token(kTokNav1Signal, 0);
    set_token(kTokNav2Signal, 0);
    set_token(kTokNav1Code, 1);
    set_token(kTokNav2Code, 1);
    // The two distances lie on either side of the change of format: 12.34 keeps one decimal and
    // reads 12.3, while 99.95 would round to 100.0 and is shown as 100.
    set_token(kTokDme1Distance, 99.95);
    set_token(kTokDme2Distance, 12.34);
    // At 1 the left block follows receiver 1 and the right block receiver 2; at 0 or 2 both follow
    // the same one.
    const struct {
        uint8_t sw;
        const char *left, *right;
    } cases[] = {{0, "VOR 1", "VOR 1"}, {1, "VOR 1", "VOR 2"}, {2, "VOR 2", "VOR 2"}};
    for (const auto& c : cases) {
        VHF_NAV_Switch_Status = c.sw;
        auto rs = draw();
        EXPECT_TRUE(text_at(rs, c.left, 8, 494)) << int(c.sw);
        EXPECT_TRUE(text_at(rs, c.right, 413, 494)) << int(c.sw);
    }
    VHF_NAV_Switch_Status = 1;
    auto rs = draw();
    EXPECT_TRUE(text_at(rs, "113.90", 8, 506));
    EXPECT_TRUE(text_at(rs, "100", 51, 519)) << "99.95 NM reads whole";
    EXPECT_TRUE(text_at(rs, "12.3", 456, 519));
    // The test countdown: a flag above 702, nothing between 1 and 702.
    g_vor_test_timer[0] = 703;
    EXPECT_TRUE(text_at(draw(), "VOR 1", 29, 495));
    g_vor_test_timer[0] = 702;
    EXPECT_FALSE(has_text(draw(), "VOR 1"));
    g_vor_test_timer[0] = -1;
    // Receiver 2 feeds the right block at this switch position, so the flag appears there.
    g_dme_inop[1] = 1;
    EXPECT_TRUE(text_at(draw(), "DME 2", 434, 515));
}

TEST_F(PfdInstruments, AdfBlocks) {
    g_efis_vor_adf_l[0] = g_efis_vor_adf_r[0] = 2;
    g_adf_status[0] = g_adf_status[1] = 3;
    g_adf_status_flag[0] = g_adf_status_flag[1] = 0;
    // The frequency is spread over two tokens: 0x345 holds the middle digits, and 0x105 the
    // thousands digit in front and the tenths digit at the end, which gives 1345.5.
    set_token(kTokAdf1Frequency, 0x345);
    set_token(kTokAdf1ExtendedFrequency, 0x105);
    set_token(kTokAdf1Signal, 0);
    const uint8_t digits[5] = {0, 2, 7, 5, 0};
    // The second receiver is shown from its panel digits, so 0, 2, 7, 5, 0 read 0275.0.
    std::copy(digits, digits + 5, g_adf_freq_digits[1]);
    g_adf_signal = 0;
    auto rs = draw();
    EXPECT_TRUE(text_at(rs, "ADF 1", 8, 494) && text_at(rs, "ADF 2", 413, 494));
    EXPECT_TRUE(text_at(rs, "1345.5", 8, 506));
    EXPECT_TRUE(text_at(rs, "0275.0", 413, 506));
    EXPECT_EQ(text_record(rs, "ADF 1")->argb, cyan());
    // ADF TEST, counted by the ADF step: the failure flag for its first 36 updates.
    power_every_bus();
    adf_receivers_step();
    ctl_adf_test_press(1, 0, 0);
    ASSERT_EQ(g_adf_test_timer[0], 756);
    EXPECT_TRUE(text_at(draw(), "ADF 1", 29, 495));
    while (g_adf_test_timer[0] > 721) adf_receivers_step();
    EXPECT_TRUE(text_at(draw(), "ADF 1", 29, 495));
    // The count is still 721, within the failure part of the test. The status flag alone brings
    // back the normal block, and is cleared again so that the step to 720 is tested by itself.
    g_adf_status_flag[0] = 1;
    EXPECT_TRUE(text_at(draw(), "ADF 1", 8, 494));
    g_adf_status_flag[0] = 0;
    adf_receivers_step();
    EXPECT_TRUE(text_at(draw(), "ADF 1", 8, 494)) << "at 720";
    g_adf_status[1] = 0;
    EXPECT_TRUE(text_at(draw(), "ADF 2", 434, 495));
}

TEST_F(PfdInstruments, GroundSpeedTrueAirspeedAndWind) {
    g_adiru[0].air_data_valid = 1;
    set_token(kTokGroundSpeed, 312.4);
    set_token(kTokWindDirection, 270);
    set_token(kTokWindSpeed, 35);
    g_tok_heading.value.n = 0;
    auto rs = draw();
    EXPECT_TRUE(has_text(rs, "GS") && has_text(rs, "312"));
    // Mach 0.45 at -5 C.
    char tas[8];
    // Works out the expected text as the display does, from the absolute temperature 273.15 - 5 =
    // 268.15, which gives 287.
    std::snprintf(tas, sizeof tas, "%.0f", std::sqrt(268.15) * 0.45 * 38.967854);
    EXPECT_TRUE(has_text(rs, tas));
    EXPECT_TRUE(has_text(rs, "270") && has_text(rs, "35"));
    g_pfd_heading[0] = -1;
    EXPECT_FALSE(has_text(draw(), "270")) << "no wind without a heading";
    // The heading is still -1 here, but GS was drawn before without regard to it; it disappears
    // with the air data.
    g_adiru[0].air_data_valid = 0;
    EXPECT_FALSE(has_text(draw(), "GS"));
}

// ---- Warnings --------------------------------------------------------------------------------------------

TEST_F(PfdInstruments, WarningByPriority) {
    // The rows rise through the order of priority. A self-test counts while its timer is above 0,
    // and its cursor has limits that are themselves outside: 200000 shows nothing and 200001 shows
    // PULL UP. The predictive windshear row also sets the speedbrake alert, and the speedbrake row
    // both runway alerts, to show which one wins.
    const struct {
        int32_t alert, timer, phase, pws;
        uint8_t speedbrake, reverse, go_around;
        const char* text;
        bool red;
    } cases[] = {
        {6, -1, 0, 0, 0, 0, 0, nullptr, false},       {7, -1, 0, 0, 0, 0, 0, nullptr, false},
        {12, -1, 0, 0, 0, 0, 0, nullptr, false},      {13, -1, 0, 0, 0, 0, 0, nullptr, false},
        {14, -1, 0, 0, 0, 0, 0, nullptr, false},      {0, -1, 0, 0, 0, 0, 0, "WINDSHEAR", true},
        {1, -1, 0, 0, 0, 0, 0, "PULL UP", true},      {11, -1, 0, 0, 0, 0, 0, "PULL UP", true},
        {14, 5, 200000, 0, 0, 0, 0, nullptr, false},  {14, 5, 200001, 0, 0, 0, 0, "PULL UP", true},
        {14, 5, 420000, 0, 0, 0, 0, nullptr, false},  {14, 5, 420001, 0, 0, 0, 0, "WINDSHEAR", true},
        {14, 5, 1200000, 0, 0, 0, 0, nullptr, false}, {14, 5, 1749999, 0, 0, 0, 0, "PULL UP", true},
        {14, 0, 420001, 0, 0, 0, 0, nullptr, false},  {14, -1, 0, 1, 1, 0, 0, "WINDSHEAR", false},
        {14, -1, 0, 2, 0, 0, 0, "WINDSHEAR", true},   {14, -1, 0, 0, 1, 1, 1, "SPEEDBRAKE", true},
        {14, -1, 0, 0, 0, 1, 1, "MAX REVERSE", true}, {14, -1, 0, 0, 0, 0, 1, "GO AROUND", true},
    };
    for (const auto& c : cases) {
        g_gpws_alert_code = c.alert;
        g_gpws_test_long_timer = c.timer;
        g_gpws_test_cursor = c.phase;
        g_pws_state = c.pws;
        g_speedbrake_alert = c.speedbrake;
        g_raas_max_brakes = c.reverse;
        g_raas_overrun = c.go_around;
        auto rs = draw();
        // Counting the texts at the shared position proves that a lower warning is not painted
        // over by a higher one but left out.
        int shown = 0;
        for (const char* w : {"PULL UP", "WINDSHEAR", "SPEEDBRAKE", "MAX REVERSE", "GO AROUND"}) {
            const DrawRecord* r = text_near(rs, w, kXc + 1, 271);
            if (!r) continue;
            ++shown;
            EXPECT_EQ(std::string(w), c.text ? c.text : "") << c.alert << " " << c.phase;
            EXPECT_EQ(r->argb, c.red ? red() : amber()) << w;
        }
        EXPECT_EQ(shown, c.text ? 1 : 0) << c.alert << " " << c.phase;
        EXPECT_EQ(count_at(rs, "fill_rectangle", background(), kXc - 57, 260), c.text ? 1 : 0);
    }
}

// ---- Display-data step -----------------------------------------------------------------------------------

TEST_F(PfdInstruments, DataStepHeadingPerSideAndTruBox) {
    g_irs_heading = 361.5;
    g_irs_track = 2;
    g_irs_state[0] = IrsState::kNavigating;
    g_irs_state[1] = IrsState::kOff;
    IRS_Switch_Status = 1;
    // 361.5 is brought back into the circle as 1.5. The right side's IRS is off and the switch is
    // normal, so that side gets -1, the value draw_pfd() flags.
    update_pfd_display_data();
    EXPECT_NEAR(g_pfd_heading[0], 1.5, 1e-9);
    EXPECT_EQ(g_pfd_heading[1], -1.0);
    EXPECT_EQ(g_pfd_track, 2.0);
    IRS_Switch_Status = 0;   // both on the left IRS
    update_pfd_display_data();
    EXPECT_NEAR(g_pfd_heading[1], 1.5, 1e-9);
    g_irs_heading = NAN;
    update_pfd_display_data();
    EXPECT_EQ(g_pfd_heading[0], -1.0);

    // The step starts the box when the reference changes, so it has to run once with magnetic
    // before it can see the change to true.
    g_heading_is_magnetic = 1;
    update_pfd_display_data();
    g_heading_is_magnetic = 0;
    update_pfd_display_data();
    EXPECT_EQ(g_tru_box_timer, 180);
    update_pfd_display_data();
    EXPECT_EQ(g_tru_box_timer, 179);
}

TEST_F(PfdInstruments, DataStepVpathAlertTimer) {
    // In display units the limit is 50 - 80 / 400 * 50 = 40. A deviation of 300 gives 37.5,
    // inside, and resets the timer; 330 gives 41.25, outside, and lets it run.
    g_vert_rnp_ft = 400;
    g_vertical_anp = 80;            // ANP bar 10: inside while the deviation bar is below 40
    g_vnav_path_dev_display = 300;        // bar 37.5
    g_vpath_alert_timer = 5;
    update_pfd_display_data();
    EXPECT_EQ(g_vpath_alert_timer, 360);
    g_vnav_path_dev_display = 330;        // bar 41.25
    update_pfd_display_data();
    EXPECT_EQ(g_vpath_alert_timer, 359);
    g_vpath_alert_timer = 0;
    update_pfd_display_data();
    // A second update after the timer has gone from 0 to -1 shows that it stops there.
    update_pfd_display_data();
    EXPECT_EQ(g_vpath_alert_timer, -1);
    g_vnav_path_dev_display = kNoVpathDeviation;
    // Without a deviation the timer is not reset but goes on down, as it does outside the limit.
    g_vpath_alert_timer = 10;
    update_pfd_display_data();
    EXPECT_EQ(g_vpath_alert_timer, 9);
}

// ---- Flight information panel ----------------------------------------------------------------------------

namespace {

// Fills the globals that the flight information panel reads, on top of the PFD's resting state, as
// the half-width PFD shows the same items.
class InfoPanel : public PfdInstruments {
protected:
    void SetUp() override {
        PfdInstruments::SetUp();
        g_options.EnableHUD = 0;
        // The annunciations and their box timers are cleared together; a timer left from an
        // earlier test would draw a box.
        g_hgs = HgsData{};
        for (int32_t& t : g_hgs_ann_box) t = 0;
        g_active_route = 1;
        // Route 1 takes the flight number at index 0; with g_active_route at 0 the panel shows
        // none.
        std::snprintf(g_flt_no[0], sizeof g_flt_no[0], "JX123");
        Transponder_Code = 0x4721;
        std::snprintf(g_selcal, sizeof g_selcal, "KLMP");
        std::snprintf(g_atc_id, sizeof g_atc_id, "G-JXCH");
        set_token(kTokZuluHour, 14);
        set_token(kTokZuluMinute, 5);
        set_token(kTokZuluSecond, 9);
        set_token(kTokZuluDayOfYear, 60);   // 29 February in a leap year
        set_token(kTokZuluYear, 2024);
    }
    std::vector<DrawRecord> panel(int32_t half = 0) {
        // As in Pfd::draw(), the first take() drops older records, so the result is this panel
        // alone.
        take();
        draw_flight_info_panel(g, 0, 0, half);
        return take();
    }
};

}  // namespace

TEST_F(InfoPanel, FlightBlockAndBottomRow) {
    auto rs = panel();
    EXPECT_TRUE(text_at(rs, "JX123", 46, 83));
    EXPECT_TRUE(text_at(rs, "4721", 46, 118));
    EXPECT_TRUE(text_at(rs, "KL-MP", 46, 137));
    EXPECT_TRUE(text_at(rs, "G-JXCH", 46, 156));
    EXPECT_TRUE(text_at(rs, "14:05:09z", 39, 194));
    EXPECT_TRUE(text_at(rs, "29 FEB 24", 117, 194));
    EXPECT_TRUE(text_at(rs, "00:00", 194, 194));
    EXPECT_EQ(count_at(rs, "fill_rectangle", colour(5), 0, 0), 1);
    // The four separating lines run over the panel's whole width of 235.
    for (double y : {2.0, 66.0, 168.0, 202.0}) EXPECT_TRUE(has_line(rs, colour(13), 0, y, 235, y)) << y;
    // Half 1 moves the block right by 465 and its texts by 117.5 more.
    rs = panel(1);
    EXPECT_TRUE(text_at(rs, "FLT #", 465 + 7 + 117.5, 83));
    // The bottom row moves by 465 only; the additional 117.5 applies to the flight block.
    EXPECT_TRUE(text_at(rs, "UTC TIME", 465 + 37, 179));
    // Without an active route no flight number.
    g_active_route = 0;
    EXPECT_TRUE(text_at(panel(), "", 46, 83));
}

TEST_F(InfoPanel, DateAndTimeFromAnyTokens) {
    // Day 60 is 31 + 29 in a leap year, hence 29 February, and 1 March in 2023. Days outside the
    // year read 00 DEC. Years show two digits: -7 wraps to 93, and 1e300 is held at 2147483647,
    // whose last two digits are 47.
    const struct {
        double day_of_year, year;
        const char* date;
    } cases[] = {{60, 2024, "29 FEB 24"}, {60, 2023, "01 MAR 23"}, {365, 2024, "30 DEC 24"},
                 {0, 2024, "00 DEC 24"}, {367, 2024, "00 DEC 24"}, {32, 5, "01 FEB 05"}, {32, -7, "01 FEB 93"},
                 {32, 1e300, "01 FEB 47"}};
    for (const auto& c : cases) {
        set_token(kTokZuluDayOfYear, c.day_of_year);
        set_token(kTokZuluYear, c.year);
        EXPECT_TRUE(text_at(panel(), c.date, 117, 194)) << c.day_of_year << " " << c.year;
    }
    // The hour is held at the largest 32-bit integer, NaN becomes 0, and a negative second is
    // printed as it is.
    set_token(kTokZuluHour, 1e12);
    set_token(kTokZuluMinute, NAN);
    set_token(kTokZuluSecond, -3);
    EXPECT_TRUE(text_at(panel(), "2147483647:00:-3z", 39, 194));
    // Both clock flags dash the time and date; one alone does not.
    g_clock_failed[0] = 1;
    EXPECT_FALSE(has_text(panel(), "--:--:--z"));
    g_clock_failed[1] = 1;
    auto rs = panel();
    EXPECT_TRUE(has_text(rs, "--:--:--z") && has_text(rs, "-- --- --"));
}

TEST_F(InfoPanel, ElapsedTimeAndChronograph) {
    // Elapsed time counts 18 frames to the second. 3599.5 s is rounded to 3600 before it is split
    // and so reads 01:00, a negative count reads 00:00, and hours run on past 24.
    const struct {
        int32_t frames;
        const char* text;
    } elapsed[] = {{int32_t(3599.5 * 18), "01:00"}, {-50, "00:00"}, {18 * 3600 * 25 + 18 * 61, "25:01"}};
    for (const auto& c : elapsed) {
        g_et_elapsed[0] = c.frames;
        EXPECT_TRUE(text_at(panel(), c.text, 194, 194)) << c.frames;
    }
    g_chrono_state[0] = ChronoState::kRunning;
    // 125 seconds read 02:05. The hand shows the 5 seconds at 6 degrees each, which is the 30
    // degrees used below.
    g_chrono_elapsed[0] = 125 * 18;
    auto rs = panel();
    EXPECT_TRUE(text_at(rs, "02:05", 182, 157));
    // The hand's tip (0, -35) turned 30 degrees about (182, 108).
    const double tip_x = 182 + 35 * std::sin(kPi / 6), tip_y = 108 - 35 * std::cos(kPi / 6);
    EXPECT_EQ(count_at(rs, "fill_polygon", white(), tip_x, tip_y, 0.05), 1);
    g_chrono_state[0] = ChronoState::kStopped;
    EXPECT_FALSE(has_text(panel(), "02:05"));
}

TEST_F(InfoPanel, HgsFieldOnlyInHalfOneWithTheOption) {
    // Two annunciations get a running box timer and two do not, so the boxes can be checked apart
    // from the texts.
    g_hgs.ann_aiii = 1;
    g_hgs.ann_flare = 1;
    g_hgs.ann_ro_ctn = 1;
    g_hgs.ann_to_warn = 1;
    g_hgs_ann_box[kHgsBoxAiii] = 10;
    g_hgs_ann_box[kHgsBoxToWarn] = 10;
    // The option and the half are varied one at a time, because HGS needs both.
    const struct {
        uint8_t option;
        int32_t half;
        bool shown;
    } cases[] = {{1, 0, false}, {0, 1, false}, {1, 1, true}};
    for (const auto& c : cases) {
        g_options.EnableHUD = c.option;
        auto rs = panel(c.half);
        EXPECT_EQ(has_text(rs, "HGS"), c.shown) << int(c.option) << c.half;
        if (!c.shown) continue;
        EXPECT_TRUE(text_at(rs, "AIII", 465 + 39.5, 23.5));
        EXPECT_TRUE(text_at(rs, "FLARE", 465 + 39.5, 38.5));
        EXPECT_TRUE(text_at(rs, "RO CTN", 465 + 103, 38.5));
        EXPECT_EQ(text_record(rs, "TO WARN")->argb, red());
        EXPECT_EQ(count_at(rs, "rectangle", green(), 465 + 7, 15), 1);
        EXPECT_EQ(count_at(rs, "rectangle", red(), 465 + 71.5, 45), 1);
        EXPECT_EQ(count_at(rs, "rectangle", green(), 465 + 69, 45), 0) << "the FLARE timer is 0";
    }
}

TEST_F(InfoPanel, UnsetSelcalAndNarrowedTexts) {
    g_selcal[0] = '\0';
    std::snprintf(g_atc_id, sizeof g_atc_id, "G-\x01XCH-AND-A-VERY-LONG-NAME");
    auto rs = panel();
    EXPECT_TRUE(text_at(rs, "------", 46, 137));
    // The byte 0x01 becomes ? and the text is cut to 15 characters, which ends it after VE.
    EXPECT_TRUE(text_at(rs, "G-?XCH-AND-A-VE", 46, 156));
    take();
    // Unit 4 does not carry this panel, so the call must return without recording anything.
    draw_flight_info_panel(g, 4, 0, 0);
    EXPECT_TRUE(take().empty());
}

TEST_F(InfoPanel, HalfWidthPfdCarriesTheCopy) {
    g_chrono_state[0] = ChronoState::kRunning;
    g_chrono_elapsed[0] = 65 * 18;
    auto rs = draw(3, 0);
    // Same centre as in the half-width mode test: 146. The strip's items are placed relative to
    // it, and the captions of the full panel are left out.
    const double xc = -84 + 230;
    EXPECT_TRUE(text_at(rs, "JX123", xc + 42, 10) && text_at(rs, "G-JXCH", xc + 42, 67));
    EXPECT_TRUE(text_at(rs, "14:05:09z", xc - 80, 68));
    EXPECT_TRUE(text_at(rs, "01:05", xc + 158, 68));
    EXPECT_FALSE(has_text(rs, "DATE") || has_text(rs, "ELAPSED TIME"));
    g_options.EnableHUD = 1;
    g_hgs.ann_aiii = 1;
    take();
    draw_pfd(g, 0, 0, 0, 0, 1, 3);
    rs = take();
    // In half 1 the picture starts at 266, so its centre is 496. The time and the chronograph
    // change sides here: the time is at +158, where half 0 has the chronograph.
    const double xc1 = 266 + 230;
    EXPECT_TRUE(text_at(rs, "AIII", xc1 - 1.5, 34.5));
    EXPECT_TRUE(text_at(rs, "14:05:09z", xc1 + 158, 68));
    EXPECT_TRUE(text_at(rs, "01:05", xc1 - 95, 68));
}

TEST_F(InfoPanel, GoldenIlsApproachBesideThePanel) {
    ils(-30, 40);
    static char ident[] = "ISEA";
    if (TokenVar* t = token_record(kTokNav1Ident)) t->value.s = ident;
    // Both sides get the same height, below 2500 ft, so the readout is part of the picture.
    g_radio_altitude[0] = g_radio_altitude[1] = 1234;
    g_pfd_heading[0] = 163;
    g_pfd_track = 161;
    g_mcp_heading = 163;
    g_ap_cmd_a = 1;
    g_fma_shown.code[kFmaAt] = 5;
    g_fma_shown.code[kFmaRoll] = 1;
    g_fma_shown.code[kFmaPitch] = 4;
    g_fma_shown.code[kFmaApStatus] = 1;
    g_fma_shown.box[kFmaPitch] = 50;
    g_lateral_mode = 1;
    g_pitch_mode = 1;
    set_token(kTokMarker, 1);
    set_token(kTokTick18, 15);
    // The comparison is made on pixels, not on records, so what an earlier test left on the canvas
    // has to be cleared first.
    gfx::graphics_clear(g, colour(0, 1));
    // The panel fills half 0 and the PFD half 1 of the same unit, so one picture covers both and
    // the border between them.
    draw_flight_info_panel(g, 1, 0, 0);
    draw_pfd(g, 1, 0, 0, 0, 1, 2);
    EXPECT_TRUE(golden::matches(dc, "pfd_ils_approach_unit1", golden::Tolerance{16, 400}));
    if (TokenVar* t = token_record(kTokNav1Ident)) t->value.s = nullptr;
}

}  // namespace pfd_instruments_test
