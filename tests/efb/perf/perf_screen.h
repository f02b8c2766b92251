// Unit 0 on page 5, drawn through the screen frame on a recorded 447 x 591 surface with the pointer away from
// every button; the simulator plays a 737-8 with its fuel capacities.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "efb/efb.h"
#include "efb/efb_render.h"
#include "efb/efb_test_util.h"
#include "efb/efb_units.h"
#include "platform/gfx.h"

namespace perf_test {

namespace gfx = plat::gfx;

class PerfScreen : public EfbRecordedTest {
protected:
    void SetUp() override {
        EfbRecordedTest::SetUp();
        u.page_id = 5;
        g_efb_aircraft.variant = 1;
    }
    const gfx::DrawRecord* text(const std::string& s) const {
        for (const gfx::DrawRecord& r : records)
            if (r.op == "text" && r.text == s) return &r;
        return nullptr;
    }
    int count_text(const std::string& s) const {
        return int(std::count_if(records.begin(), records.end(),
                                 [&](const gfx::DrawRecord& r) { return r.op == "text" && r.text == s; }));
    }
    // The colour and the anchor of a text drawn once.
    uint32_t text_colour(const std::string& s) const {
        const gfx::DrawRecord* r = text(s);
        return r ? r->argb : 0;
    }
    uint32_t colour(int32_t slot) const { return efb_colour_argb(u, slot); }
    static void name(EfbUnit& e, int k, const char* n) { std::snprintf(e.station_names[k], 32, "%s", n); }
};

}  // namespace perf_test
