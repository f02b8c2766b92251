// The PERFORMANCE and Non-Normal Configuration pages' rows of the screen's button pass.
#pragma once
#include "efb/efb_buttons.h"

extern const EfbButtonTable kEfbPerformanceButtons;
