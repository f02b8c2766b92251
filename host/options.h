// The command line of jexa-sim.
#pragma once
#include <cstdint>
#include <string>

namespace host {

struct HostOptions {
    std::string module_path;       // empty: libjexa737viz.so beside the executable
    std::string panel;             // empty: the demo 2-D panel
    std::string scenario;
    std::string out_dir = "out";
    std::string log_path;
    std::string trace;             // CSV flight trace; empty: none
    std::string audio_out;         // WAV file of the mixed cockpit sound; empty: no sound output
    std::string dump_sdk;          // the SDK blocks' bytes at the end of the run; empty: none
    std::string dump_manager;      // the manager block's bytes at the end of the run; empty: none
    std::string documents;         // empty: $JEXA_DOCUMENTS, else the repository's data/Documents
    std::string sim_dir;           // empty: the repository's data/Simulator
    std::string models;            // the 3-D models' variable names, one a line, or "all"; empty: none declared
    int64_t frames = 120;
    uint32_t simconnect_version = 5;
    bool realtime = false;
    bool companion = false;
    bool weather = false;          // the weather program's connector library is loaded
    bool help = false;
};

extern const char* const kUsage;

// false with a one-line reason for an unknown option, a missing value or a bad number.
bool parse_options(int argc, char** argv, HostOptions* out, std::string* error);

}  // namespace host
