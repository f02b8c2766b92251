// The button pass's rows of the SYSTEM, preferences and simulator menu pages.
#pragma once
#include "efb/efb_buttons.h"

extern const EfbButtonTable kEfbSimMenuButtons;
