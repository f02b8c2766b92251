// The flight information panel beside a wide PFD (the HGS field, flight, transponder, SELCAL, tail, UTC time,
// date, elapsed time and the chronograph), and its reduced copy in the strip above a half-width PFD.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <optional>

#include "base/calendar.h"
#include "base/numeric.h"
#include "base/state_lock.h"
#include "base/frame_rate.h"
#include "cdu/pages/page_entries.h"
#include "controls/display_controls_records.h"
#include "systems/efis_clocks.h"
#include "controls/radios/transponder_panel_records.h"
#include "displays/display_snapshot.h"
#include "fmc/route/active_route.h"
#include "displays/du_draw_kit.h"
#include "displays/nd/nd_frame.h"
#include "displays/pfd/pfd.h"
#include "displays/pfd/pfd_elements.h"
#include "displays/pfd/pfd_info_texts.h"
#include "displays/pfd/pfd_inputs.h"
#include "displays/pfd/pfd_records.h"
#include "fmc/route/route_list.h"
#include "hud/hgs_data.h"
#include "sim/aircraft_config.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "state/options.h"
#include "systems/efis_clocks.h"

namespace gfx = plat::gfx;

namespace {

// The same entry number that kBrushDarkGrey has in PfdKit's brush table.
constexpr int32_t kPalDarkGrey = 5;

// The fraction is cut before the conversion, so a clock second of 59.9 shows as 59 and never as
// 60.
int32_t whole(double v) { return saturate_to_i32(std::trunc(v)); }

// Frames at 18 per second to whole seconds, rounded; 0 when negative.
int32_t frame_seconds(int32_t frames) { return frames < 0 ? 0 : int32_t(frames_to_seconds(frames) + 0.5); }

}  // namespace

// Reads the live records, so both callers run it under the state lock and draw from the returned
// copy later. The result starts zeroed: a text that is not written below stays an empty string.
InfoTexts pfd_info_texts(int32_t side) {
    InfoTexts t{};
    const int32_t route = g_active_route;
    // Route numbers count from 1, so route 1 reads g_flt_no[0]. Without a valid route the flight
    // text stays empty.
    if (route_number_valid(route)) nd::narrow_text(g_flt_no[route - 1], t.flight, sizeof t.flight);

    // The code holds one decimal digit in each group of four bits: 0x1200 gives 1, 2, 0 and 0,
    // which make 1200. The four-digit format keeps leading zeros, so 0x0021 shows as 0021.
    const uint32_t x = Transponder_Code;
    std::snprintf(t.xpdr, sizeof t.xpdr, "%04d",
                  int32_t((x >> 12 & 0xF) * 1000 + (x >> 8 & 0xF) * 100 + (x >> 4 & 0xF) * 10 + (x & 0xF)));

    char sel[8];
    nd::narrow_text(g_selcal, sel, sizeof sel);
    // All four letters must be present: ABCD becomes AB-CD, while a shorter code shows dashes
    // instead of a text cut off at the first missing letter.
    if (sel[0] && sel[1] && sel[2] && sel[3])
        std::snprintf(t.selcal, sizeof t.selcal, "%c%c-%c%c", sel[0], sel[1], sel[2], sel[3]);
    else
        std::snprintf(t.selcal, sizeof t.selcal, "------");
    nd::narrow_text(g_atc_id, t.tail, sizeof t.tail);

    // One working clock is enough to show the time and date; the dashes need both to have failed.
    const bool failed = g_clock_failed[0] && g_clock_failed[1];
    if (failed) {
        std::snprintf(t.time, sizeof t.time, "--:--:--z");
        std::snprintf(t.date, sizeof t.date, "-- --- --");
    } else {
        std::snprintf(t.time, sizeof t.time, "%02d:%02d:%02dz", whole(tok(kTokZuluHour)), whole(tok(kTokZuluMinute)),
                      whole(tok(kTokZuluSecond)));
        // Each name carries the space before the year, so day 5 of month 3 in 2024 reads 05 MAR
        // 24. The table ends at November because the lookup below gives DEC for a month outside 1
        // to 11, which also keeps the index in range.
        static constexpr const char* kMonths[11] = {"JAN ", "FEB ", "MAR ", "APR ", "MAY ", "JUN ",
                                                    "JUL ", "AUG ", "SEP ", "OCT ", "NOV "};
        const int32_t year = whole(tok(kTokZuluYear));
        int32_t month = 0, day = 0;
        // The simulator gives a day of the year, and the year goes with it because a leap year
        // shifts each date after February.
        month_and_day(year, whole(tok(kTokZuluDayOfYear)), &month, &day);
        // The year's last two digits, also for a year below 100.
        std::snprintf(t.date, sizeof t.date, "%02d %s%02d", day, month >= 1 && month <= 11 ? kMonths[month - 1] : "DEC ",
                      (year % 100 + 100) % 100);
    }
    // Hours and minutes only: 68400 frames are 3800 seconds, shown as 01:03. The hours are not
    // wrapped at 24.
    const int32_t s = frame_seconds(g_et_elapsed[side]);
    std::snprintf(t.elapsed, sizeof t.elapsed, "%02d:%02d", s / 3600, s / 60 % 60);

    t.chrono_running = g_chrono_state[side] == ChronoState::kRunning;
    // The hand and the digits come from the same rounded count, so they can't disagree. Minutes
    // run on past 59: 3725 seconds show as 62:05, with the hand at 5.
    const int32_t c = frame_seconds(g_chrono_elapsed[side]);
    t.chrono_seconds = c % 60;
    std::snprintf(t.chrono, sizeof t.chrono, "%02d:%02d", c / 60, c % 60);
    return t;
}

// Chooses at most one text for each place from the annunciation flags. A null pointer means that
// nothing is drawn there. The pointers refer to string literals, so a copy stays usable after the
// state lock is released.
HgsTexts pfd_hgs_texts() {
    HgsTexts h{};
    const HgsData& d = g_hgs;
    const int32_t* b = g_hgs_ann_box;
    h.aiii = d.ann_aiii != 0;
    // Flare hides rollout when both flags are set, and the box flag is taken from the text that
    // was chosen.
    if (d.ann_flare) {
        h.row2 = "FLARE";
        h.row2_boxed = b[kHgsBoxFlare] > 0;
    } else if (d.ann_rollout) {
        h.row2 = "RO";
        h.row2_boxed = b[kHgsBoxRollout] > 0;
    }
    h.ro_arm = d.ann_ro_arm != 0;
    // One caution shows at a time, in the order RO CTN, TO CTN, NO AIII; a lower one appears when
    // those before it clear.
    h.caution = d.ann_ro_ctn ? "RO CTN" : d.ann_to_ctn ? "TO CTN" : d.ann_no_aiii ? "NO AIII" : nullptr;
    // The same scheme as the second row: the first warning that is set wins, and its box follows
    // its own entry in the box array, where a value above zero means boxed.
    if (d.ann_apch_warn) {
        h.warning = "APCH WARN";
        h.warning_boxed = b[kHgsBoxApchWarn] > 0;
    } else if (d.ann_to_warn) {
        h.warning = "TO WARN";
        h.warning_boxed = b[kHgsBoxToWarn] > 0;
    } else if (d.ann_hgs_fail) {
        h.warning = "HGS FAIL";
        h.warning_boxed = b[kHgsBoxFail] > 0;
    }
    return h;
}

namespace {

// What the wide panel reads of the module's records, copied under the state lock, with its texts made there;
// the panel draws from this copy outside the lock.
struct FlightInfoInputs {
// The same record list is expanded here into members and in flight_info_inputs_take into copies,
// so a record added to the list gets both.
#define X DISPLAY_SNAPSHOT_MEMBER
#include "displays/pfd/pfd_info_panel_input_records.inc"
#undef X
    InfoTexts info;
    HgsTexts hgs;
};

// The caller holds the state lock.
void flight_info_inputs_take(FlightInfoInputs& s, int32_t side) {
#define X DISPLAY_SNAPSHOT_COPY
#include "displays/pfd/pfd_info_panel_input_records.inc"
#undef X
    // The texts are made from the live records, not from the members just copied, so they must be
    // made under the same hold of the lock to show the same moment.
    s.info = pfd_info_texts(side);
    s.hgs = pfd_hgs_texts();
}

// Draws two columns in a 129 by 47 frame, with rows 15 apart. The background goes down first
// because the panel beneath is already filled with dark grey. The texts use the copy only, so no
// lock is needed.
void hgs_field(DuDrawKit& k, const FlightInfoInputs& in, float u) {
    const HgsTexts& h = in.hgs;
    k.text("HGS", 9.5f, u + 6, 5, gfx::kAlignLeftTop, kPalCyan);
    k.fill_rect(kPalBackground, u + 6, 14, 129, 47);
    k.rect(kPalGrey149, u + 6, 14, 129, 47, 2.625f);
    if (h.aiii) {
        k.text("AIII", 10.8f, u + 39.5f, 23.5f, gfx::kAlignCentre, kPalGreen);
        if (in.g_hgs_ann_box[kHgsBoxAiii] > 0) k.rect(kPalGreen, u + 7, 15, 62, 15);
    }
    if (h.row2) {
        k.text(h.row2, 10.8f, u + 39.5f, 38.5f, gfx::kAlignCentre, kPalGreen);
        if (h.row2_boxed) k.rect(kPalGreen, u + 7, 30, 62, 15);
    }
    if (h.ro_arm) k.text("RO ARM", 10.8f, u + 39.5f, 53.5f, gfx::kAlignCentre, kPalWhite);
    if (h.caution) k.text(h.caution, 10.8f, u + 103, 38.5f, gfx::kAlignCentre, kPalAmber);
    if (h.warning) {
        k.text(h.warning, 10.8f, u + 103, 53.5f, gfx::kAlignCentre, kPalRed);
        if (h.warning_boxed) k.rect(kPalRed, u + 71.5f, 45, 62, 15);
    }
}

// The chronograph dial of radius r: rings, ticks and the seconds hand.
template <typename Line, typename Ring>
void chrono_ticks(float cx, float cy, float r, float major, float minor, Line line, Ring ring) {
    // The ring callback takes the left, the top and the diameter of the circle, not its centre and
    // radius.
    ring(cx - r, cy - r, 2 * r);
    // Twelve ticks run inwards from the rim. major and minor are inner radii, so the smaller value
    // gives the longer tick: in the wide panel 35 to 25 at the quarters and 35 to 30 elsewhere.
    for (int32_t a = 0; a < 360; a += 30) {
        const gfx::PointF o = dial_point(cx, cy, r, a), i = dial_point(cx, cy, a % 90 == 0 ? major : minor, a);
        line(o.x, o.y, i.x, i.y);
    }
}

// Moves the origin to the dial's centre and turns it 6 degrees for each second, so 15 seconds
// point right at 90 degrees. The transform is left changed, and the caller has to call rescale()
// before it draws anything else.
void chrono_hand(gfx::Graphics g, gfx::Brush b, float cx, float cy, int32_t seconds, const gfx::PointF (&hand)[5]) {
    gfx::translate_transform(g, cx, cy);
    gfx::rotate_transform(g, float(seconds * 6));
    gfx::fill_polygon(g, b, hand, 5);
}

}  // namespace

// Draws the panel at the left edge of the frame, or from 465 to 700 when half is 1. A null surface
// or a unit outside 0 to 3 draws nothing, and a source side other than 1 counts as side 0, which
// keeps the record indexes in range.
void draw_flight_info_panel(gfx::Graphics g, int32_t unit, int32_t source_side, int32_t half) {
    if (!g || unit < 0 || unit > 3) return;
    const int32_t side = source_side == 1 ? 1 : 0;
    // The records change on the simulator's thread: the call copies what it reads under the state lock (the kit
    // takes the unit's palette and size there too) and draws from the copy after.
    static thread_local FlightInfoInputs in;
    // Optional, so that the kit can be built inside the locked block and still be used after it.
    std::optional<DuDrawKit> kit;
    {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        flight_info_inputs_take(in, side);
        kit.emplace(g, unit, 0);
    }
    DuDrawKit& k = *kit;
    const InfoTexts& t = in.info;
    // d is half the panel's width and swaps the two lower areas. With half 1 the rows move right
    // by 117.5 and the chronograph moves left by as much, from u + 182 to u + 64.5.
    const float u = half == 1 ? 465.0f : 0.0f, d = half == 1 ? 117.5f : 0.0f;
    k.fill_rect(kPalDarkGrey, u, 0, 235, 202);
    for (float y : {2.0f, 66.0f, 168.0f, 202.0f}) k.line(kPalGrey149, u, y, u + 235, y, 2.625f);
    if (in.g_options.EnableHUD && half == 1) hgs_field(k, in, u);

    const struct {
        const char* label;
        float y;
        const char* value;
        float em;
    } rows[] = {{"FLT #", 83, t.flight, 14.4f}, {"XPDR", 118, t.xpdr, 10.8f}, {"SELCAL", 137, t.selcal, 10.8f},
                {"TAIL #", 156, t.tail, 10.8f}};
    for (const auto& r : rows) {
        k.text(r.label, 9.5f, u + 7 + d, r.y, gfx::kAlignLeftMiddle, kPalCyan);
        k.text(r.value, r.em, u + 46 + d, r.y, gfx::kAlignLeftMiddle, kPalWhite);
    }
    const struct {
        const char* label;
        float x, vx;
        const char* value;
    } bottom[] = {{"UTC TIME", u + 37, u + 39, t.time}, {"DATE", u + 117, u + 117, t.date},
                  {"ELAPSED TIME", u + 194, u + 194, t.elapsed}};
    for (const auto& b : bottom) {
        k.text(b.label, 9.5f, b.x, 179, gfx::kAlignCentre, kPalCyan);
        k.text(b.value, 10.8f, b.vx, 194, gfx::kAlignCentre, kPalWhite);
    }

    if (t.chrono_running) {
        const float cx = u + 182 - d, cy = 108;
        chrono_ticks(cx, cy, 35, 25, 30, [&](float x1, float y1, float x2, float y2) { k.line(kPalWhite, x1, y1, x2, y2); },
                     [&](float x, float y, float s) { gfx::draw_ellipse(k.g, k.pen(kPalWhite), x, y, s, s); });
        gfx::draw_ellipse(k.g, k.pen(kPalWhite), cx - 3, cy - 3, 6, 6);
        // The hand points up from the dial's centre at the origin, y growing downwards; its tip at
        // 35 touches the ring.
        static constexpr gfx::PointF kHand[5] = {{-3, -3}, {-3, -25}, {0, -35}, {3, -25}, {3, -3}};
        chrono_hand(k.g, k.brush(kPalWhite), cx, cy, t.chrono_seconds, kHand);
        // Undoes the hand's shift and turn; without it the digits would be placed relative to the
        // turned dial.
        k.rescale();
        k.text(t.chrono, 10.8f, cx, 157, gfx::kAlignCentre, kPalWhite);
    }
}

// Draws from the inputs that the kit already holds, so it takes no lock. The left half shows the
// flight rows and the right half the HGS field when the HUD option is on; both show the time and a
// running chronograph.
void pfd_draw_info_strip(PfdKit& k, const PfdSources& p) {
    const float xc = k.xc;
    const InfoTexts& t = k.in.info;
    // The strip is as high as the PFD's origin is low: 75 units in format 3.
    k.fill_rect(kBrushBackground, p.half == 1 ? 350 : 0, 0, 350, k.y0);
    if (p.half == 0) {
        const struct {
            const char* label;
            float y;
            const char* value;
            PfdFont font;
        } rows[] = {{"FLT #", 10, t.flight, kFont14_4}, {"XPDR", 33, t.xpdr, kFont10_8},
                    {"SELCAL", 50, t.selcal, kFont10_8}, {"TAIL #", 67, t.tail, kFont10_8}};
        for (const auto& r : rows) {
            k.text(r.label, kFont9_5, xc + 5, r.y, gfx::kAlignLeftMiddle, kBrushCyan);
            k.text(r.value, r.font, xc + 42, r.y, gfx::kAlignLeftMiddle, kBrushWhite);
        }
    } else if (k.in.g_options.EnableHUD) {
        const HgsTexts& h = k.in.hgs;
        k.text("HGS", kFont9_5, xc - 35, 10, gfx::kAlignLeftMiddle, kBrushCyan);
        k.fill_rect(kBrushBackground, xc - 35, 25, 129, 47);
        if (h.aiii) {
            k.text("AIII", kFont10_8, xc - 1.5f, 34.5f, gfx::kAlignCentre, kBrushGreen);
            if (k.in.g_hgs_ann_box[kHgsBoxAiii] > 0) k.rect(kPenGreen, xc - 34, 26, 62, 15);
        }
        if (h.row2) {
            k.text(h.row2, kFont10_8, xc - 1.5f, 49.5f, gfx::kAlignCentre, kBrushGreen);
            if (h.row2_boxed) k.rect(kPenGreen, xc - 34, 41, 62, 15);
        }
        if (h.ro_arm) k.text("RO ARM", kFont10_8, xc - 2.5f, 64.5f, gfx::kAlignCentre, kBrushWhite);
        if (h.caution) k.text(h.caution, kFont10_8, xc + 63, 49.5f, gfx::kAlignCentre, kBrushAmber);
        if (h.warning) k.text(h.warning, kFont10_8, xc + 63, 64.5f, gfx::kAlignCentre, kBrushRed);
    }
    // The time and the chronograph change places between the halves. With xc at 146 on the left
    // they centre at 66 and 304; with xc at 496 on the right, at 654 and 401.
    const float tx = p.half == 0 ? xc - 80 : xc + 158;
    k.text("UTC TIME", kFont9_5, tx, 55, gfx::kAlignCentre, kBrushCyan);
    k.text(t.time, kFont10_8, tx, 68, gfx::kAlignCentre, kBrushWhite);
    // The chronograph is the last thing drawn, so leaving here skips nothing else.
    if (!t.chrono_running) return;
    const float cx = p.half == 0 ? xc + 158 : xc - 95, cy = 32;
    gfx::fill_ellipse(k.g, k.brush(kBrushBackground), cx - 28, cy - 28, 56, 56);
    chrono_ticks(cx, cy, 28, 18, 23, [&](float x1, float y1, float x2, float y2) { k.line(kPenWhite, x1, y1, x2, y2); },
                 [&](float x, float y, float s) { gfx::draw_ellipse(k.g, k.pen(kPenWhite), x, y, s, s); });
    gfx::draw_ellipse(k.g, k.pen(kPenWhite), cx - 3, cy - 3, 6, 6);
    static constexpr gfx::PointF kHand[5] = {{-2, -3}, {-2, -15}, {0, -25}, {2, -15}, {2, -3}};
    chrono_hand(k.g, k.brush(kBrushWhite), cx, cy, t.chrono_seconds, kHand);
    k.rescale();
    k.text(t.chrono, kFont10_8, cx, 68, gfx::kAlignCentre, kBrushWhite);
}
