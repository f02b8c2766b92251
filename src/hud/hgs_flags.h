// The HUD's display flags, made from the HGS data record once per update after the mode selection: brightness,
// unusual-attitude declutter and pitch-ladder compression, the show/hide hysteresis of the readouts, the timed
// texts after a change, the decision-height alert and where the altitude and vertical-speed texts go. The
// chain's step is hgs_flags_update() (hud/hgs.h).
#pragma once
#include <cstdint>

extern uint8_t g_hud_brt_knob;   // the HUD brightness knob, 0..20

extern uint32_t g_hgs_tick_ms;   // the tick of this update's flags, the HUD's flashing time base
extern int32_t g_hgs_trend_shown, g_hgs_mach_shown, g_hgs_wind_shown;
extern int32_t g_hgs_declutter, g_hgs_pitch_compressed;
extern float g_hgs_pitch_compression;   // 0..1
extern int32_t g_hgs_true_ref_ann, g_hgs_elevation_ann, g_hgs_length_ann, g_hgs_mode_ann_timer;
// 90 while the comparator agrees; counted down to -1 while it reports.
extern int32_t g_hgs_ias_disagree_countdown, g_hgs_alt_disagree_countdown;
extern int32_t g_hgs_caret_fixed, g_hgs_decel_scale_shown, g_hgs_pli_shown, g_hgs_low_ra_cue;
extern int32_t g_hgs_flare_cue_shown, g_hgs_vs_shown;
// Where a text goes: not shown, beside the flight path symbol, at its fixed place.
enum HgsTextPlace : int32_t { kHgsTextHidden = 0, kHgsTextAtFpv = 1, kHgsTextFixed = 2 };
extern int32_t g_hgs_baro_text_place, g_hgs_ra_text_place, g_hgs_vs_text_place;
extern int32_t g_hgs_dh_alert;
extern uint32_t g_hgs_dh_alert_time;   // the tick at which the alert was last inactive
// One per flight-mode field: thrust, pitch, roll, AFDS, CWS pitch, CWS roll.
constexpr int32_t kHgsFmaFields = 6;
extern int32_t g_hgs_fma_change_box[kHgsFmaFields];
extern int32_t g_hgs_bank_limit_cue;

// The ticks of each timed flag's last trigger, compared by unsigned difference so the tick's wrap holds.
extern uint32_t g_hgs_declutter_set_ms, g_hgs_true_ref_ms, g_hgs_elevation_ann_ms, g_hgs_length_ann_ms,
    g_hgs_mode_ann_ms;
extern uint32_t g_hgs_fma_change_ms[kHgsFmaFields];

// The knob's position from the cockpit, kept within its 21 positions.
void hud_brightness_knob_set(int32_t position);
// The brightness for a display state, the AUTO switch and a knob position (clamped to 0..20).
double hud_brightness_for(int32_t display_state, uint8_t brt_auto, int32_t knob);
// The whole step at the tick now.
void hgs_flags_step(uint32_t now);
