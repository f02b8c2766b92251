#include "host/sim_loop.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "host/companion.h"
#include "host/flight_model.h"
#include "host/panel_host.h"
#include "host/panel_input.h"
#include "host/sim_connect.h"
#include "host/sim_state.h"
#include "platform/audio.h"
#include "platform/gauge.h"
#include "platform/win.h"

namespace host {

namespace {

constexpr int64_t kFrameRate = 18;
constexpr int64_t kProgressEvery = 1000;

volatile std::sig_atomic_t g_stop = 0;

SimValue value_of(const std::vector<ScenarioArg>& args, size_t first) {
    SimValue v{};
    if (args[first].is_text) {
        v.is_text = true;
        v.text = args[first].text;
        return v;
    }
    for (size_t i = first; i < args.size() && i - first < 3; ++i) v.n[i - first] = args[i].number;
    return v;
}

// Frame n ends at n * 1000 / 18 ms, so the fraction of a millisecond carries from frame to frame.
uint32_t frame_ms(int64_t frame) { return static_cast<uint32_t>(frame * 1000 / kFrameRate - (frame - 1) * 1000 / kFrameRate); }

int32_t int_arg(const ScenarioArg& a) { return static_cast<int32_t>(a.number); }

// u8, i32 or f64 at an offset of the manager block.
bool manager_write_typed(const ScenarioArg& offset, const ScenarioArg& type, const ScenarioArg& value) {
    if (offset.number < 0) return false;
    size_t at = static_cast<size_t>(offset.number);
    if (type.text == "u8") {
        uint8_t v = static_cast<uint8_t>(value.number);
        return companion_manager_write(at, &v, sizeof v);
    }
    if (type.text == "i32") {
        int32_t v = static_cast<int32_t>(value.number);
        return companion_manager_write(at, &v, sizeof v);
    }
    if (type.text == "f64") return companion_manager_write(at, &value.number, sizeof value.number);
    return false;
}

void apply_due(const std::vector<ScenarioCommand>& scenario, size_t* next, int64_t frame) {
    while (*next < scenario.size() && scenario[*next].frame <= frame) apply_scenario_command(scenario[(*next)++]);
}

}  // namespace

void apply_scenario_command(const ScenarioCommand& cmd) {
    const std::vector<ScenarioArg>& a = cmd.args;
    switch (cmd.kind) {
    case kCmdToken: {
        int32_t id = static_cast<int32_t>(a[0].number);
        if (a[1].is_text) {
            g_sim.token_texts[id] = a[1].text;
            g_sim.tokens.erase(id);
        } else {
            g_sim.tokens[id] = a[1].number;
            g_sim.token_texts.erase(id);
        }
        break;
    }
    case kCmdVar:
        g_sim.aircraft_vars[aircraft_var_key(a[0].text, a[1].text, static_cast<int32_t>(a[2].number))] = a[3].number;
        break;
    case kCmdSimvar: {
        // Texts and positions are asked for without units.
        bool unitless = a[2].is_text || a.size() == 5;
        g_sim.simvars[simvar_key(a[0].text, unitless ? "" : a[1].text)] = value_of(a, 2);
        break;
    }
    case kCmdPause:
        sc_queue_event("Pause", a[0].number != 0.0 ? 1 : 0);
        break;
    case kCmdSlew:
        g_sim.simvars[simvar_key("IS SLEW ACTIVE", "bool")] = value_of(a, 0);
        break;
    case kCmdTitle:
        g_sim.simvars[simvar_key("TITLE", "")] = value_of(a, 0);
        break;
    case kCmdWindow:
        panel_set_window(static_cast<uint32_t>(a[0].number), a[1].number != 0.0);
        break;
    case kCmdClick: {
        int32_t x = static_cast<int32_t>(a[1].number), y = static_cast<int32_t>(a[2].number);
        panel_mouse(a[0].text, x, y, plat::kMouseLeftSingle);
        panel_mouse(a[0].text, x, y, plat::kMouseLeftRelease);
        break;
    }
    case kCmdMouse:
        panel_mouse(a[0].text, static_cast<int32_t>(a[1].number), static_cast<int32_t>(a[2].number),
                    static_cast<uint32_t>(a[3].number));
        break;
    case kCmdKey:
        panel_key(static_cast<uint32_t>(a[0].number), static_cast<uint32_t>(a[1].number), 0);
        break;
    case kCmdKeyHold:
        panel_key(static_cast<uint32_t>(a[0].number), static_cast<uint32_t>(a[1].number),
                  static_cast<int32_t>(a[2].number));
        break;
    case kCmdSnapshot:
        if (panel_snapshot(a[0].text) == 0)
            std::fprintf(stderr, "jexa-sim: line %d: no picture of %s\n", cmd.line, a[0].text.c_str());
        break;
    case kCmdManagerRequest:
        companion_manager_request(int_arg(a[0]), a[1].text);
        break;
    case kCmdManagerFailure:
        companion_manager_failure(int_arg(a[0]), int_arg(a[1]));
        break;
    case kCmdManagerKey:
        companion_manager_key(int_arg(a[0]), int_arg(a[1]), int_arg(a[2]));
        break;
    case kCmdManagerGround:
        companion_manager_ground_item(int_arg(a[0]), int_arg(a[1]));
        break;
    case kCmdManagerPushback:
        companion_manager_pushback(int_arg(a[0]), a[1].number);
        break;
    case kCmdManagerWrite:
        if (!manager_write_typed(a[0], a[1], a[2]))
            std::fprintf(stderr, "jexa-sim: line %d: manager block not written\n", cmd.line);
        break;
    default:
        break;
    }
}

void request_stop() { g_stop = 1; }

int64_t run_frames(const LoopSettings& settings, const std::vector<ScenarioCommand>& scenario) {
    size_t next = 0;
    g_sim.frame = 0;
    apply_due(scenario, &next, 0);
    module_service(plat::kServicePreInitialize);
    auto start = std::chrono::steady_clock::now();
    int64_t frame = 0;
    while (frame < settings.frames && !g_stop) {
        g_sim.frame = ++frame;
        apply_due(scenario, &next, frame);
        flight_model_step();
        if (settings.realtime)
            std::this_thread::sleep_until(start + std::chrono::microseconds(frame * 1000000 / kFrameRate));
        else
            plat::advance_clock(frame_ms(frame));
        plat::audio::advance(frame_ms(frame));
        sc_deliver_frame();
        plat::run_due_timers();
        module_service(plat::kServicePreUpdate);
        module_service(plat::kServicePreDraw);
        if (frame % kProgressEvery == 0)
            std::fprintf(stderr, "jexa-sim: frame %lld of %lld\n", static_cast<long long>(frame),
                         static_cast<long long>(settings.frames));
    }
    module_service(plat::kServiceDisconnect);
    return frame;
}

}  // namespace host
