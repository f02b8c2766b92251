/*
 * Holds the shared option record, zeroed except the volumes and mute flag.
 */
#include "state/options.h"

Options g_options = [] {
    Options o{};
    o.SoundVolumeCockpitBackground = 80;
    o.SoundVolumePanelAural = 80;
    o.SoundVolumeMisc = 80;
    o.MuteOnLostFocus = 1;
    return o;
}();
