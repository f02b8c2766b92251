#include "host/options.h"

#include <cstdint>
#include <cstring>

#include "host/text_util.h"

namespace host {

const char* const kUsage =
    "usage: jexa-sim [options]\n"
    "  --module PATH             the module library (default: libjexa737viz.so beside jexa-sim)\n"
    "  --panel FILE              panel description (default: data/panels/panel_2d.cfg)\n"
    "  --scenario FILE           scenario script\n"
    "  --frames N                frames to run (default 120)\n"
    "  --out DIR                 output folder (default out)\n"
    "  --log FILE                text log of what the simulator saw\n"
    "  --trace FILE              the flight as CSV, a row a frame\n"
    "  --audio-out FILE          write the mixed cockpit sound as a WAV file\n"
    "  --dump-sdk FILE           with --companion: the four SDK blocks as raw bytes at the end of the run\n"
    "  --realtime                pace the frames at 18 Hz with the real clock\n"
    "  --simconnect-version N    SimConnect major version reported to the module (default 5)\n"
    "  --companion               create the companion manager's shared-memory blocks and play its part\n"
    "  --documents DIR           the user's Documents folder (default: data/Documents)\n"
    "  --sim-dir DIR             the simulator's folder, made the working directory (default: data/Simulator)\n"
    "  --help                    this text\n";

namespace {

enum OptionKind { kText, kFrames, kVersion, kFlag };

struct OptionSpec {
    const char* name;
    OptionKind kind;
    std::string HostOptions::*text;
    bool HostOptions::*flag;
};

const OptionSpec kOptions[] = {
    {"--module", kText, &HostOptions::module_path, nullptr},
    {"--panel", kText, &HostOptions::panel, nullptr},
    {"--scenario", kText, &HostOptions::scenario, nullptr},
    {"--out", kText, &HostOptions::out_dir, nullptr},
    {"--log", kText, &HostOptions::log_path, nullptr},
    {"--trace", kText, &HostOptions::trace, nullptr},
    {"--audio-out", kText, &HostOptions::audio_out, nullptr},
    {"--dump-sdk", kText, &HostOptions::dump_sdk, nullptr},
    {"--documents", kText, &HostOptions::documents, nullptr},
    {"--sim-dir", kText, &HostOptions::sim_dir, nullptr},
    {"--frames", kFrames, nullptr, nullptr},
    {"--simconnect-version", kVersion, nullptr, nullptr},
    {"--realtime", kFlag, nullptr, &HostOptions::realtime},
    {"--companion", kFlag, nullptr, &HostOptions::companion},
    {"--help", kFlag, nullptr, &HostOptions::help},
};

const OptionSpec* find_option(const char* name) {
    for (const OptionSpec& o : kOptions)
        if (std::strcmp(o.name, name) == 0) return &o;
    return nullptr;
}

}  // namespace

bool parse_options(int argc, char** argv, HostOptions* out, std::string* error) {
    for (int i = 1; i < argc; ++i) {
        const OptionSpec* o = find_option(argv[i]);
        if (!o) {
            *error = std::string("unknown option ") + argv[i];
            return false;
        }
        if (o->kind == kFlag) {
            out->*(o->flag) = true;
            continue;
        }
        if (i + 1 >= argc) {
            *error = std::string(o->name) + " needs a value";
            return false;
        }
        const char* value = argv[++i];
        int64_t n = 0;
        switch (o->kind) {
        case kText:
            if (!*value) {
                *error = std::string(o->name) + " needs a value";
                return false;
            }
            out->*(o->text) = value;
            break;
        case kFrames:
            if (!parse_int(value, 0, INT32_MAX, &n)) {
                *error = std::string("--frames wants a whole number from 0: ") + value;
                return false;
            }
            out->frames = n;
            break;
        case kVersion:
            if (!parse_int(value, 0, 1000, &n)) {
                *error = std::string("--simconnect-version wants a whole number from 0 to 1000: ") + value;
                return false;
            }
            out->simconnect_version = static_cast<uint32_t>(n);
            break;
        case kFlag:
            break;
        }
    }
    return true;
}

}  // namespace host
