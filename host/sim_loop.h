// The simulator's frame loop around the installed module.
#pragma once
#include <cstdint>
#include <vector>

#include "host/scenario.h"

namespace host {

// The simulator's frames a second.
constexpr int64_t kFrameRate = 18;

struct LoopSettings {
    int64_t frames;
    bool realtime;
};

// Carries out a scenario command against the simulator's tables and links.
void apply_scenario_command(const ScenarioCommand& cmd);

// Pre-initialise, the frames, disconnect; scenario commands run at their frames (frame 0 before
// pre-initialise). Returns the frames run (fewer when interrupted).
int64_t run_frames(const LoopSettings& settings, const std::vector<ScenarioCommand>& scenario);

// Set from a signal handler: the loop ends after the current frame and shuts the module down as usual.
void request_stop();
// What the last run_frames cost: its wall time and each frame's module update (the pre-update and pre-draw
// services), in seconds.
struct FrameCosts {
    double wall_seconds = 0.0;
    std::vector<double> update_seconds;
};
const FrameCosts& frame_costs();

// The last run_frames ended early because the module's threads did not finish a frame's work in time.
bool frames_stalled();

}  // namespace host
