// The button pass's table of the TERMINAL CHARTS rows, which the application keeps with its pages.
#include "efb/apps/charts/chart_buttons.h"

const EfbButtonTable kEfbChartButtons{kChartButtonRows};
