/*
 * Turns the standby instrument's button and knob actions into changes of its state, whether they
 * arrive as direct calls or as numbered commands through isfd_command. Each button handler passes
 * its play and release arguments to isfd_button and acts only when that returns true, while the
 * baro knob has no release and goes through baro_step. Brightness exists both as a step, which the
 * two brightness buttons read from g_isfd, and as a fraction in g_display_units[6], which
 * set_brightness derives from the step.
 */
#include "controls/standby_commands.h"

#include <algorithm>

#include "controls/bus/command_rows.h"
#include "controls/bus/command_bus.h"
#include "controls/bus/panel_commands.h"
#include "displays/display_unit_controls.h"
#include "hud/isfd_entries.h"
#include "hud/isfd_state.h"
#include "sound/sound_play.h"

namespace {

// Twenty steps span the full range, so step 15 gives 0.75; the clamp keeps a step outside 0 to 20
// within 0.0 to 1.0.
void set_brightness(int step) {
    isfd_brightness_set(step);
    double brightness = std::clamp(step / 20.0, 0.0, 1.0);
    DisplayUnit& du = g_display_units[6];
    // The same step gives exactly the same quotient, so this equality test is enough to skip a
    // needless palette rebuild.
    if (brightness == du.brightness) return;
    du.brightness = brightness;
    du_build_palette(&du);
}

void baro_step(uint8_t play, int direction) {
    sound_play("SelectorSmall", play);
    isfd_baro_knob(direction);
}

}  // namespace

void isfd_att_rst_press(uint8_t play, int32_t release) {
    if (isfd_button(kIsfdAttRst, play, release)) isfd_attitude_reset();
}

void isfd_baro_unit_press(uint8_t play, int32_t release) {
    if (isfd_button(kIsfdBaroUnit, play, release)) isfd_baro_unit_toggle();
}

void isfd_app_press(uint8_t play, int32_t release) {
    if (isfd_button(kIsfdApp, play, release)) isfd_app_mode_next();
}

void isfd_bright_up_press(uint8_t play, int32_t release) {
    if (!isfd_button(kIsfdBrtUp, play, release)) return;
    // The limit is tested after isfd_button, so a press at step 20 still goes through the button
    // handling but leaves the brightness alone.
    if (g_isfd.brightness_step < 20) set_brightness(g_isfd.brightness_step + 1);
}

void isfd_bright_down_press(uint8_t play, int32_t release) {
    if (!isfd_button(kIsfdBrtDown, play, release)) return;
    if (g_isfd.brightness_step > 0) set_brightness(g_isfd.brightness_step - 1);
}

void isfd_std_press(uint8_t play, int32_t release) {
    if (isfd_button(kIsfdStd, play, release)) isfd_std_toggle();
}

void isfd_baro_dec(uint8_t play) { baro_step(play, -1); }
void isfd_baro_inc(uint8_t play) { baro_step(play, +1); }


namespace {

using namespace cmd;

// Rows stand in rising id order, which the assertion below enforces at build time. The two knob
// rows pass on only the play argument, so their direction is fixed by the handler chosen.
constexpr CommandRow kIsfdCommands[] = {
    {979, pass<isfd_app_press, Play, Int>},
    {980, pass<isfd_baro_unit_press, Play, Int>},
    {981, pass<isfd_att_rst_press, Play, Int>},
    {982, pass<isfd_bright_down_press, Play, Int>},
    {983, pass<isfd_bright_up_press, Play, Int>},
    {984, pass<isfd_baro_dec, Play>},
    {985, pass<isfd_baro_inc, Play>},
    {986, pass<isfd_std_press, Play, Int>},
};
static_assert(rows_in_order(kIsfdCommands));

}  // namespace

void isfd_command(int32_t id, double play, double value, double value2) {
    run_command_rows(kIsfdCommands, id, play, value, value2);
}
