// Drives the two CDUs as the pilot and the frame do: keys by command id through the dispatcher (press 0,
// release 1), one FMC step at a time with the left FMC serving, the screen composed at once, and the three
// planes read back as text. The aircraft is powered; each test's route lists are freed afterwards.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "cdu/screen/cdu_compose.h"
#include "cdu/screen/cdu_screen.h"
#include "controls/bus/command_bus.h"
#include "cdu/keys/cdu_key_queue.h"
#include "displays/render_thread.h"
#include "fmc/core/fmc.h"
#include "fmc/route/route_legs.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "support/fake_sim.h"
#include "systems/electrical_step.h"

// Keys by their offset from the CDU's first command id.
enum CduRigKey : int32_t {
    kRigBrtDown = 0, kRigBrtUp, kRigBrtSet, kRigInitRef, kRigRte, kRigDepArr, kRigAtc, kRigVnav, kRigFix,
    kRigLegs, kRigHold, kRigFmcComm, kRigProg, kRigMenu, kRigN1Limit, kRigPrevPage, kRigNextPage, kRigExec,
    kRigA = 18, kRigSp = 44, kRigDel, kRigSlash, kRigClr, kRigDigit0 = 48, kRigDot = 58, kRigPlusMinus,
    kRigLsk1L = 60, kRigLsk1R = 66,
};

class CduRig : public ::testing::Test {
public:
    // The key of a character: letters, digits, space, "/", "." and "-" (the +/- key).
    static int32_t key_of(char c) {
        if (c >= 'A' && c <= 'Z') return kRigA + (c - 'A');
        if (c >= '0' && c <= '9') return kRigDigit0 + (c - '0');
        switch (c) {
        case ' ': return kRigSp;
        case '/': return kRigSlash;
        case '.': return kRigDot;
        default: return kRigPlusMinus;
        }
    }

protected:
    fake::Sim sim;

    void SetUp() override {
        ImportTable.entries[0].table = &sim.api;
        electrical_power_defaults();
        g_frame_count = 20;
        g_path_rebuild = 0;
    }
    void TearDown() override {
        for (int32_t list = 0; list < kRouteLists; ++list) leg_list_free(list);
    }

    // A leg of that type appended to the list; a hold leg gets its record.
    static FlightPlanLeg* append_leg(int32_t list, const char* name, LegType type = LegType::kFix) {
        auto* leg = static_cast<FlightPlanLeg*>(std::calloc(1, sizeof(FlightPlanLeg)));
        leg_init(leg, true);
        std::snprintf(leg->name, sizeof leg->name, "%s", name);
        std::snprintf(leg->name1, sizeof leg->name1, "%s", name);
        leg->type = type;
        if (type == LegType::kHold) leg->hold = static_cast<HoldRecord*>(std::calloc(1, sizeof(HoldRecord)));
        FlightPlanLeg** end = &g_route_heads[list];
        FlightPlanLeg* prev = nullptr;
        while (*end) {
            prev = *end;
            end = &(*end)->next;
        }
        *end = leg;
        leg->prev = prev;
        return leg;
    }
    static int32_t id(int32_t cdu, int32_t key) { return kCduKeyIdFirst + cdu * kCduKeyIdStride + key; }
    static void send(int32_t cdu, int32_t key, double value, double play = 1.0) {
        dispatch_control_command(id(cdu, key), play, value, 0.0);
    }
    static void press(int32_t cdu, int32_t key) { send(cdu, key, 0.0); }
    static void release(int32_t cdu, int32_t key) { send(cdu, key, 1.0); }
    static void tap(int32_t cdu, int32_t key) {
        press(cdu, key);
        release(cdu, key);
    }
    static void type(int32_t cdu, const char* text) {
        for (const char* c = text; *c; ++c) tap(cdu, key_of(*c));
    }
    // FMC steps, each with the path rebuild the render thread serves between frames.
    static void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            update_fmc();
            display_path_rebuild_step();
        }
    }
    static void compose(int32_t cdu) { cdu_compose_screen(nullptr, cdu); }
    // A composed row up to its end or its first NUL.
    static std::string row(int32_t cdu, int32_t r) { return std::string(g_cdu_text[cdu][r]); }
    // The screen as jexa-sim's cdu-text writes it: 14 text rows, 14 size rows (L large, s small), 14 colour
    // rows of one hex digit a cell.
    static std::string dump(int32_t cdu) {
        std::string out;
        for (int r = 0; r < kCduRows; ++r) {
            for (int c = 0; c < kCduColumns; ++c) out += g_cdu_text[cdu][r][c] ? g_cdu_text[cdu][r][c] : ' ';
            out += '\n';
        }
        for (int r = 0; r < kCduRows; ++r) {
            for (int c = 0; c < kCduColumns; ++c) out += g_cdu_size[cdu][r][c] ? 's' : 'L';
            out += '\n';
        }
        for (int r = 0; r < kCduRows; ++r) {
            for (int c = 0; c < kCduColumns; ++c) out += "0123456789abcdef"[g_cdu_colour[cdu][r][c] & 0xF];
            out += '\n';
        }
        return out;
    }
};
