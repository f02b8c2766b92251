#include "hud/isfd_state.h"
#include "base/load_values.h"

IsfdState g_isfd = {
    {{-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}},
    1, 0, 0, 29.9212598, 0, 20, 0, 0, 0, -1, 0, 0,
};

LOAD_VALUES(g_isfd)
