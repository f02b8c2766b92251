// The chart-service client as a test sets it up: the sign-in and request results and the token's lifetime.
#include <mutex>

#include "fake_libs.h"

// C linkage keeps the exported names unmangled, so they can be looked up by the plain name.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::mutex g_lock;
// These answers hold until a test calls `FakeChartSet`.
FakeChartResults g_results{1, 0, 3600};
FakeChartCalls g_calls{};

// The array size is deduced, so each field gets its own limit: a 16-unit field takes 15 units and
// the terminator. Null text gives an empty string.
template <size_t N>
void keep(char16_t (&out)[N], const char16_t* text) {
    size_t i = 0;
    for (; text && text[i] && i + 1 < N; ++i) out[i] = text[i];
    out[i] = 0;
}

}  // namespace

// Results and counts change under one lock, so a call from another thread sees either the old
// setup or the new one, never a mix.
FAKE_EXPORT void FakeChartSet(const FakeChartResults* results) {
    std::lock_guard<std::mutex> lock(g_lock);
    g_results = *results;
    g_calls = FakeChartCalls{};
}

FAKE_EXPORT void FakeChartCallsTaken(FakeChartCalls* out) {
    std::lock_guard<std::mutex> lock(g_lock);
    *out = g_calls;
}

FAKE_EXPORT int32_t TerminalChartInit(int32_t argument) {
    std::lock_guard<std::mutex> lock(g_lock);
    ++g_calls.init_calls;
    g_calls.last_init_argument = argument;
    return g_results.init_result;
}

FAKE_EXPORT int32_t TerminalChartReadICAO(const char16_t* folder, const char16_t* icao, int32_t first_request) {
    std::lock_guard<std::mutex> lock(g_lock);
    ++g_calls.read_icao_calls;
    keep(g_calls.last_folder, folder);
    keep(g_calls.last_icao, icao);
    g_calls.last_first_request = first_request;
    return g_results.read_icao_result;
}

// Only counts the call; the lifetime reported afterwards is still the one the test set.
FAKE_EXPORT int32_t TerminalChartRefreshToken() {
    std::lock_guard<std::mutex> lock(g_lock);
    ++g_calls.refresh_calls;
    return 0;
}

// Returns the set number unchanged on each call; it does not run down with time.
FAKE_EXPORT int32_t TerminalChartGetTokenExpireTime() {
    std::lock_guard<std::mutex> lock(g_lock);
    ++g_calls.expire_calls;
    return g_results.expire_seconds;
}
