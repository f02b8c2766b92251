// Mode control panel mode selection: the A/T ARM switch and the mode selector buttons. A button writes
// requests and modes into the autoflight's mode state, which the autoflight step takes over next update.
// Records and types only: the layers below the controls read them.
#pragma once
#include <cstdint>

