// Records the sounds the controls ask for, with their play flags: linked in place of the module's sound calls,
// so a test sees every click request whether or not a buffer exists for it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct SoundRequest {
    std::string word;
    uint8_t play_flag;
};
extern std::vector<SoundRequest> g_sound_requests;

// The words asked for, in order (whatever the play flag).
std::vector<std::string> sound_words();
