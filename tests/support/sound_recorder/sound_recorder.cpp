/*
 * Replaces sound output with records a test can read: plays and stops go into one list in call
 * order, a stop as "stop " plus the word with flag 0. Calls by slot are first turned into the
 * slot's word, so they join the same list. Positions flow the other way, from a map filled
 * elsewhere to the code that asks.
 */
#include "support/sound_recorder/sound_recorder.h"

#include <gtest/gtest.h>

#include "sound/sound_play.h"
#include "sound/sound_table.h"

std::vector<SoundRequest> g_sound_requests;
std::map<std::string, int32_t> g_sound_volumes;
std::map<std::string, uint32_t> g_sound_positions;

void sound_play(const char* event_word, uint8_t play_flag) { g_sound_requests.push_back({event_word, play_flag}); }
// Recorded exactly like a plain play, so a check cannot tell the two apart.
void sound_play_looping(const char* event_word, uint8_t play_flag) { sound_play(event_word, play_flag); }
void sound_set_volume_of(const char* event_word, int32_t volume) { g_sound_volumes[event_word] = volume; }
void sound_stop(const char* event_word) { g_sound_requests.push_back({std::string("stop ") + event_word, 0}); }

// The sounds played by slot (the elements of a family) are recorded by their word.
void (*g_sound_play_observer)(int32_t slot, uint8_t play_flag) = nullptr;
namespace {
// A null word becomes "", since building a std::string from null is undefined.
std::string slot_word(int32_t slot) {
    const char* word = sound_slot_word(slot);
    return word ? word : "";
}
}  // namespace
void sound_play_slot(int32_t slot, uint8_t play_flag) { g_sound_requests.push_back({slot_word(slot), play_flag}); }
void sound_play_slot_looping(int32_t slot, uint8_t play_flag) { sound_play_slot(slot, play_flag); }
void sound_stop_slot(int32_t slot) { g_sound_requests.push_back({"stop " + slot_word(slot), 0}); }
// Uses find, not [], so asking adds no entry; an unset position reads 0.
uint32_t sound_slot_position(int32_t slot) {
    auto it = g_sound_positions.find(slot_word(slot));
    return it == g_sound_positions.end() ? 0 : it->second;
}
// Dropped, so g_sound_volumes holds only volumes set by word.
void sound_set_slot_volume(int32_t, int32_t) {}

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

namespace {
// Each test sees only the requests it caused.
class FreshRecorder : public ::testing::EmptyTestEventListener {
    // Runs before the fixture's SetUp, so requests made there still count.
    void OnTestStart(const ::testing::TestInfo&) override {
        g_sound_requests.clear();
        g_sound_volumes.clear();
        g_sound_positions.clear();
        g_sound_play_observer = nullptr;
    }
};
// The comma expression registers the listener during static initialization; googletest then owns
// and deletes it.
const bool g_fresh_recorder_listening =
    (::testing::UnitTest::GetInstance()->listeners().Append(new FreshRecorder), true);
}  // namespace
