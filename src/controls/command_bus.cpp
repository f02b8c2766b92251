#include "controls/command_bus.h"

// Commands reach no control until the dispatcher exists.
void send_control_command(int32_t, double, double, double) {}
void dispatch_control_command(int32_t, double, double, double) {}
