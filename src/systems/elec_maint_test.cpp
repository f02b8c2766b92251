#include "systems/elec_maint_test.h"

#include "controls/electrical/electrical_panel.h"
#include "systems/air_ground.h"

bool elec_maint_test_position() {
    return g_on_ground[0] && DC_Meters_Selector_Status == kDcMetersTest && AC_Meters_Selector_Status == kAcMetersTest;
}
