// The TERMINAL CHARTS rows of the screen's button pass, which the frame's table of chart rows spans.
#pragma once
#include <cstddef>

#include "efb/efb_buttons.h"

constexpr size_t kChartButtonRowCount = 29;
extern const EfbButtonRow kChartButtonRows[kChartButtonRowCount];
