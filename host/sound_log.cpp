/*
 * Turns audio observations into text log lines: sound_log_start remembers its caller's thread and
 * registers observe, which passes a line to sim_log only when it runs on that same thread.
 */
#include "host/sound_log.h"

#include <cstring>
#include <strings.h>
#include <thread>

#include "host/sim_state.h"
#include "platform/audio.h"

namespace host {

namespace {

std::thread::id g_loop_thread;

// The part of a Windows path after its last "\Sound\" folder; the whole path when it has none.
const char* from_sound_folder(const char* path) {
    const char* after = path;
    constexpr char kFolder[] = "\\Sound\\";
    // The scan goes on after a match, so the last folder wins: "C:\Sound\x\sound\a.wav" gives
    // "a.wav".
    for (const char* p = path; *p; ++p)
        if (strncasecmp(p, kFolder, sizeof kFolder - 1) == 0) after = p + sizeof kFolder - 1;
    return after;
}

void observe(const char* source, bool start, bool looping) {
    if (std::this_thread::get_id() == g_loop_thread) sim_log("%s", sound_log_line(source, start, looping).c_str());
}

}  // namespace

std::string sound_log_line(const char* source, bool start, bool looping) {
    std::string line = start ? "sound play " : "sound stop ";
    line += *source ? from_sound_folder(source) : "(unnamed)";
    if (start && looping) line += " loop";
    return line;
}

void sound_log_start() {
    // Set before registering, since observe compares against it from its first call.
    g_loop_thread = std::this_thread::get_id();
    plat::audio::set_sound_observer(observe);
}

void sound_log_stop() { plat::audio::set_sound_observer(nullptr); }

}  // namespace host
