// Records the sounds the systems ask for. Linking these in place of the module's sound calls lets the tests
// see each request with its play flag until the sound table gives them buffers to observe.
#include "sound_recorder.h"

#include "sound/sound_play.h"

std::vector<SoundRequest> g_sound_requests;

void sound_play(const char* event_word, uint8_t play_flag) { g_sound_requests.push_back({event_word, play_flag}); }
void sound_play_looping(const char* event_word, uint8_t play_flag) { sound_play(event_word, play_flag); }
void sound_stop(const char*) {}

int sound_requests(const char* word, uint8_t play_flag) {
    int n = 0;
    for (const SoundRequest& r : g_sound_requests) n += r.word == word && r.play_flag == play_flag;
    return n;
}
