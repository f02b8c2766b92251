// Every cockpit sound the module starts or stops, in the text log: "sound play TCAS\Jexa737VIZ_Traffic.wav",
// with " loop" when it loops, and "sound stop ..." when a playing one is stopped.
#pragma once
#include <string>

namespace host {

// Watches the audio stand-in; call on the loop's thread. The sounds the module starts and stops on that thread
// are logged as they happen; those of its own threads (the Morse idents) are not: when they fall relative to
// the frames follows the threads, and the log of a run must come out the same each time and on every panel.
void sound_log_start();
void sound_log_stop();
// The line for one observation: the source's path from its Sound folder on.
std::string sound_log_line(const char* source, bool start, bool looping);

}  // namespace host
