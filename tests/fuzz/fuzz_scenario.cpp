// The simulator stand-in's scenario files: a parsed scenario is sorted by frame, file order within a frame,
// and every command has the arguments its pattern asks for.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "host/scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<host::ScenarioCommand> commands;
    host::ParseError error{-1, ""};
    if (!host::parse_scenario(text, &commands, &error)) {
        FUZZ_CHECK(error.line >= 1 && !error.message.empty());
        return 0;
    }
    for (size_t i = 0; i < commands.size(); ++i) {
        const host::ScenarioCommand& c = commands[i];
        FUZZ_CHECK(c.frame >= 0 && c.line >= 1);
        if (i > 0) {
            const host::ScenarioCommand& p = commands[i - 1];
            FUZZ_CHECK(p.frame <= c.frame);
            if (p.frame == c.frame) FUZZ_CHECK(p.line < c.line);
        }
        const host::CommandSpec* command = nullptr;
        for (size_t k = 0; k < host::kScenarioCommandCount; ++k)
            if (host::kScenarioCommands[k].kind == c.kind) command = &host::kScenarioCommands[k];
        FUZZ_CHECK(command != nullptr);
        size_t want = std::strlen(command->pattern);
        // 'V' takes one or three numbers; a last 'o' may be left out.
        bool position = want > 0 && command->pattern[want - 1] == 'V';
        bool optional = want > 0 && command->pattern[want - 1] == 'o';
        FUZZ_CHECK(c.args.size() == want || (position && c.args.size() == want + 2) ||
                   (optional && c.args.size() == want - 1));
        for (size_t a = 0; a < want && a < c.args.size(); ++a) {
            char p = command->pattern[a];
            if (p == 'q') FUZZ_CHECK(c.args[a].is_text);
            if (p == 'i' || p == 'n' || p == 'b') FUZZ_CHECK(!c.args[a].is_text);
        }
    }
    return 0;
}
