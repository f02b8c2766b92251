// Every cockpit sound the module starts or stops, in the text log: "sound play TCAS\Jexa737VIZ_Traffic.wav",
// with " loop" when it loops, and "sound stop ..." when a playing one is stopped.
#pragma once
#include <string>

namespace host {

void sound_log_start();
void sound_log_stop();
// The line for one observation: the source's path from its Sound folder on.
std::string sound_log_line(const char* source, bool start, bool looping);

}  // namespace host
