// The simulator's throttle key events on the thrust levers: rescaled to each engine's lever range, held by
// the autothrottle while it drives the levers, and kept out of reverse while the engine cannot reverse.
// Records and types only: the layers below the controls read them.
#pragma once
#include <cstdint>

struct SimKeyEvent;
