// Records the calls that reach the state-file routines (which this test program defines in their place).
#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

struct StateFileCall {
    char kind;   // 's' save, 'l' load, 't' loading thread
    std::string name;
    int32_t mode;
};
std::vector<StateFileCall> state_file_calls();
void clear_state_file_calls();
