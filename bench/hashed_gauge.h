// The simulator's named variables for the benchmarks: a gauge API that looks names up in a hash map, as the
// simulator's does, and counts the writes; a benchmark reports them a call as its counter "writes".
#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gauge.h"

struct HashedGauge {
    std::unordered_map<std::string, int32_t> ids;
    std::vector<double> values;
    int64_t writes = 0;
};
inline HashedGauge g_gauge;

inline int32_t hashed_check(const char* name) {
    auto [it, added] = g_gauge.ids.try_emplace(name, static_cast<int32_t>(g_gauge.values.size()));
    if (added) g_gauge.values.push_back(0.0);
    return it->second;
}
inline double hashed_get(int32_t id) {
    return id >= 0 && id < static_cast<int32_t>(g_gauge.values.size()) ? g_gauge.values[id] : 0.0;
}
inline void hashed_set(int32_t id, double v) {
    if (id < 0 || id >= static_cast<int32_t>(g_gauge.values.size())) return;
    g_gauge.values[id] = v;
    ++g_gauge.writes;
}

inline plat::GaugeApi hashed_gauge_api() {
    plat::GaugeApi api{};
    api.check_named_variable = hashed_check;
    api.register_named_variable = hashed_check;
    api.get_named_variable_value = hashed_get;
    api.set_named_variable_value = hashed_set;
    return api;
}

inline void report_writes(benchmark::State& state, int64_t before) {
    state.counters["writes"] =
        benchmark::Counter(static_cast<double>(g_gauge.writes - before) / static_cast<double>(state.iterations()));
}
