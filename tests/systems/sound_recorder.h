#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct SoundRequest {
    std::string word;
    uint8_t play_flag;
};
extern std::vector<SoundRequest> g_sound_requests;

// How many requests of this sound with this play flag were made.
int sound_requests(const char* word, uint8_t play_flag);
