// Records the sounds the module asks for, with their play flags. Linked in place of the module's sound calls
// into the test programs of the folders that look at them, so a test sees every request whether or not a buffer
// exists for it; the other programs keep the real calls.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct SoundRequest {
    std::string word;   // a stop is recorded as "stop " and the word
    uint8_t play_flag;
};
extern std::vector<SoundRequest> g_sound_requests;
// The last volume asked for each sound, hundredths of a decibel.
extern std::map<std::string, int32_t> g_sound_volumes;
// The play position a test gives a sound (non-zero: still playing); 0 for every other.
extern std::map<std::string, uint32_t> g_sound_positions;

// The words asked for, in order (whatever the play flag); a sound played by slot counts by its word.
std::vector<std::string> sound_words();
// How many requests of this sound with this play flag were made.
int sound_requests(const char* word, uint8_t play_flag);
