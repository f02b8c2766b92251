// The chart tests' add-on folder with the sample airports' chart caches in place, and announcements of them
// sent as the chart client sends them: a copy-data message to a window of the test's thread, through the hook.
#pragma once
#include <filesystem>
#include <string>

#include "efb/apps/charts/chart_index.h"
#include "efb/efb.h"
#include "efb/efb_test_util.h"
#include "efb/efb_units.h"
#include "platform/win.h"

struct ChartPayload {
    uint32_t mode;
    char16_t icao[8];
    int32_t index;
};
static_assert(sizeof(ChartPayload) == kChartPayloadSize);

inline ChartPayload chart_payload(uint32_t mode, const char* icao, int32_t index = -1) {
    ChartPayload p{mode, {}, index};
    for (int i = 0; i < 7 && icao[i]; ++i) p.icao[i] = static_cast<char16_t>(icao[i]);
    return p;
}

class ChartFolderTest : public EfbFolderTest {
protected:
    plat::Window window = nullptr;
    void SetUp() override {
        EfbFolderTest::SetUp();
        window = plat::create_window("FS98MAIN", nullptr);
        efb_start();   // registers the message and hooks this thread
    }
    void TearDown() override {
        efb_stop();
        for (EfbUnit& u : g_efb_units)
            for (int s = 0; s < kEfbChartSlots; ++s) chart_list_free(u, s);
        plat::destroy_window(window);
        EfbFolderTest::TearDown();
    }
    std::string airport_dir(const std::string& icao) const { return root + "/EFB/Airport/" + icao; }
    // The sample airport's cache as the chart client leaves it.
    void place_sample(const std::string& icao) {
        std::filesystem::create_directories(airport_dir(icao));
        std::filesystem::copy(std::string(JEXA_SOURCE_DIR) + "/data/Charts/" + icao, airport_dir(icao),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    void ask(int unit, int slot, const char* icao) {
        std::snprintf(g_efb_units[unit].chart_slot_requests[slot].icao, 8, "%s", icao);
    }
    intptr_t send(const void* payload, uint32_t size, uintptr_t tag = 0) {
        plat::CopyData cd{tag ? tag : g_efb_msg_id, size, payload};
        return plat::send_message(window, plat::kWmCopyData, 0, reinterpret_cast<intptr_t>(&cd));
    }
    intptr_t announce(const ChartPayload& p) { return send(&p, sizeof p); }
    static std::string order(const ChartRecord* head) {
        std::string s;
        for (const ChartRecord* c = head; c; c = c->next) s += std::string(s.empty() ? "" : " ") + c->index_number;
        return s;
    }
    static const ChartRecord* find(const ChartRecord* head, const char* index) {
        for (; head; head = head->next)
            if (std::strcmp(head->index_number, index) == 0) return head;
        return nullptr;
    }
};
