// Unit 0 drawn on a recorded 447 x 591 surface with its chart layer, and chart lists built by hand.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "efb/apps/charts/chart_index.h"
#include "efb/efb_render.h"
#include "efb/efb_screen.h"
#include "efb/efb_test_util.h"
#include "efb/efb_units.h"
#include "platform/gfx.h"

class ChartScreenTest : public EfbRecordedTest {
protected:
    void TearDown() override {
        for (int s = 0; s < kEfbChartSlots; ++s) chart_list_free(u, s);
        efb_unit_delete_surfaces(&u);
        u.screen_dc = nullptr;
        EfbRecordedTest::TearDown();
    }
    // The anchor of the first text drawn that reads `text`; (-1, -1) when none.
    plat::gfx::PointF text_at(const std::string& text) const {
        for (const auto& r : records)
            if (r.text == text && !r.points.empty()) return r.points[0];
        return {-1, -1};
    }
    std::vector<std::string> texts_starting(const std::string& head) const {
        std::vector<std::string> out;
        for (const auto& r : records)
            if (r.text.rfind(head, 0) == 0) out.push_back(r.text);
        return out;
    }
    // A chart of the slot's list; the list keeps its own copy.
    ChartRecord* add(int slot, const char* index, int order, int category = kChartAirport, bool clip = false,
                     const char* title = "CHART") {
        ChartRecord c{};
        std::snprintf(c.index_number, sizeof c.index_number, "%s", index);
        std::snprintf(c.title, sizeof c.title, "%s", title);
        std::snprintf(c.airport, sizeof c.airport, "KSEA");
        c.number = order;
        c.category = category;
        c.in_clip = clip;
        chart_list_add(u.chart_lists[slot], c);
        for (ChartRecord* r = u.chart_lists[slot]; r; r = r->next)
            if (r->number == order) return r;
        return nullptr;
    }
};
