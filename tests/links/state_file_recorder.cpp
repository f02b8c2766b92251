#include "state_file_recorder.h"

#include <gtest/gtest.h>

#include "state/state_files.h"

namespace {
std::mutex g_calls_mutex;
std::vector<StateFileCall> g_calls;
void record(char kind, const char* name, int32_t mode) {
    std::lock_guard<std::mutex> lock(g_calls_mutex);
    g_calls.push_back({kind, name, mode});
}
}  // namespace

std::vector<StateFileCall> state_file_calls() {
    std::lock_guard<std::mutex> lock(g_calls_mutex);
    return g_calls;
}
void clear_state_file_calls() {
    std::lock_guard<std::mutex> lock(g_calls_mutex);
    g_calls.clear();
}

namespace {
// Each test sees only the calls it caused.
class FreshCalls : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { clear_state_file_calls(); }
};
const bool g_fresh_calls_listening = (::testing::UnitTest::GetInstance()->listeners().Append(new FreshCalls), true);
}  // namespace

bool save_state_file(const char* name, int32_t mode) {
    record('s', name, mode);
    return true;
}
int32_t load_state_file(const char* name, int32_t mode) {
    record('l', name, mode);
    return 1;
}
int32_t load_state_thread(StateLoadRequest* request) {
    record('t', request->name, request->mode);
    return 0;
}
