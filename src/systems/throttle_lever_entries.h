// The thrust levers as the key events and the autothrottle move them: the module's own throttle set event is
// awaited back as its echo, and the lever's place in its range is recorded.
#pragma once
#include <cstdint>

// The next throttle set event of `engine` is the module's own, sent by its caller.
void throttle_echo_expect(int engine);
// Whether the throttle set event just in is the module's own echo; taking it clears the wait.
bool throttle_echo_take(int engine);
// The lever of `engine` stands at `fraction` of its range [idle, max].
void throttle_lever_fraction_record(int engine, double fraction);
