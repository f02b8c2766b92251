/*
 * Turns the command line into a HostOptions record, driven by one table that gives each option's
 * name, kind and destination. The parser builds getopt_long's list from that table, and the value
 * getopt_long returns leads back to the table row, whose kind selects how the argument is checked
 * and stored. It is stricter than getopt_long: names must be written in full, values stand in a
 * word of their own, and the first bad word ends the parse with a message.
 */
#include "host/options.h"

#include <getopt.h>

#include <cstdint>
#include <cstring>

#include "host/text_util.h"

namespace host {

// Nothing ties this text to kOptions, so a new or renamed option has to be changed in both.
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
    "  --dump-manager FILE       with --companion: the manager block's 441,040 bytes at the end of the run\n"
    "  --realtime                pace the frames at 18 Hz with the real clock\n"
    "  --simconnect-version N    SimConnect major version reported to the module (default 5)\n"
    "  --companion               create the companion manager's shared-memory blocks and play its part\n"
    "  --weather                 the weather program's connector library is loaded: radar pictures of the\n"
    "                            scenario's wx-cell commands every 2 s, its wx-active and wx-shear\n"
    "  --documents DIR           the user's Documents folder (default: data/Documents)\n"
    "  --sim-dir DIR             the simulator's folder, made the working directory (default: data/Simulator)\n"
    "  --models FILE|all         the named variables the 3-D models declare, one a line; all: every name\n"
    "                            the module looks up (default: only the scenario's)\n"
    "  --help                    this text\n";

namespace {

enum OptionKind { kText, kFrames, kVersion, kFlag };

// A text or flag row sets the one member pointer its kind uses. The numeric kinds set neither, as
// their switch cases name the field directly.
struct OptionSpec {
    const char* name;   // without its "--"
    OptionKind kind;
    std::string HostOptions::*text;
    bool HostOptions::*flag;
};

// A row's position is its identity: parse_options returns to it by index, so rows may be reordered
// freely but each needs the pointer its kind dereferences.
const OptionSpec kOptions[] = {
    {"module", kText, &HostOptions::module_path, nullptr},
    {"panel", kText, &HostOptions::panel, nullptr},
    {"scenario", kText, &HostOptions::scenario, nullptr},
    {"out", kText, &HostOptions::out_dir, nullptr},
    {"log", kText, &HostOptions::log_path, nullptr},
    {"trace", kText, &HostOptions::trace, nullptr},
    {"audio-out", kText, &HostOptions::audio_out, nullptr},
    {"dump-sdk", kText, &HostOptions::dump_sdk, nullptr},
    {"dump-manager", kText, &HostOptions::dump_manager, nullptr},
    {"documents", kText, &HostOptions::documents, nullptr},
    {"sim-dir", kText, &HostOptions::sim_dir, nullptr},
    {"models", kText, &HostOptions::models, nullptr},
    {"frames", kFrames, nullptr, nullptr},
    {"simconnect-version", kVersion, nullptr, nullptr},
    {"realtime", kFlag, nullptr, &HostOptions::realtime},
    {"companion", kFlag, nullptr, &HostOptions::companion},
    {"weather", kFlag, nullptr, &HostOptions::weather},
    {"help", kFlag, nullptr, &HostOptions::help},
};
constexpr int kOptionCount = sizeof kOptions / sizeof kOptions[0];
// getopt_long's value for option i; above every character, so no short option can be taken for one.
constexpr int kFirstValue = 0x100;

// The word that names the option must be the whole name: getopt_long also takes "--name=value" and
// abbreviations, which jexa-sim never has.
bool whole_name(const char* word, const OptionSpec& o) {
    // "--frames=10" and "--fram" both fail the comparison with "frames", though getopt_long would
    // accept them.
    return std::strncmp(word, "--", 2) == 0 && std::strcmp(word + 2, o.name) == 0;
}

}  // namespace

// Writes *error only on failure, and fields set by earlier words keep their new values then. An
// option not given leaves its field as the caller had it; one given twice keeps the last value.
bool parse_options(int argc, char** argv, HostOptions* out, std::string* error) {
    // The extra entry stays all zero, the end mark getopt_long needs.
    option longs[kOptionCount + 1] = {};
    for (int i = 0; i < kOptionCount; ++i)
        longs[i] = {kOptions[i].name, kOptions[i].kind == kFlag ? no_argument : required_argument, nullptr,
                    kFirstValue + i};
    // "+": the first word that is no option ends the parse (and is reported), as no word is moved; ":": a
    // missing value is told apart from an unknown option. No short options.
    const char* const shorts = "+:";
    // Stops getopt_long from printing its own messages; the caller gets the text through *error
    // instead.
    opterr = 0;
    optind = 0;   // glibc: a full restart, for a caller that parses more than once
    for (;;) {
        // The word has to be noted before the call, which moves optind past it and its value. An
        // optind of 0 stands for the restart, where reading begins at argv[1].
        const int at = optind == 0 ? 1 : optind;
        const char* word = at < argc ? argv[at] : nullptr;
        const int got = getopt_long(argc, argv, shorts, longs, nullptr);
        if (got == -1) {
            // "--" is taken as the end of the options; a word left over is one jexa-sim does not know.
            const char* rest = word && std::strcmp(word, "--") == 0 ? word : (optind < argc ? argv[optind] : nullptr);
            // Nothing left over means that every word was taken, which is the only successful way
            // out of the loop.
            if (!rest) return true;
            *error = std::string("unknown option ") + rest;
            return false;
        }
        const int index = got - kFirstValue;
        // For a missing value getopt_long returns ':' and leaves the option's own number in
        // optopt. An unknown option returns '?', which falls below kFirstValue and matches no row.
        const int missing = got == ':' ? optopt - kFirstValue : -1;
        const OptionSpec* o = index >= 0 && index < kOptionCount ? &kOptions[index]
                              : missing >= 0 && missing < kOptionCount ? &kOptions[missing]
                                                                         : nullptr;
        // Tested before the missing value, so a shortened name without a value is reported as
        // unknown.
        if (!o || !whole_name(word, *o)) {
            *error = std::string("unknown option ") + word;
            return false;
        }
        if (got == ':') {
            *error = std::string("--") + o->name + " needs a value";
            return false;
        }
        int64_t n = 0;
        switch (o->kind) {
        case kFlag:
            out->*(o->flag) = true;
            break;
        case kText:
            // An empty argument, as in --out "", is treated like a missing one.
            if (!*optarg) {
                *error = std::string("--") + o->name + " needs a value";
                return false;
            }
            // getopt_long takes the next word whatever it looks like: "--out --log" stores "--log"
            // as the folder.
            out->*(o->text) = optarg;
            break;
        case kFrames:
            if (!parse_int(optarg, 0, INT32_MAX, &n)) {
                *error = std::string("--frames wants a whole number from 0: ") + optarg;
                return false;
            }
            out->frames = n;
            break;
        case kVersion:
            if (!parse_int(optarg, 0, 1000, &n)) {
                *error = std::string("--simconnect-version wants a whole number from 0 to 1000: ") + optarg;
                return false;
            }
            // The upper limit of 1000 given to parse_int lets the value fit the narrower type.
            out->simconnect_version = static_cast<uint32_t>(n);
            break;
        }
    }
}

}  // namespace host
