// The flight mode annunciations along the top of the PFD: autothrottle, roll and pitch columns from the
// latched codes, the armed modes beneath, the autopilot status and the CWS annunciations.
#include "autoflight/autoflight.h"
#include "autoflight/fma_texts.h"
#include "displays/pfd/pfd_elements.h"
#include "displays/pfd/pfd_inputs.h"
#include "displays/pfd/pfd_records.h"

namespace gfx = plat::gfx;

namespace {

// The text stays for as long as the code does; the box shows while the latch's frame count for
// this column is above zero, which is for a while after a change.
void status_box(PfdKit& k, PfdPen pen, float x, float y, float w, float h) {
    const PfdInputs& in = k.in;
    if (in.g_fma_shown.box[kFmaApStatus] > 0) k.rect(pen, x, y, w, h);
}

// One latched code selects one annunciation, and a code without a case leaves the space blank.
// Cases with a plain rectangle go through status_box; 3, 4 and 8 need shaped outlines and test
// boxed themselves.
void autopilot_status(PfdKit& k, const PfdSources& p) {
    const PfdInputs& in = k.in;
    const float xc = k.xc;
    const int32_t code = in.g_fma_shown.code[kFmaApStatus];
    const bool boxed = in.g_fma_shown.box[kFmaApStatus] > 0;
    switch (code) {
    case 1:
    case 2:
    case 9:
        status_box(k, kPenGreen, xc - 28, 54, 56, 18);
        k.text(code == 1 ? "CMD" : code == 2 ? "FD" : "TEST", kFont16_2, xc, 65, gfx::kAlignCentre, kBrushGreen);
        break;
    case 3:
    case 4: {
        const gfx::PointF notch[] = {{xc - 12, 57}, {xc - 25, 57}, {xc - 25, 40}, {xc + 24, 40},
                                     {xc + 24, 57}, {xc + 12, 57}, {xc + 12, 72}, {xc - 12, 72}};
        // The fill covers what lies behind whether or not the box is showing; the eight points
        // wrap the wide upper word and the narrower lower one in one outline.
        k.fill(kBrushBackground, notch, 8);
        if (boxed) k.outline(code == 3 ? kPenAmber : kPenGreen, notch, 8);
        const PfdBrush b = code == 3 ? kBrushAmber : kBrushGreen;
        k.text("SINGLE", kFont12_6, xc, 50, gfx::kAlignCentre, b);
        k.text("CH", kFont16_2, xc, 64, gfx::kAlignCentre, b);
        break;
    }
    case 5:
        // 8 ticks on, 8 off; a negative tick keeps the C remainder's sign and stays dark.
        if (p.tick % 16 < 8) break;
        status_box(k, kPenAmber, xc - 38, 56, 76, 15);
        k.text("AUTOPILOT", kFont12_6, xc, 65, gfx::kAlignCentre, kBrushAmber);
        break;
    case 6:
        status_box(k, kPenGreen, xc - 30, 54, 60, 18);
        k.text("LAND 3", kFont14_4, xc, 65, gfx::kAlignCentre, kBrushGreen);
        break;
    case 7: {
        status_box(k, kPenGreen, xc - 38, 54, 76, 18);
        k.text("LAND 2", kFont16_2, xc, 65, gfx::kAlignCentre, kBrushGreen);
        const gfx::PointF left[] = {{xc - 30, 63.5f}, {xc - 35, 68.5f}, {xc - 35, 58.5f}};
        const gfx::PointF right[] = {{xc + 29, 63.5f}, {xc + 34, 68.5f}, {xc + 34, 58.5f}};
        k.outline(kPenWhite, left, 3);
        k.outline(kPenWhite, right, 3);
        break;
    }
    case 8: {
        // This shape is narrow above and wide below, the reverse of codes 3 and 4, because the
        // short word comes first.
        if (boxed) {
            const gfx::PointF wide[] = {{xc - 34, 54}, {xc - 12, 54}, {xc - 12, 39}, {xc + 12, 39},
                                        {xc + 12, 54}, {xc + 34, 54}, {xc + 34, 71}, {xc - 34, 71}};
            k.outline(kPenGreen, wide, 8);
        }
        k.text("NO", kFont16_2, xc, 50, gfx::kAlignCentre, kBrushGreen);
        k.text("AUTOLAND", kFont12_6, xc, 64, gfx::kAlignCentre, kBrushGreen);
        break;
    }
    default: break;
    }
}

void cws(PfdKit& k) {
    const PfdInputs& in = k.in;
    const float xc = k.xc;
    const int32_t rb = in.g_fma_shown.box[kFmaCwsRoll], pb = in.g_fma_shown.box[kFmaCwsPitch];
    // The latch lowers the count by one a frame, so the box blinks: remainders 6 to 9 show it, 4
    // frames in 10. A count of 27 shows it, 25 does not.
    if (rb > 0 && rb % 10 > 5) k.rect(kPenAmber, xc - 32.5f, 28, 30.5f, 11.5f);
    if (in.g_fma_shown.code[kFmaCwsRoll] == 1)
        for (int i = 0; i < 2; ++i) k.text("CWS R", kFont9_5, xc - 17, 35, gfx::kAlignCentre, kBrushAmber);
    if (pb > 0 && pb % 10 > 5) k.rect(kPenAmber, xc + 1.5f, 28, 30.5f, 11.5f);
    if (in.g_fma_shown.code[kFmaCwsPitch] == 1)
        for (int i = 0; i < 2; ++i) k.text("CWS P", kFont9_5, xc + 17, 35, gfx::kAlignCentre, kBrushAmber);
}

}  // namespace

// The large mode texts come from the latched codes, while the armed texts below them read the live
// lateral and pitch modes, so the two rows follow different sources.
void pfd_draw_mode_annunciations(PfdKit& k, const PfdSources& p) {
    const PfdInputs& in = k.in;
    const float xc = k.xc, y0 = k.y0;
    const FmaShown& f = in.g_fma_shown;
    k.fill_rect(kBrushDarkGreyHalf, xc - 99, y0, 204, 27);
    k.line(kPenWhite, xc - 36, y0, xc - 35, y0 + 27);
    k.line(kPenWhite, xc + 36, y0, xc + 35, y0 + 27);

    // The autothrottle column has no engagement condition, unlike roll and pitch.
    if (f.box[kFmaAt] > 0) k.rect(kPenGreen, xc - 96, 2, 56, 13.5f);
    const int32_t at = f.code[kFmaAt];
    k.text(fma_at_text(at), kFont12_6, xc - 67, 10, gfx::kAlignCentre, at == 7 ? kBrushWhite : kBrushGreen);

    const bool engaged = in.g_ap_cmd_a || in.g_ap_cmd_b || in.g_ap_cws_a || in.g_ap_cws_b;
    // Roll and pitch are gated separately: an engaged autopilot or CWS channel opens both, but a
    // valid director axis on this pilot's side opens its own column alone.
    if (engaged || in.g_fd_roll_ok[p.pilot]) {
        if (f.box[kFmaRoll] > 0) k.rect(kPenGreen, xc - 32, 2, 64, 13.5f);
        k.text(fma_roll_text(f.code[kFmaRoll]), kFont12_6, xc, 10, gfx::kAlignCentre, kBrushGreen);
        k.text(fma_roll_armed_text(in.g_lateral_mode), kFont9_5, xc, 23, gfx::kAlignCentre, kBrushWhite);
    }
    const bool pitch = engaged || in.g_fd_pitch_ok[p.pilot];
    if (pitch) {
        if (f.box[kFmaPitch] > 0) k.rect(kPenGreen, xc + 39, 2, 64, 13.5f);
        k.text(fma_pitch_text(f.code[kFmaPitch]), kFont12_6, xc + 71, 10, gfx::kAlignCentre, kBrushGreen);
        k.text(fma_pitch_armed_text(in.g_pitch_mode), kFont9_5, xc + 70, 23, gfx::kAlignCentre, kBrushWhite);
    }
    autopilot_status(k, p);
    // Both CWS texts follow the pitch column's condition, even the roll half.
    if (pitch) cws(k);
}
