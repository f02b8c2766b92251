#include "support/sound_recorder/sound_recorder.h"

#include "sound/sound_play.h"

std::vector<SoundRequest> g_sound_requests;
std::map<std::string, int32_t> g_sound_volumes;

void sound_play(const char* event_word, uint8_t play_flag) { g_sound_requests.push_back({event_word, play_flag}); }
void sound_play_looping(const char* event_word, uint8_t play_flag) { sound_play(event_word, play_flag); }
void sound_set_volume_of(const char* event_word, int32_t volume) { g_sound_volumes[event_word] = volume; }
void sound_stop(const char* event_word) { g_sound_requests.push_back({std::string("stop ") + event_word, 0}); }

std::vector<std::string> sound_words() {
    std::vector<std::string> words;
    for (const SoundRequest& r : g_sound_requests) words.push_back(r.word);
    return words;
}

int sound_requests(const char* word, uint8_t play_flag) {
    int n = 0;
    for (const SoundRequest& r : g_sound_requests) n += r.word == word && r.play_flag == play_flag;
    return n;
}
